#include "frontend/file_lines.h"

#include "core/art/common.h"
#include "core/art/fonts.h"
#include "core/files.h"
#include "core/game.h"
#include "platform/canvas.h"

namespace oozeholm {
namespace {

constexpr int kWarningFrame = 1;
constexpr Point kTextOffset{12, -2};

}  // namespace

void draw_file_lines(const Game& game, Canvas& canvas, std::vector<std::string> lines,
                     Point lowest) {
  // A save that keeps failing stands lowest, where it stays while notices come and go above it.
  if (const auto reason = game.storage.write_failure(kProgressFile)) {
    lines.insert(lines.begin(), not_saved_line(kProgressFile, *reason));
  }
  Point at = canvas.in_view(lowest);
  for (const std::string& line : lines) {
    canvas.sprite(spr_map_hint, kWarningFrame, at);
    canvas.text(hintfont, line, at + kTextOffset, {.colour = kInk});
    at.y -= kFileLineSpacing;
  }
}

}  // namespace oozeholm
