#include "core/art/slime_rig/puppet.h"

#include <algorithm>

#include "platform/canvas.h"

namespace oozeholm::slime_rig {
namespace {

/// The field is seen at a slant, so a step up or down it looks shorter.
constexpr double kForeshortening = 0.7;
/// From the front or the back a raised weapon tilts outward, clear of the face.
constexpr double kRaisedWeaponAngle = 72;
constexpr double kWidthGainedPerHeightLost = 0.6;
constexpr double kWidthLostToPuddle = 0.5;
/// From the front or the back a blow turns in from the side, toward the middle.
constexpr double kBlowInwardTurn = 30;
/// Pixels from a small slime's feet to where its blow lands.
constexpr double kBlowDistance = 52;
constexpr double kBlowHeight = 16;
constexpr double kFallenHatAlpha = 0.55;

/// 0 up to `from`, rising to 1 at `to`.
double ramp(double value, double from, double to) {
  return std::clamp((value - from) / (to - from), 0.0, 1.0);
}

/// Keeps a highlight on the left, where the light comes from.
Joint unmirrored(Joint joint) {
  joint.xscale = std::abs(joint.xscale);
  return joint;
}

}  // namespace

Joint Joint::carry(const Joint& inner) const {
  const Point right = heading(angle);
  const Point down{-right.y, right.x};
  return {at + right * (inner.at.x * xscale) + down * (inner.at.y * yscale), xscale * inner.xscale,
          yscale * inner.yscale, angle + (xscale * yscale < 0 ? -inner.angle : inner.angle)};
}

Puppet::Puppet(Canvas& canvas, const Style& style, const Joint& origin, const Look& look,
               Facing facing, const Posture& posture)
    : canvas_(canvas),
      style_(style),
      look_(look),
      facing_(facing),
      posture_(posture),
      ground_(origin.carry(
          {{0, look.build.feet}, facing == Facing::kLeft || facing == Facing::kUp ? -1.0 : 1.0})),
      body_(body_joint()) {}

void Puppet::draw(double hat_lift) const {
  const bool from_behind = facing_ == Facing::kUp;
  draw_ground();
  if (from_behind) {
    draw_swish();
    draw_weapon();
  }
  draw_gear(from_behind ? look_.shield : look_.on_back);
  draw_body();
  draw_hat(hat_lift);
  draw_gear(from_behind ? look_.on_back : look_.shield);
  if (!from_behind) {
    draw_swish();
    draw_weapon();
  }
}

Joint Puppet::body_joint() const {
  const double width =
      1 + (1 - posture_.stretch) * kWidthGainedPerHeightLost - posture_.melt * kWidthLostToPuddle;
  // A lean toward or away from the viewer shows only as a slight twist.
  const double lean = sideways() ? posture_.lean : posture_.lean * -0.3;
  return ground_.carry(
      {ahead(posture_.lunge) - Point{0, posture_.hop}, width, posture_.stretch, -lean});
}

Point Puppet::ahead(double pixels) const {
  if (sideways()) return {pixels, 0};
  return {0, pixels * (facing_ == Facing::kUp ? -kForeshortening : kForeshortening)};
}

double Puppet::weapon_angle() const {
  const Point aim = heading(look_.weapon_angle + posture_.swing);
  const Point raised = heading(sideways() ? 90 : kRaisedWeaponAngle);
  const double inward = -ahead(1).y / kForeshortening * kBlowInwardTurn * posture_.impact;
  return direction_between({}, ahead(aim.x) + raised * -aim.y) + inward;
}

void Puppet::draw_ground() const {
  const double bulk = look_.build.bulk;
  const Point under = ahead(posture_.lunge) + Point{0, -bulk};
  const auto lay = [&](const Sprite& part, double size, double alpha) {
    put(part, 0, ground_.carry({under, size, size}), alpha);
  };
  lay(kShadow, bulk - posture_.hop / 60, 1 - ramp(posture_.melt, 0, 0.5));
  lay(kPuddle, bulk * (0.8 + 0.3 * ramp(posture_.melt, 0, 0.8)), ramp(posture_.melt, 0.1, 0.5));
  if (look_.stomps) {
    const double widest = (look_.build.reach - posture_.lunge - 1) / kShockwave.box().right;
    lay(kShockwave, widest * (1 - 0.12 * posture_.impact), posture_.impact);
  }
}

void Puppet::draw_body() const {
  const Build& build = look_.build;
  put(*build.body, 0, unmirrored(body_), 1 - ramp(posture_.melt, 0.65, 0.95));
  if (facing_ == Facing::kUp) return;
  const Point eyes{sideways() ? build.eyes.x : 0, build.eyes.y};
  put(*build.face, static_cast<int>(posture_.mood), body_.carry({eyes}),
      1 - ramp(posture_.melt, 0.6, 0.8));
}

void Puppet::draw_hat(double lift) const {
  if (!look_.hat) return;
  // A hat gives less than the head under it. A melting slime lets it sink, askew, into the puddle.
  const double sunk = ramp(posture_.melt, 0.2, 0.9);
  Joint hat = body_.carry({.at = {-4 * sunk, -look_.build.height - lift}, .angle = 16 * sunk});
  const double size = 1 - 0.3 * sunk;
  hat.xscale = std::lerp(hat.xscale, ground_.xscale * size, 0.3 + 0.7 * sunk);
  hat.yscale = std::lerp(hat.yscale, ground_.yscale * size, 0.3 + 0.7 * sunk);
  hat = hat.carry({{0, -8 * sunk}});
  put(*look_.hat, view_frame(), hat, std::lerp(1, kFallenHatAlpha, ramp(posture_.melt, 0.7, 1)));
}

void Puppet::draw_gear(const Sprite* gear) const {
  if (gear) put(*gear, view_frame(), body_, 1 - ramp(posture_.melt, 0.3, 0.6));
}

void Puppet::draw_weapon() const {
  if (!look_.weapon) return;
  const Point rest =
      sideways() ? look_.hand : look_.hand + ahead(look_.carried) - Point{look_.carried / 2, 0};
  const Point hand = rest + ahead(posture_.hand.x) + Point{0, posture_.hand.y};
  Joint joint = body_.carry({.at = hand, .angle = weapon_angle()});
  // Steel and wood do not squash.
  joint.xscale = ground_.xscale;
  joint.yscale = ground_.yscale;
  put(*look_.weapon, static_cast<int>(posture_.grip), joint, 1 - ramp(posture_.melt, 0.3, 0.6));
}

void Puppet::draw_swish() const {
  if (look_.stomps || posture_.impact <= 0) return;
  const Point place = ahead(kBlowDistance + 4 * (1 - posture_.impact)) - Point{0, kBlowHeight};
  put(kSwish, 0, ground_.carry({.at = place, .angle = direction_between({}, ahead(1))}),
      posture_.impact);
}

int Puppet::view_frame() const {
  if (sideways()) return 0;
  return facing_ == Facing::kDown ? 1 : 2;
}

void Puppet::put(const Sprite& part, int frame, const Joint& joint, double alpha) const {
  canvas_.sprite(
      part, frame, joint.at,
      {joint.xscale, joint.yscale, joint.angle, style_.tint, style_.alpha * alpha, style_.palette});
}

}  // namespace oozeholm::slime_rig
