// The two-leaf curtain that hides a change of room.
#pragma once

#include "platform/instance.h"

namespace oozeholm {

/// Whoever closes the curtain changes room this many frames later.
inline constexpr int kCurtainFrames = 90;

/// Pinned to the screen, so it covers the view wherever that jumps.
class CurtainHalf : public Instance {
 public:
  enum class Side { kLeft, kRight };

  void draw(const Game&, Canvas&) const override {}
  void post_draw(const Game& game, Canvas& canvas) const override;

 protected:
  explicit CurtainHalf(Side side);

  /// Sideways from the closed position; negative is to the left.
  void stand_at(Game& game, double offset);
  char side_letter() const { return side_ == Side::kLeft ? 'L' : 'R'; }

  Side side_;
  int frames_ = 0;
};

/// Stays closed until its room ends.
class ClosingCurtain final : public CurtainHalf {
 public:
  explicit ClosingCurtain(Side side) : CurtainHalf(side) {}

  void create(Game& game) override;
  void step(Game& game) override;
  std::string type_name() const override;
};

/// Removes itself once it is off the screen.
class OpeningCurtain final : public CurtainHalf {
 public:
  OpeningCurtain(Side side, bool delayed) : CurtainHalf(side), slightdelay(delayed) {}

  void create(Game& game) override { stand_at(game, 0); }
  void step(Game& game) override;
  std::string type_name() const override;
  void describe(Fields& fields) override;

  bool slightdelay;  ///< Gives the room a moment to arrange itself.
};

void close_curtain(Game& game);
void open_curtain(Game& game, bool slightdelay = false);

bool curtain_closing(const Game& game);
bool curtain_opening(const Game& game);

}  // namespace oozeholm
