/*
 * Draws a list of drawings onto an SDL target, scaled to fit the target with black bars around.
 * Each frame first settles the scale and the viewport, then paints the drawings in list order, so
 * later ones cover earlier ones. Sprites and texts are rasterised on first use and kept as
 * textures, stamped with the frame that last used them. The caches hold pixels for the current
 * scale alone, so a new scale empties them, and a periodic sweep drops what has gone unused.
 */
#include "desktop/renderer.h"

#include <algorithm>

#include "platform/screen.h"

namespace oozeholm {
namespace {

// Also the interval between sweeps, so a text goes at the latest after twice this many unused
// frames.
constexpr int kFramesTextIsKept = 2 * kFramesPerSecond;
constexpr int kFramesMuralIsKept = 8 * kFramesPerSecond;
constexpr int kFramesSpriteIsKept = 120 * kFramesPerSecond;

Uint8 byte_of(double alpha) { return static_cast<Uint8>(std::clamp(alpha, 0.0, 1.0) * 255); }

SDL_FRect rect(Point corner, Size size) {
  return {static_cast<float>(corner.x), static_cast<float>(corner.y),
          static_cast<float>(size.width), static_cast<float>(size.height)};
}

// Halves go up on both sides of zero, -2.5 to -2 and 2.5 to 3, where std::round would give -3 and
// 3.
Point rounded(Point point) { return {std::floor(point.x + 0.5), std::floor(point.y + 0.5)}; }

/// A sprite that is drawn much larger or smaller gets pixels of its own for that, in steps coarse
/// enough that squashing and stretching need none.
double magnification_for(const Style& style) {
  // A stretch up to about 1.27 (2 to the power 0.35) keeps magnification 1; 1.3 gives 2, and 3
  // gives 4. A stretch of 0 has a logarithm of minus infinity and ends at the lower bound, 0.25.
  const double stretch = std::max(std::abs(style.xscale), std::abs(style.yscale));
  return std::clamp(std::exp2(std::ceil(std::log2(stretch) - 0.35)), 0.25, 4.0);
}

double share_before(Align align) { return static_cast<int>(align) / 2.0; }

}  // namespace

Letterbox::Letterbox(Size screen)
    : scale(std::min(screen.width / kViewSize.width, screen.height / kViewSize.height)),
      corner(rounded({(screen.width - kViewSize.width * scale) / 2,
                      (screen.height - kViewSize.height * scale) / 2})) {}

Renderer::Renderer(SDL_Renderer& target, const std::filesystem::path& assets)
    : target_(target), art_(assets / "art"), typesetter_(assets / "fonts") {
  SDL_SetRenderDrawBlendMode(&target_, SDL_BLENDMODE_BLEND);
}

void Renderer::render(const DrawList& picture) {
  ++frame_;
  // Must come before the murals are prepared, as it may change the scale and clear them.
  fit_to_target();
  murals_.prepare(picture, scale_);
  for (const auto& drawing : picture) {
    std::visit([this](const auto& each) { paint(each); }, drawing);
  }
  if (frame_ % kFramesTextIsKept == 0) forget_unused_images();
}

void Renderer::fit_to_target() {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(&target_, &width, &height);
  // A size of 0, which a failed query leaves too, counts as 1, so that the scale stays above zero.
  const Letterbox letterbox({std::max<double>(width, 1), std::max<double>(height, 1)});
  // The scale starts at 0, so the first frame always passes through here.
  if (letterbox.scale != scale_) {
    scale_ = letterbox.scale;
    sprites_.clear();
    texts_.clear();
    murals_.clear();
    typesetter_.forget_sizes();
  }
  // Clearing ignores the viewport and so blackens the bars as well. From the viewport on,
  // coordinates count from the picture's corner.
  SDL_SetRenderDrawColor(&target_, 0, 0, 0, 255);
  SDL_RenderClear(&target_);
  const SDL_FRect view = snapped(Box::from_corner({}, kViewSize));
  const SDL_Rect viewport{static_cast<int>(letterbox.corner.x),
                          static_cast<int>(letterbox.corner.y), static_cast<int>(view.w),
                          static_cast<int>(view.h)};
  SDL_RenderSetViewport(&target_, &viewport);
}

void Renderer::paint(const SpriteDrawing& drawing) {
  const Style& style = drawing.style;
  const Sprite& sprite = *drawing.sprite;
  const Image& image = image_of(drawing, magnification_for(style));
  SDL_Texture* texture = image.texture.get();
  // Drawings share cached textures, and a texture keeps its tint and alpha, so both are set anew
  // for each drawing.
  SDL_SetTextureColorMod(texture, style.tint.red, style.tint.green, style.tint.blue);
  SDL_SetTextureAlphaMod(texture, byte_of(style.alpha));

  const double density = image.size.width / sprite.size.width;
  // Tiles take only their position from the drawing here: scale, mirroring and angle are not
  // applied. The 0.01 keeps a height such as 95.9999 from being cut to 95.
  if (drawing.tile) {
    // A last row that the picture only partly covers would show as a seam.
    const SDL_Rect whole{0, 0, static_cast<int>(image.size.width),
                         static_cast<int>(sprite.size.height * density + 0.01)};
    const SDL_FRect place = snapped(sprite.box().moved(drawing.at));
    SDL_RenderCopyF(&target_, texture, &whole, &place);
    return;
  }

  // SDL mirrors a picture within its rectangle, so the origin must be measured from the opposite
  // side. With a width of 40 and an origin at 10, a mirrored sprite has its pivot at 30, and the
  // origin still lands on the drawing's position.
  const double wide = std::abs(style.xscale) * scale_;
  const double tall = std::abs(style.yscale) * scale_;
  const Size covered{sprite.size.width, image.size.height / density};
  const Point pivot{(style.xscale < 0 ? covered.width - sprite.origin.x : sprite.origin.x) * wide,
                    (style.yscale < 0 ? covered.height - sprite.origin.y : sprite.origin.y) * tall};
  const Point corner = drawing.at * scale_ - pivot;
  // A picture that lies pixel on pixel stays perfectly sharp.
  const bool plain = style.angle == 0 && wide == scale_ && tall == scale_;
  const SDL_FRect place = plain ? rect(rounded(corner), image.size)
                                : rect(corner, {covered.width * wide, covered.height * tall});
  const SDL_FPoint centre{static_cast<float>(pivot.x), static_cast<float>(pivot.y)};
  const int flip =
      (style.xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (style.yscale < 0 ? SDL_FLIP_VERTICAL : 0);
  // SDL turns clockwise for positive angles, hence the minus: a positive style angle turns
  // counterclockwise.
  SDL_RenderCopyExF(&target_, texture, nullptr, &place, -style.angle, &centre,
                    static_cast<SDL_RendererFlip>(flip));
}

void Renderer::paint(const TextDrawing& drawing) {
  const Image& image = image_of(drawing);
  // The texture is already at the target's scale, so the anchor is in its pixels: a centred text
  // 200 wide starts 100 to the left of its position.
  const Point anchor{image.size.width * share_before(drawing.style.horizontal),
                     image.size.height * share_before(drawing.style.vertical)};
  const SDL_FRect place = rect(rounded(drawing.at * scale_ - anchor), image.size);
  SDL_SetTextureAlphaMod(image.texture.get(), byte_of(drawing.style.alpha));
  SDL_RenderCopyF(&target_, image.texture.get(), nullptr, &place);
}

void Renderer::paint(const BoxDrawing& drawing) {
  const SDL_FRect place = snapped(drawing.box);
  SDL_SetRenderDrawBlendMode(&target_,
                             drawing.alpha < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(&target_, drawing.colour.red, drawing.colour.green, drawing.colour.blue,
                         byte_of(drawing.alpha));
  SDL_RenderFillRectF(&target_, &place);
}

// The key leaves out the scale, because a new scale empties the map. Sprites and palettes are told
// apart by address, so they must stay where they are while cached. A new entry has no texture, and
// stays so if rasterising throws, so the next use tries again.
const Renderer::Image& Renderer::image_of(const SpriteDrawing& drawing, double magnification) {
  const Palette* palette = drawing.style.palette;
  Image& image = sprites_[{drawing.sprite, drawing.frame, palette, magnification}];
  if (!image.texture) {
    image = upload(art_.rasterise(*drawing.sprite, drawing.frame, palette, scale_ * magnification));
  }
  image.last_used = frame_;
  return image;
}

// The key holds what shapes the pixels. Position, alpha and vertical alignment are applied when
// painting and stay out of it. The outline counts in quarters, 1.5 as 6. The number of traits is
// fixed, so a bar inside a text cannot make two keys alike.
const Renderer::Image& Renderer::image_of(const TextDrawing& drawing) {
  const auto& [font, text, at, style] = drawing;
  std::string key = text;
  for (const int trait :
       {static_cast<int>(font.typeface), font.size, static_cast<int>(font.outline * 4),
        static_cast<int>(style.horizontal),
        style.colour.red << 16 | style.colour.green << 8 | style.colour.blue, style.wrap_width}) {
    key.append("|").append(std::to_string(trait));
  }
  Image& image = texts_[key];
  if (!image.texture) image = upload(typesetter_.rasterise(drawing, scale_));
  image.last_used = frame_;
  return image;
}

Renderer::Image Renderer::upload(const Surface& surface) const {
  Texture texture(checked(SDL_CreateTextureFromSurface(&target_, surface.get()), "make a texture"));
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return {std::move(texture), {static_cast<double>(surface->w), static_cast<double>(surface->h)}};
}

// Rounds the edges and not the size. At scale 1.5, boxes from 0 to 5 and from 5 to 10 become 0 to
// 8 and 8 to 15: unequal widths, but no gap.
SDL_FRect Renderer::snapped(const Box& box) const {
  const Point from = rounded(Point{box.left, box.top} * scale_);
  const Point to = rounded(Point{box.right, box.bottom} * scale_);
  return rect(from, {to.x - from.x, to.y - from.y});
}

void Renderer::forget_unused_images() {
  const auto older_than = [this](int frames) {
    return [=, this](const auto& entry) { return frame_ - entry.second.last_used > frames; };
  };
  std::erase_if(texts_, older_than(kFramesTextIsKept));
  std::erase_if(sprites_, older_than(kFramesSpriteIsKept));
  murals_.forget_unused_since(frame_ - kFramesMuralIsKept);
}

}  // namespace oozeholm
