// The portal through which the king comes to a Conquest island, and leaves the last campaign one.
#pragma once

#include "platform/instance.h"

namespace oozeholm {

class Army;

/// Works whether the map is paused or not.
class Portal final : public Instance {
 public:
  enum Timer { kLetKingOut = 0, kClose = 1 };
  enum class Way { kArrival, kDeparture };

  Portal(Way way, Army& king);

  void timer(Game& game, int which) override;
  void step(Game& game) override;
  void draw(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return "obj_endgameportal"; }

 private:
  enum class Stage { kDormant, kOpening, kLeap, kSpent, kClosing };

  void begin(Stage stage);
  void open(Game& game);
  void start_leap(Game& game);
  void finish_leap(Game& game);
  double ring_size() const;
  double swirl_size() const;
  void draw_leap(Canvas& canvas) const;

  Way way_;
  Handle<Army> king_;
  Point ground_;  ///< Where the king lands, or leaps from.
  Stage stage_;
  int age_ = 0;  ///< Frames in the present stage.
};

/// On a new Conquest island: takes each of the player's king armies out of play, shows the place
/// where it stood, and has a portal put it back there before play starts.
void bring_king_through_portal(Game& game);

/// A portal beside the king, which opens when the released crystals have reached it. The king
/// leaps in once his speech is over.
Portal& open_portal_for(Game& game, Army& king);

}  // namespace oozeholm
