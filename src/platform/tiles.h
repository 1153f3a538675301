// A room's still pictures, in layers that are addressed by their depth.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/sprite.h"

namespace oozeholm {

struct Mural;

struct Tile {
  const Sprite* sprite = nullptr;
  int frame = 0;
  Point corner{};  ///< Top left.
  const Palette* palette = nullptr;

  /// Its right and bottom edges belong to its neighbours.
  bool covers(Point point) const;
};

class TileLayers {
 public:
  struct Layer {
    bool visible = true;
    std::shared_ptr<const Mural> mural;  ///< Under the tiles, if there is one.
    std::vector<Tile> tiles;             ///< In drawing order.
  };
  using BackToFront = std::map<int, Layer, std::greater<>>;

  void add(int depth, const Tile& tile) { layers_[depth].tiles.push_back(tile); }
  void set_mural(int depth, std::shared_ptr<const Mural> mural) {
    layers_[depth].mural = std::move(mural);
  }

  /// The earliest tile of the layer that covers the point, or null.
  const Tile* find(int depth, Point point) const;
  /// Deletes the earliest tile of the layer that has exactly this corner, if there is one.
  void remove(int depth, Point corner);

  /// Also holds for tiles that are added later.
  void set_visible(int depth, bool visible) { layers_[depth].visible = visible; }
  bool visible(int depth) const;

  const BackToFront& layers() const { return layers_; }

 private:
  BackToFront layers_;
};

}  // namespace oozeholm
