/*
 * Slides two mirrored curtain leaves across the view to cover a change of room. close_curtain()
 * and open_curtain() each create a left and a right leaf. Every step turns a frame count into
 * progress from 0 to 1, squares it into an offset, and has stand_at() pin the leaf that far from
 * its closed place. Callers test whether a leaf of either kind exists to learn if a curtain is
 * moving.
 */
#include "frontend/curtain.h"

#include <algorithm>

#include "core/game.h"
#include "platform/fields.h"

namespace oozeholm {
namespace {

/// The left leaf, which reaches just past the middle. The right one is its mirror image.
constexpr Sprite spr_loadingscreen{
    .name = "spr_loadingscreen", .size = {602, 700}, .origin = {300, 350}, .frames = 2};

constexpr double kLeftClosedX = 300;
constexpr double kRightClosedX = 900;
constexpr double kLeftStartOffset = -1200;
constexpr double kRightStartOffset = 600;
constexpr double kOpenOffset = 640;

constexpr int kClosingFrames = 45;
constexpr int kOpeningFrames = 32;
constexpr int kSlightDelayFrames = 12;

// Clamped at both ends: a negative count stays at 0, and a count past the total holds at 1, which
// keeps a closed leaf shut.
double progress(int frames, int total) { return std::clamp(1.0 * frames / total, 0.0, 1.0); }

}  // namespace

CurtainHalf::CurtainHalf(Side side) : side_(side) {
  sprite = &spr_loadingscreen;
  image_speed = 0;
  image_index = side == Side::kLeft ? 0 : 1;
  image_xscale = side == Side::kLeft ? 1 : -1;
}

void CurtainHalf::post_draw(const Game&, Canvas& canvas) const { draw_self(canvas); }

void CurtainHalf::stand_at(Game& game, double offset) {
  const double closed_x = side_ == Side::kLeft ? kLeftClosedX : kRightClosedX;
  game.room.pin(*this, {closed_x + std::round(offset), kViewCentre.y});
}

void ClosingCurtain::create(Game& game) {
  stand_at(game, side_ == Side::kLeft ? kLeftStartOffset : kRightStartOffset);
}

void ClosingCurtain::step(Game& game) {
  // Both leaves come in from just off the screen, so that they meet in the middle together.
  const double remaining = 1 - progress(++frames_, kClosingFrames);
  // Squaring makes the leaves slow down as they meet: at frame 15 two thirds remain, giving about
  // 284 of the 640 pixels.
  const double offset = kOpenOffset * remaining * remaining;
  stand_at(game, side_ == Side::kLeft ? -offset : offset);
}

std::string ClosingCurtain::type_name() const {
  return std::string("obj_closingloadingscreen") + side_letter();
}

void OpeningCurtain::step(Game& game) {
  // With the delay, frames 1 to 12 count as zero or less, so the leaf stays shut and is fully open
  // at frame 44 instead of 32.
  const double opened =
      progress(++frames_ - (slightdelay ? kSlightDelayFrames : 0), kOpeningFrames);
  const double offset = kOpenOffset * opened * opened;
  stand_at(game, side_ == Side::kLeft ? -offset : offset);
  if (opened == 1) game.room.destroy(*this);
}

std::string OpeningCurtain::type_name() const {
  return std::string("obj_openingloadingscreen") + side_letter();
}

void OpeningCurtain::describe(Fields& fields) { fields.add("slightdelay", slightdelay); }

void close_curtain(Game& game) {
  game.room.create<ClosingCurtain>({}, CurtainHalf::Side::kLeft);
  game.room.create<ClosingCurtain>({}, CurtainHalf::Side::kRight);
}

void open_curtain(Game& game, bool slightdelay) {
  game.room.create<OpeningCurtain>({}, CurtainHalf::Side::kLeft, slightdelay);
  game.room.create<OpeningCurtain>({}, CurtainHalf::Side::kRight, slightdelay);
}

bool curtain_closing(const Game& game) { return game.room.exists<ClosingCurtain>(); }

bool curtain_opening(const Game& game) { return game.room.exists<OpeningCurtain>(); }

}  // namespace oozeholm
