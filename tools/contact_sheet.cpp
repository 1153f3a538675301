// Lays SVG files out on one page, frame by frame, as the game's own rasteriser draws them.
#include <CLI/CLI.hpp>
#include <deque>
#include <iostream>
#include <regex>

#include "core/art/fonts.h"
#include "core/art/slimes.h"
#include "core/clan.h"
#include "desktop/screenshot.h"

namespace oozeholm {
namespace {

constexpr double kGap = 8;
constexpr double kLabelHeight = 14;
constexpr Font kLabelFont{Typeface::kSentence, 10};

int frames_in(const std::string& svg) {
  // The lazy part leaves the whole last number to the group: a list that ends in 12 gives 12,
  // where a greedy one would leave only the 2.
  const std::regex last_frame_of_list("data-frames=\"[^\"]*?(\\d+)\"");
  int frames = 1;
  for (std::sregex_iterator each(svg.begin(), svg.end(), last_frame_of_list), end; each != end;
       ++each) {
    // Frames count from 0, so a highest number of 12 means 13 frames. This trusts each list to end
    // with its highest number. A picture without a list keeps the 1 from above.
    frames = std::max(frames, std::stoi((*each)[1]) + 1);
  }
  return frames;
}

class Sheet {
 public:
  explicit Sheet(bool every_clan) : every_clan_(every_clan) {
    canvas_.fill(Box::from_corner({}, kViewSize), rgb(0xb5cf7a));
  }

  void add(const std::filesystem::path& file) {
    const std::string svg = read_file(file);
    const std::string& name = names_.emplace_back(file.stem());
    const Sprite& sprite = sprites_.emplace_back(
        Sprite{.name = name, .size = svg_size(svg), .origin = {}, .frames = frames_in(svg)});
    // An estimate of 5.5 for each letter, not a measurement: ten letters take 55.
    const double label_width = static_cast<double>(name.size()) * 5.5;
    // Room is made for the wider of the label and the first frame, so that the two begin on the
    // same row.
    make_room(std::max(label_width, sprite.size.width));
    const Point start = pen_;
    canvas_.text(kLabelFont, name, start, {Align::kStart, Align::kStart, kInk});
    for (const Clan clan : kClans) {
      for (int frame = 0; frame < sprite.frames; ++frame) put(sprite, frame, clan);
      if (!every_clan_) break;
    }
    // A label wider than its pictures pushes the pen past its end. One 20 wide at x 8 leaves the
    // pen at 36, and a label of 55 moves it to 71. If the frames have wrapped, the label is on a
    // row above and no longer matters.
    if (pen_.y == start.y) pen_.x = std::max(pen_.x, start.x + label_width + kGap);
  }

  /// Up to twelve frames of one of the rig's sprites, or its first in each clan's colours.
  void add_slime(const Sprite& sprite) {
    // The cell is smaller than the sprite, so neighbouring sprites may overlap at their edges: one
    // of 40 by 40 gets 30 by 20.
    const Size cell{sprite.size.width * 0.75, sprite.size.height * 0.5};
    // Rounded up, so that there are never more than twelve: 12 frames give a step of 1, 13 a step
    // of 2 and so 7 pictures. A step of all the frames leaves only frame 0 for each clan.
    const int step = every_clan_ ? sprite.frames : (sprite.frames + 11) / 12;
    for (const Clan clan : kClans) {
      for (int frame = 0; frame < sprite.frames; frame += step) {
        make_room(cell.width);
        canvas_.text(kLabelFont, std::to_string(frame), pen_, {Align::kStart, Align::kStart, kInk});
        canvas_.sprite(sprite, frame, pen_ + Point{cell.width / 2, cell.height * 0.7},
                       {.palette = palette_of(clan)});
        pen_.x += cell.width;
        row_height_ = std::max(row_height_, cell.height);
      }
      if (!every_clan_) break;
    }
    // The full width fits nowhere but at the start of a row, so this ends the row after each
    // sprite.
    if (!every_clan_) make_room(kViewSize.width);
  }

  /// Every sprite of the rig whose name, without a clan's word, matches.
  void add_slimes(const std::regex& names) {
    for (const UnitKind kind : kUnitKinds) {
      for (const SlimePose pose : kSlimePoses) {
        for (const Facing facing : kFacings) {
          const Sprite& sprite = slime_sprite(kind, pose, facing);
          // The whole name must match, not a part of it, so without a pattern no slime is added.
          if (std::regex_match(with_clan_word(sprite.name, Clan::kGreen), names)) add_slime(sprite);
        }
      }
    }
  }

  DrawList finish() && { return std::move(canvas_).finish(); }

 private:
  void make_room(double width) {
    // At the start of a row the pen stays, even for a picture wider than the page, since another
    // row would give it no more room.
    if (pen_.x + width <= kViewSize.width || pen_.x == kGap) return;
    // The new row clears the tallest picture so far and its label: from y 8 with a height of 50 it
    // starts at 80. That height must therefore be recorded after each picture.
    pen_ = {kGap, pen_.y + kLabelHeight + row_height_ + kGap};
    row_height_ = 0;
  }

  void put(const Sprite& sprite, int frame, Clan clan) {
    make_room(sprite.size.width);
    canvas_.sprite(sprite, frame, pen_ + Point{0, kLabelHeight}, {.palette = palette_of(clan)});
    pen_.x += sprite.size.width + kGap;
    row_height_ = std::max(row_height_, sprite.size.height);
  }

  bool every_clan_;
  Canvas canvas_{{}};
  // A deque keeps references to its elements valid while more are added at the end, which a vector
  // would not.
  std::deque<std::string> names_;
  std::deque<Sprite> sprites_;
  Point pen_{kGap, kGap};
  double row_height_ = 0;
};

}  // namespace
}  // namespace oozeholm

int main(int argc, char** argv) {
  using namespace oozeholm;
  std::string output;
  std::vector<std::string> files;
  std::string slimes;
  bool every_clan = false;
  double zoom = 1.5;
  CLI::App options("Draws a contact sheet of pictures from assets/art/.", "oozeholm-sheet");
  // Checked after the parse, so that a flag that is not known is named first.
  options.add_option("output", output, "The PNG file to write (required)");
  options.add_option("files", files, "SVG files")->check(CLI::ExistingFile);
  options.add_option("--slimes", slimes, "A pattern for the names of posed slimes: 'spr_.*AR'");
  options.add_flag("--clans", every_clan, "Show every picture in all five clans' colours");
  options.add_option("--zoom", zoom, "Pixels for each pixel of the game")
      ->check(CLI::Range(1.0, 4.0));
  CLI11_PARSE(options, argc, argv);
  if (options.count("output") == 0) {
    std::cerr << "output is required\n";
    return EXIT_FAILURE;
  }

  try {
    Sheet sheet(every_clan);
    for (const std::string& file : files) sheet.add(file);
    sheet.add_slimes(std::regex(slimes));
    Screenshots page({kViewSize.width * zoom, kViewSize.height * zoom});
    // Only the canvas is moved out. The sheet still owns the names and sprites while the page is
    // painted.
    page.paint(std::move(sheet).finish());
    page.save(output);
  } catch (const std::exception& error) {
    std::cerr << "oozeholm-sheet: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
