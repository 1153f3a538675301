// Goods passing between linked towns: the trips, and the arrows by which the player directs them.
#pragma once

#include "towns/town/town.h"

namespace oozeholm {

/// Lies on a link, and shows in share mode what the selected town sends along it.
class SharingArrow final : public Instance {
 public:
  /// The two territories, in either order.
  SharingArrow(int one, int other);

  void draw(const Game&, Canvas&) const override {}
  void draw_end(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return "obj_sharingarrow"; }
  void describe(Fields& fields) override;

  bool joins(const Town& one, const Town& other) const;

  int linkedwithtowns;  ///< Ten times the lower territory, plus the higher.
  bool showarrow = false;
  Sharing arrowimage = Sharing::kNothing;

 private:
  std::array<int, 2> ends_;
};

/// Sends one trip over the lowest slot that has something to send, if the town is ready.
void send_share_trip(Game& game, Town& town);

/// Shows the arrows from the town to its partners of the same clan, and lights their territories.
void show_share_targets(Game& game, const Town& town);
void hide_share_targets(Game& game);

}  // namespace oozeholm
