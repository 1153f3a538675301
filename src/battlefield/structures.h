// Fortifications as projectiles know them: what they are drawn in front of, and what spares a foe.
#pragma once

#include "battlefield/combatant.h"
#include "battlefield/field_object.h"

namespace oozeholm {

/// The depth of a projectile while it passes over a structure.
inline constexpr double kOverStructuresDepth = -3005;

/// A wall piece or a gate's ruin. `room.all<Masonry>(layer)` walks those of one layer.
class Masonry : public FieldObject {
 public:
  /// Projectiles are lifted over what stands in the foreground.
  enum Layer { kBackground, kForeground };

 protected:
  explicit Masonry(Layer layer) { join_group(layer); }
};

/// Its own clan's arrows pass over it. It is fought through its attack spots alone.
class Tower : public Destructible {
 public:
  Clan clan() const { return clan_; }

 protected:
  Tower(Clan clan, double full_hp) : Destructible(full_hp), clan_(clan) { join_group(clan); }

 private:
  Clan clan_;
};

/// Its own clan's arrows and boulders pass over it.
class Gate : public Combatant {
 protected:
  using Combatant::Combatant;
};

/// Arrows and boulders of the other clans hit nothing while they are over it.
class Shelter : public Instance {
 public:
  Clan clan() const { return clan_; }

 protected:
  explicit Shelter(Clan clan) : clan_(clan) { visible = false; }

 private:
  Clan clan_;
};

}  // namespace oozeholm
