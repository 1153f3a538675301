// What the king says as an island opens and closes, page by page.
#pragma once

#include <span>

#include "map/advice/mark.h"

namespace oozeholm {

struct Page {
  /// Finds what he is speaking of. The view moves there, and the arrow points at it.
  using Subject = std::optional<Mark> (*)(const Game&);

  const char* words;
  Subject subject = nullptr;
};

/// The speech of the level that begins at this step.
std::span<const Page> speech_for(int level, int speechturn);

}  // namespace oozeholm
