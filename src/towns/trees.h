// The trees that wood camps cut. They rest as tiles until the player has a camp among them.
#pragma once

#include <map>
#include <vector>

#include "platform/instance.h"

namespace oozeholm {

inline constexpr int kMostTreeZones = 32;

/// Grouped by its zone.
class Tree final : public Instance {
 public:
  explicit Tree(int tree_zone);

  void create(Game& game) override;
  std::string type_name() const override { return "obj_map_treezone" + std::to_string(zone); }
  std::string parent_name() const override { return "par_trees"; }

  const int zone;  ///< From 1.
};

class Stump final : public Instance {
 public:
  Stump();
  std::string type_name() const override { return "obj_treezonestump"; }
};

/// Keeps the trees that are resting, which no query of the room finds.
class Forests {
 public:
  /// Turns every tree into a tile, and deactivates it.
  void lay_to_rest(Game& game);
  /// Brings the zone's trees back in place of their tiles.
  void wake(Game& game, int zone);
  /// Resting or awake.
  bool has_trees(const Game& game, int zone) const;

 private:
  std::map<int, std::vector<Handle<Tree>>> resting_;
};

/// Leaves a stump in its place. A plot keeps its tree zone when the zone's last tree falls: the
/// player may build a wood camp there only while the zone still has trees, a rival wherever the
/// plot lies by a tree zone.
void fell(Game& game, Tree& tree);

}  // namespace oozeholm
