// The strips at the foot of a menu screen that tell the player about the game's files.
#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"

namespace oozeholm {

class Canvas;
class Game;

/// How far apart the strips stand, one above the other.
inline constexpr double kFileLineSpacing = 44;

/// Draws a warning strip for each of the screen's own lines, and before them one for the progress
/// while its last write failed. The first stands at `lowest`, in view coordinates, and each next
/// one a strip higher: the caller keeps that column clear of its buttons.
void draw_file_lines(const Game& game, Canvas& canvas, std::vector<std::string> lines,
                     Point lowest);

}  // namespace oozeholm
