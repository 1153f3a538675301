/*
 * Swaps trees between live instances and plain tiles, zone by zone. A resting tree is inactive and
 * known only through the map of handles; waking its zone takes it out of the map and off the tile
 * layer.
 */
#include "towns/trees.h"

#include "core/game.h"
#include "ground/layers.h"
#include "towns/depths.h"
#include "towns/sprites.h"

namespace oozeholm {
namespace {

// Used both to add and to remove a tile, so a tree must keep its place and sprite while it rests.
Point tile_corner(const Tree& tree) { return tree.position() - tree.sprite->origin; }

}  // namespace

Tree::Tree(int tree_zone) : zone(tree_zone) {
  join_group(zone);
  sprite = &spr_tree;
  settle();
}

void Tree::create(Game& game) {
  if (game.room_id() == RoomId::rm_randomisland) sprite = &spr_conquesttree;
  depth = -y;
}

Stump::Stump() {
  sprite = &spr_treestump;
  depth = kGroundDepth;
  settle();
}

void Forests::lay_to_rest(Game& game) {
  for (Tree& tree : game.room.all<Tree>()) {
    game.room.tiles.add(kTreeDepth, {.sprite = tree.sprite, .corner = tile_corner(tree)});
    game.room.set_active(tree, false);
    resting_[tree.zone].emplace_back(tree);
  }
}

void Forests::wake(Game& game, int zone) {
  // Taking the entry out makes a second wake harmless, and lets has_trees rely on the live trees
  // from then on.
  const auto trees = resting_.extract(zone);
  if (!trees) return;
  for (const Handle<Tree>& tree : trees.mapped()) {
    if (!tree) continue;
    game.room.tiles.remove(kTreeDepth, tile_corner(*tree));
    game.room.set_active(*tree, true);
  }
}

bool Forests::has_trees(const Game& game, int zone) const {
  // The room finds only awake trees and the map holds only resting zones, so both are asked.
  return resting_.contains(zone) || game.room.all<Tree>(zone).any();
}

void fell(Game& game, Tree& tree) {
  game.room.create<Stump>(tree.position());
  game.room.destroy(tree);
}

}  // namespace oozeholm
