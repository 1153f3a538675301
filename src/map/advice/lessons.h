// The tutorial island's course, from starting the map to storming the fortress.
#pragma once

#include <span>

#include "map/advice/prompts.h"
#include "map/advice/speeches.h"

namespace oozeholm {

/// What the player has done that leaves no trace on the island.
struct Deeds {
  bool started = false;
  bool marched = false;
  bool recruited = false;
};

struct Lesson {
  Page introduction;  ///< Without words when the prompt says it all.
  /// Nothing once the lesson has been learnt, or can no longer be.
  std::optional<Prompt> (*prompt)(const Game&, const Deeds&);
};

std::span<const Lesson> lessons();

}  // namespace oozeholm
