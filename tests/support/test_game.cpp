/*
 * Drives the real game frame by frame and reports what it shows and plays. Input goes through the
 * pointer, and each tap or drag runs its own frames through step(), which also gathers the sounds
 * and finishes saving. The queries about texts, sprites and boxes draw the present frame anew and
 * advance nothing. Sounds pile up in one list until sounds() hands them over.
 */
#include "support/test_game.h"

#include <algorithm>
#include <set>
#include <utility>

#include "app/room_builder.h"
#include "app/type_names.h"
#include "desktop/art_library.h"
#include "desktop/assets.h"

namespace oozeholm {
namespace {

// Whole milliseconds: at 60 frames a second, for example, this would be 16.
constexpr std::uint32_t kMillisecondsPerFrame = 1000 / kFramesPerSecond;

}  // namespace

TestGame::TestGame(const TempDir& files, std::uint32_t clock)
    : TestGame(files, build_room, clock) {}

// The clock may be read while Game is still being built. clock_runs is false then, so the fixed
// value is returned without asking for frame().
TestGame::TestGame(const TempDir& files, RoomBuilder builder, std::uint32_t clock)
    : Game({files.path(),
            [this, clock] {
              return clock_runs
                         ? clock + static_cast<std::uint32_t>(frame()) * kMillisecondsPerFrame
                         : clock;
            },
            [this](WebPage page) { opened_pages.push_back(page); }},
           std::move(builder)) {}

void TestGame::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    run_frame();
    collect_sounds();
  }
  // Once step() returns, a test can read the saved files. This holds for step(0) too.
  storage.finish_saving();
}

bool TestGame::step_until(const std::function<bool()>& condition, int limit) {
  // Tests the condition before each frame, so none runs if it holds already. It is asked once more
  // at the end, so it should have no side effects.
  for (int i = 0; i < limit && !condition(); ++i) step();
  return condition();
}

void TestGame::tap(Point at) {
  pointer.report_press(at);
  // Press and release need a frame each, or the game would not see the pointer held down.
  step();
  pointer.report_release();
  step();
}

void TestGame::drag(Point from, Point to) {
  pointer.report_press(from);
  step();
  pointer.report_move(to);
  // The second frame sees no movement, which brings the finger to rest before the release.
  step(2);
  pointer.report_release();
  step();
}

std::vector<std::string> TestGame::texts() const {
  std::vector<std::string> found;
  for (const auto& drawing : draw()) {
    if (const auto* text = std::get_if<TextDrawing>(&drawing)) found.push_back(text->text);
  }
  return found;
}

std::vector<std::string> TestGame::sprites() const {
  std::vector<std::string> found;
  for (const auto& drawing : draw()) {
    if (const auto* each = std::get_if<SpriteDrawing>(&drawing)) {
      const Palette* palette = each->style.palette;
      found.push_back(with_word(each->sprite->name, palette ? palette->word : ""));
    }
  }
  return found;
}

std::vector<Box> TestGame::drawn(std::string_view sprite) const {
  std::vector<Box> found;
  for (const auto& drawing : draw()) {
    const auto* each = std::get_if<SpriteDrawing>(&drawing);
    if (!each || each->sprite->name != sprite) continue;
    const Box local = each->sprite->box();
    const Point along = heading(each->style.angle) * each->style.xscale;
    // The picture's own y axis lies a quarter turn from its x axis. A 10 by 20 picture turned by
    // 90 degrees therefore comes out 20 wide and 10 high.
    const Point across = heading(each->style.angle - 90) * each->style.yscale;
    // Starts at the point where the sprite is placed, so the box takes in that point even when the
    // picture lies to one side of it.
    Box box{each->at.x, each->at.y, each->at.x, each->at.y};
    for (const double x : {local.left, local.right}) {
      for (const double y : {local.top, local.bottom}) {
        const Point corner = each->at + along * x + across * y;
        box = {std::min(box.left, corner.x), std::min(box.top, corner.y),
               std::max(box.right, corner.x), std::max(box.bottom, corner.y)};
      }
    }
    found.push_back(box);
  }
  return found;
}

std::vector<std::string> TestGame::sounds() {
  collect_sounds();
  // Leaves the list empty, so that the next call reports only newer sounds.
  return std::exchange(sounds_, {});
}

void TestGame::check_scene() const {
  // Loaded on the first call and shared by all later ones in the process.
  static const ArtLibrary kArt(find_assets() / "art");
  std::set<const Sprite*> shown;
  for (const auto& drawing : draw()) {
    const auto* each = std::get_if<SpriteDrawing>(&drawing);
    // Each sprite is rasterised once, with the frame and palette of its first appearance in the
    // drawing.
    if (each && shown.insert(each->sprite).second) {
      kArt.rasterise(*each->sprite, each->frame, each->style.palette, 0.25);
    }
  }
  std::set<std::string> names;
  for (const Instance& each : room.all<Instance>()) {
    names.insert({each.type_name(), each.parent_name()});
  }
  names.erase("");
  for (const std::string& name : names) {
    if (!is_type_name(name)) throw std::runtime_error(name + " is not in the table of type names");
  }
}

void TestGame::collect_sounds() {
  for (const SoundCommand& command : audio.take_commands()) {
    // Only starts are kept; the other commands are taken from the queue and dropped.
    if (command.action == SoundCommand::kStart) sounds_.emplace_back(command.sound->name);
  }
}

void empty_room(Game& game) {
  game.audio.load(SoundGroup::kMusic);
  game.audio.load(SoundGroup::kEffects);
}

}  // namespace oozeholm
