#include "desktop/mural_cache.h"

#include <algorithm>

#include "platform/mural.h"
#include "platform/screen.h"

namespace oozeholm {
namespace {

/// Pixels of the target: small enough that a thin outline leaves most patches empty.
constexpr int kPatchSide = 96;

int floored(double value) { return static_cast<int>(std::floor(value)); }

}  // namespace

void MuralCache::paint(const MuralDrawing& drawing, double scale, int frame) {
  const Box& whole = drawing.mural->box;
  const Box view = Box::from_corner(drawing.view, kViewSize);
  const auto patch_at = [&](double place) { return floored(place * scale / kPatchSide); };
  const SDL_Point origin{floored(0.5 - view.left * scale), floored(0.5 - view.top * scale)};

  const int last_row = patch_at(std::min(whole.bottom, view.bottom));
  const int last_column = patch_at(std::min(whole.right, view.right));
  for (int row = patch_at(std::max(whole.top, view.top)); row <= last_row; ++row) {
    for (int column = patch_at(std::max(whole.left, view.left)); column <= last_column; ++column) {
      const auto [entry, is_new] = patches_.try_emplace({drawing.mural, column, row});
      Patch& patch = entry->second;
      if (is_new) patch = make_patch(entry->first, scale);
      patch.last_used = frame;
      SDL_Texture* texture = patch.texture.get();
      if (!texture) continue;

      const bool solid = patch.opaque && drawing.alpha >= 1;
      SDL_SetTextureBlendMode(texture, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(std::min(drawing.alpha, 1.0) * 255));
      const SDL_Rect place{origin.x + column * kPatchSide, origin.y + row * kPatchSide, kPatchSide,
                           kPatchSide};
      SDL_RenderCopy(&target_, texture, nullptr, &place);
    }
  }
}

void MuralCache::forget_unused_since(int frame) {
  std::erase_if(patches_, [&](const auto& entry) { return entry.second.last_used < frame; });
}

MuralCache::Patch MuralCache::make_patch(const Key& key, double scale) const {
  const auto& [mural, column, row] = key;
  MuralPatch patch(Point{1.0 * column, 1.0 * row} * (kPatchSide / scale), kPatchSide, scale);
  mural->paint(patch);
  const MuralPatch::Cover cover = patch.cover();
  if (cover == MuralPatch::Cover::kNothing) return {};

  Texture texture(checked(SDL_CreateTexture(&target_, SDL_PIXELFORMAT_RGBA32,
                                            SDL_TEXTUREACCESS_STATIC, kPatchSide, kPatchSide),
                          "make a texture"));
  SDL_UpdateTexture(texture.get(), nullptr, patch.bytes().data(), kPatchSide * 4);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
  return {std::move(texture), cover == MuralPatch::Cover::kAll};
}

}  // namespace oozeholm
