// A slime of a town that is out on the map, hopping along a route with or without a load.
#pragma once

#include "core/clan.h"
#include "platform/instance.h"
#include "platform/path.h"
#include "towns/goods.h"

namespace oozeholm {

class Town;

class Worker : public Instance {
 public:
  void create(Game& game) override;
  void destroy(Game& game) override;
  void draw(const Game& game, Canvas& canvas) const override;
  void describe(Fields& fields) override;

  void end_selection(Game& game);
  void change_clan(Game& game, Clan captor);

  Clan clan;
  Handle<Town> toreturnhome;
  bool selected = false;
  bool linkedzoneselected = false;  ///< It is from the same town as the selected worker.

 protected:
  explicit Worker(Town& home);

  /// One frame along `path`. True at its end.
  bool walk();
  /// Plays one frame of a motion, looking toward a point.
  void act(const Sprite& motion, Point toward);
  /// Makes `path` lead back the way it came.
  void turn_back();

  Path path;
  Pile carrying = Pile::kNone;
};

/// For a tap on a worker of the player: marks it and its fellows, and sets `allselected`.
void select_worker(Game& game, Worker& worker);
/// Undoes that, if a worker is selected.
void deselect_workers(Game& game);

}  // namespace oozeholm
