// Paints a draw list, with art and text rasterised for the real size of the picture.
#pragma once

#include "desktop/art_library.h"
#include "desktop/mural_cache.h"
#include "desktop/typesetter.h"

namespace oozeholm {

/// Where the 1200 x 700 picture lies on a screen of another shape.
struct Letterbox {
  explicit Letterbox(Size screen);

  Point to_view(Point on_screen) const { return (on_screen - corner) * (1 / scale); }

  double scale;
  Point corner;
};

class Renderer {
 public:
  Renderer(SDL_Renderer& target, const std::filesystem::path& assets);

  void render(const DrawList& picture);

 private:
  struct Image {
    Texture texture;
    Size size;  ///< Pixels of the texture.
    int last_used = 0;
  };
  /// The sprite, its frame, its palette and its magnification.
  using SpriteKey = std::tuple<const Sprite*, int, const Palette*, double>;

  void fit_to_target();
  void paint(const SpriteDrawing& drawing);
  void paint(const TextDrawing& drawing);
  void paint(const BoxDrawing& drawing);
  void paint(const MuralDrawing& drawing) { murals_.paint(drawing, scale_, frame_); }

  const Image& image_of(const SpriteDrawing& drawing, double magnification);
  const Image& image_of(const TextDrawing& drawing);
  Image upload(const Surface& surface) const;
  /// The box on whole pixels of the target, so that neighbours meet exactly.
  SDL_FRect snapped(const Box& box) const;
  void forget_unused_images();

  SDL_Renderer& target_;
  ArtLibrary art_;
  Typesetter typesetter_;
  MuralCache murals_{target_};
  double scale_ = 0;
  int frame_ = 0;
  std::map<SpriteKey, Image> sprites_;
  std::map<std::string, Image> texts_;
};

}  // namespace oozeholm
