// Puts a slime's parts on the canvas, in one posture and facing.
#pragma once

#include "core/art/slime_rig/looks.h"
#include "core/art/slime_rig/moves.h"

namespace oozeholm::slime_rig {

/// A place to hang a part on: it scales, then turns, then moves whatever it carries.
struct Joint {
  Point at{};
  double xscale = 1;
  double yscale = 1;
  double angle = 0;

  Joint carry(const Joint& inner) const;
};

/// Lives for one drawing.
class Puppet {
 public:
  /// `origin` is the unit's position, with the scale and angle of the whole figure.
  Puppet(Canvas& canvas, const Style& style, const Joint& origin, const Look& look, Facing facing,
         const Posture& posture);

  /// The hat trails `hat_lift` pixels above the head.
  void draw(double hat_lift) const;

 private:
  bool sideways() const { return facing_ == Facing::kRight || facing_ == Facing::kLeft; }
  Joint body_joint() const;
  Point ahead(double pixels) const;
  double weapon_angle() const;

  void draw_ground() const;
  void draw_body() const;
  void draw_hat(double lift) const;
  void draw_gear(const Sprite* gear) const;
  void draw_weapon() const;
  void draw_swish() const;
  int view_frame() const;
  void put(const Sprite& part, int frame, const Joint& joint, double alpha) const;

  Canvas& canvas_;
  const Style& style_;
  const Look& look_;
  Facing facing_;
  Posture posture_;
  Joint ground_;  ///< Under the slime at rest. Its right is the weapon's side.
  Joint body_;    ///< Between the feet, wherever they are.
};

}  // namespace oozeholm::slime_rig
