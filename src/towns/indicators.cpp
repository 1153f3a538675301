/*
 * Lifts and fades short-lived signs: each frame a sign's age sets its opacity and height, and past
 * its last frame the sign destroys itself.
 */
#include "towns/indicators.h"

#include <algorithm>

#include "core/game.h"
#include "platform/fields.h"
#include "towns/depths.h"
#include "towns/sprites.h"

namespace oozeholm {
namespace {

constexpr int kLifeFrames = 50;
constexpr double kFadeFrames = 18;
constexpr double kRiseSpeed = 0.7;  // pixels a frame
constexpr Point kBesideArmy{-32, 0};

}  // namespace

Indicator::Indicator(const Sprite& sign) {
  sprite = &sign;
  depth = kIndicatorDepth;
}

void Indicator::step(Game& game) {
  // Skipped at age 0, so the first step leaves the sign at its starting place; the 50 later steps
  // lift it 35 pixels.
  if (age_ > 0) y -= kRiseSpeed;
  // Stays at 1 up to age 32, then falls: 17/18 at age 33, 0 at age 50.
  image_alpha = std::min(1.0, (kLifeFrames - age_) / kFadeFrames);
  if (++age_ > kLifeFrames) game.room.destroy(*this);
}

std::string GainIndicator::type_name() const {
  return std::string(sprite->name).replace(0, 3, "obj");
}

RecruitIndicator::RecruitIndicator(Army& army)
    : Indicator(spr_slimearmyunitincrease), correctcolour(army.clan), slimearmyicon(army) {
  palette = palette_of(army.clan);
}

void RecruitIndicator::describe(Fields& fields) {
  fields.show("correctcolour", static_cast<int>(correctcolour));
  fields.show("slimearmyicon", slimearmyicon);
}

void show_recruits(Game& game, Army& army) {
  game.room.create<RecruitIndicator>(army.position() + kBesideArmy, army);
}

}  // namespace oozeholm
