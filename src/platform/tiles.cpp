/*
 * Keeps tiles in layers by depth and looks them up by point or corner; a layer comes into being
 * when first written to.
 */
#include "platform/tiles.h"

#include <algorithm>

namespace oozeholm {

bool Tile::covers(Point point) const {
  const Box box = Box::from_corner(corner, sprite->size);
  return box.contains(point) && point.x < box.right && point.y < box.bottom;
}

// The pointer goes into the layer's vector, so adding or removing tiles there can invalidate it.
const Tile* TileLayers::find(int depth, Point point) const {
  const auto layer = layers_.find(depth);
  if (layer == layers_.end()) return nullptr;
  const std::vector<Tile>& tiles = layer->second.tiles;
  const auto tile = std::ranges::find_if(tiles, [&](const Tile& t) { return t.covers(point); });
  return tile == tiles.end() ? nullptr : &*tile;
}

void TileLayers::remove(int depth, Point corner) {
  std::vector<Tile>& tiles = layers_[depth].tiles;
  const auto tile = std::ranges::find(tiles, corner, &Tile::corner);
  if (tile != tiles.end()) tiles.erase(tile);
}

// A depth without a layer counts as visible, as a new layer does.
bool TileLayers::visible(int depth) const {
  const auto layer = layers_.find(depth);
  return layer == layers_.end() || layer->second.visible;
}

}  // namespace oozeholm
