// What the king points at, and the golden arrow that shows it.
#pragma once

#include <optional>

#include "platform/instance.h"

namespace oozeholm {

struct Mark {
  Point at;                ///< In the room.
  bool on_screen = false;  ///< A control, which stays where it is when the view moves.
  double width = 0;        ///< Of a control.
};

/// Nothing for null.
std::optional<Mark> mark_of(const Instance* thing);
std::optional<Mark> mark_of_control(const Instance* control);

/// False for what lies outside the view, or under a menu, and for a thing so close to the king's
/// lines or the news that its ring or its arrow would cross them.
bool in_sight(const Game& game, const Mark& mark);

/// For what is out of sight, the arrow points the way from the edge of the view. The ring around
/// what is in sight is a `MarkRing`'s.
void draw_arrow(const Game& game, Canvas& canvas, const Mark& mark);

/// In the room, what the ring and the arrow around a mark in sight may cover as they pulse and bob.
std::optional<Box> marker_extent(const Game& game, const Mark& mark);

/// What the king may be pointing at, for the ring around it.
class PointsOut {
 public:
  virtual std::optional<Mark> pointed_at(const Game& game) const = 0;

 protected:
  ~PointsOut() = default;
};

/// The pulsing ring around what its owner points at. It lies over the island but behind every
/// panel, bar and button, so that it covers no caption: around a button only its rim shows.
class MarkRing final : public Instance {
 public:
  /// `owner` is a `PointsOut`. The ring goes with it.
  explicit MarkRing(Instance& owner);

  void step(Game& game) override;
  void draw_end(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return "obj_map_advicering"; }

 private:
  Handle<Instance> owner_;
};

}  // namespace oozeholm
