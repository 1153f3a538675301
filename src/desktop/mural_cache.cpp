/*
 * Cuts murals into square patches and keeps them as textures, keyed by mural, column and row. For
 * a picture, prepare paints the missing patches on several threads and uploads them; paint then
 * copies them to the target, paints any that are still missing, and stamps each with the frame.
 * That stamp decides what forget_unused_since drops.
 */
#include "desktop/mural_cache.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "platform/mural.h"
#include "platform/screen.h"

namespace oozeholm {
namespace {

/// Pixels of the target: small enough that a thin outline leaves most patches empty.
constexpr int kPatchSide = 96;
/// Fewer patches than this are painted at once on this thread: a thread costs more.
constexpr std::size_t kPatchesWorthAThread = 4;
constexpr unsigned kMostPainters = 8;

int floored(double value) { return static_cast<int>(std::floor(value)); }

/// Runs `job(0)` to `job(count - 1)`, spread over threads. The jobs must not share what they write.
template <class Job>
void run_spread(std::size_t count, const Job& job) {
  // 11 patches give two threads, and 3 give none, so the loop below does them here. The inner
  // maximum is there because hardware_concurrency may return 0.
  const std::size_t threads =
      std::min<std::size_t>({count / kPatchesWorthAThread,
                             std::max(1u, std::thread::hardware_concurrency()), kMostPainters});
  if (threads <= 1) {
    for (std::size_t each = 0; each < count; ++each) job(each);
    return;
  }
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    // The atomic increment hands each index to one thread only, and a slow patch does not hold up
    // the others.
    for (std::size_t each; (each = next++) < count;) job(each);
  };
  // The threads join when this vector is destroyed, so all jobs are done on return. It is declared
  // after the counter and the lambda, which the threads use, and is therefore destroyed before
  // them.
  std::vector<std::jthread> helpers;
  for (std::size_t helper = 1; helper < threads; ++helper) helpers.emplace_back(work);
  work();
}

}  // namespace

MuralCache::Span MuralCache::span_in_view(const MuralDrawing& drawing, double scale) {
  const Box& whole = drawing.mural->box;
  const Box view = Box::from_corner(drawing.view, kViewSize);
  // At a scale of 1.5, place 200 is pixel 300 and lies in patch 3. Flooring, unlike truncation,
  // puts places just below zero in patch -1.
  const auto patch_at = [&](double place) { return floored(place * scale / kPatchSide); };
  return {patch_at(std::max(whole.left, view.left)), patch_at(std::min(whole.right, view.right)),
          patch_at(std::max(whole.top, view.top)), patch_at(std::min(whole.bottom, view.bottom))};
}

void MuralCache::prepare(const DrawList& picture, double scale) {
  std::vector<Key> wanted;
  for (const auto& drawing : picture) {
    const auto* mural = std::get_if<MuralDrawing>(&drawing);
    if (!mural) continue;
    const Span span = span_in_view(*mural, scale);
    for (int row = span.first_row; row <= span.last_row; ++row) {
      for (int column = span.first_column; column <= span.last_column; ++column) {
        Key key{mural->mural, column, row};
        if (!patches_.contains(key)) wanted.push_back(std::move(key));
      }
    }
  }
  // A mural drawn twice in one picture asks for the same patches twice; unique removes only
  // neighbours, hence the sort.
  std::ranges::sort(wanted);
  wanted.erase(std::ranges::unique(wanted).begin(), wanted.end());

  // Sized beforehand, so that each job writes to an element of its own.
  std::vector<Painted> painted(wanted.size());
  run_spread(wanted.size(),
             [&](std::size_t each) { painted[each] = paint_patch(wanted[each], scale); });
  // Textures are made on the calling thread, as SDL's renderer must not be shared between threads.
  // New patches carry frame 0 until paint stamps them, so forgetting unused ones in between would
  // drop them.
  for (std::size_t each = 0; each < wanted.size(); ++each) {
    patches_.emplace(wanted[each], upload(painted[each]));
  }
}

void MuralCache::paint(const MuralDrawing& drawing, double scale, int frame) {
  const Box view = Box::from_corner(drawing.view, kViewSize);
  // The room's zero point on the target, rounded once: a view at 10.3 with a scale of 1.5 gives
  // -15. Patches then lie whole multiples of their side away, without gaps or overlaps.
  const SDL_Point origin{floored(0.5 - view.left * scale), floored(0.5 - view.top * scale)};
  const Span span = span_in_view(drawing, scale);
  for (int row = span.first_row; row <= span.last_row; ++row) {
    for (int column = span.first_column; column <= span.last_column; ++column) {
      const auto [entry, is_new] = patches_.try_emplace({drawing.mural, column, row});
      Patch& patch = entry->second;
      if (is_new) patch = upload(paint_patch(entry->first, scale));
      patch.last_used = frame;
      SDL_Texture* texture = patch.texture.get();
      // Empty patches are stamped and kept as well, which saves painting them again just to find
      // nothing.
      if (!texture) continue;

      // Only a fully covered patch at full alpha can skip blending.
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
  // Dropping an entry also releases its key's share in the mural.
  std::erase_if(patches_, [&](const auto& entry) { return entry.second.last_used < frame; });
}

MuralCache::Painted MuralCache::paint_patch(const Key& key, double scale) {
  const auto& [mural, column, row] = key;
  // Column 2 at a scale of 1.5 starts at 2 * 96 / 1.5 = 128 in the room.
  MuralPatch patch(Point{1.0 * column, 1.0 * row} * (kPatchSide / scale), kPatchSide, scale);
  mural->paint(patch);
  const MuralPatch::Cover cover = patch.cover();
  if (cover == MuralPatch::Cover::kNothing) return {};
  return {patch.bytes(), cover == MuralPatch::Cover::kAll};
}

MuralCache::Patch MuralCache::upload(const Painted& painted) const {
  if (painted.bytes.empty()) return {};
  Texture texture(checked(SDL_CreateTexture(&target_, SDL_PIXELFORMAT_RGBA32,
                                            SDL_TEXTUREACCESS_STATIC, kPatchSide, kPatchSide),
                          "make a texture"));
  // The pitch is four bytes a pixel, 384 for a row.
  SDL_UpdateTexture(texture.get(), nullptr, painted.bytes.data(), kPatchSide * 4);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
  return {std::move(texture), painted.opaque};
}

}  // namespace oozeholm
