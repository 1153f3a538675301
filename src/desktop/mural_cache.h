// Shows murals, and keeps the patches of them that have been painted lately.
#pragma once

#include <map>
#include <tuple>

#include "desktop/sdl.h"
#include "platform/canvas.h"

namespace oozeholm {

class MuralCache {
 public:
  explicit MuralCache(SDL_Renderer& target) : target_(target) {}

  /// Patches lie pixel on pixel, so they must be cleared when the scale changes.
  void paint(const MuralDrawing& drawing, double scale, int frame);
  void clear() { patches_.clear(); }
  void forget_unused_since(int frame);

 private:
  struct Patch {
    Texture texture;  ///< Null when nothing was painted on it.
    bool opaque = false;
    int last_used = 0;
  };
  /// The mural, and the patch's column and row in the room.
  using Key = std::tuple<std::shared_ptr<const Mural>, int, int>;

  Patch make_patch(const Key& key, double scale) const;

  SDL_Renderer& target_;
  std::map<Key, Patch> patches_;
};

}  // namespace oozeholm
