// A town or a camp, seen as a place that armies defend and take.
#pragma once

#include <vector>

#include "map/armies/strength.h"
#include "towns/army.h"
#include "towns/town/camp.h"
#include "towns/town/town.h"

namespace oozeholm {

// Pixels from the doorstep.
inline constexpr double kTownReach = 64;
inline constexpr double kCampReach = 46;

/// Sentinels and armies without a unit neither meet anybody nor guard anything.
bool in_play(const Army& army);

class Stronghold {
 public:
  explicit Stronghold(Town& town) : town_(town), doorstep_(town.doorstep()) {}
  explicit Stronghold(Camp& camp) : camp_(camp), doorstep_(camp.doorstep()) {}

  /// One of the two is null.
  Town* town() const { return town_.get(); }
  Camp* camp() const { return camp_.get(); }

  Clan owner() const { return town_ ? town_->owner : Clan::kGrey; }
  Point doorstep() const { return doorstep_; }
  /// From the doorstep. It is wider than the clearing, so that nobody can slip past.
  double reach() const;
  bool is_guarded_by(const Army& army) const;
  /// The strongest of the owner's armies that stand here, or null.
  Army* champion(Game& game) const;
  bool shelters_king(const Game& game) const;

  Fortification defences() const;
  /// What a battle has left of them. Work on a kind that took damage is lost with it.
  void reduce_defences(Game& game, Fortification left) const;

 private:
  Handle<Town> town_;
  Handle<Camp> camp_;
  Point doorstep_;
};

/// Every town, and every camp that is not coming down.
std::vector<Stronghold> strongholds(Game& game);

}  // namespace oozeholm
