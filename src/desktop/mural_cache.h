// Shows murals, and keeps the patches of them that have been painted lately.
#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "desktop/sdl.h"
#include "platform/canvas.h"

namespace oozeholm {

class MuralCache {
 public:
  explicit MuralCache(SDL_Renderer& target) : target_(target) {}

  /// Paints, on several threads, every patch of the picture's murals that it will show and lacks.
  void prepare(const DrawList& picture, double scale);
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
  /// What a patch looks like before it is a texture; painting it needs no SDL.
  struct Painted {
    std::vector<std::uint8_t> bytes;  ///< Empty when nothing was painted on it.
    bool opaque = false;
  };

  /// The columns and rows of the patches in view, as a box of whole numbers.
  struct Span {
    int first_column, last_column, first_row, last_row;
  };
  static Span span_in_view(const MuralDrawing& drawing, double scale);
  static Painted paint_patch(const Key& key, double scale);
  Patch upload(const Painted& painted) const;

  SDL_Renderer& target_;
  std::map<Key, Patch> patches_;
};

}  // namespace oozeholm
