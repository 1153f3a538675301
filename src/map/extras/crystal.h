// The four crystals of level 6, which guard their regions for whoever holds them.
#pragma once

#include <optional>

#include "core/clan.h"
#include "platform/full_array.h"
#include "platform/instance.h"

namespace oozeholm {

class Army;

struct CrystalHome {
  int territory;
  Point at;
};

inline constexpr std::size_t kCrystals = 4;
inline constexpr FullArray<CrystalHome, kCrystals> kCrystalHomes{
    {{2, {1655, 2405}}, {4, {1660, 1127}}, {6, {3325, 1140}}, {8, {3322, 2410}}}};

class Crystal final : public Instance {
 public:
  enum Timer { kFindTerritory = 0, kFlyOff = 1 };

  Crystal();

  void create(Game& game) override;
  void timer(Game& game, int which) override;
  void step(Game& game) override;
  void draw(const Game& game, Canvas& canvas) const override;
  void draw_end(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return "obj_crystalsmall"; }
  void describe(Fields& fields) override;

  /// Puts it on the fixed spot of its territory, if that has one.
  void go_home();
  /// It serves nobody from now on, and sets off for the portal in the next frame.
  void release();
  /// Released, and not yet at the portal.
  bool under_way() const;

  std::optional<Clan> owner;  ///< That of its territory's town, until it is released.
  int linkedtotown = 0;
  int idle = 0;  ///< Frames since it last struck.

 private:
  void guard(Game& game);
  void fly(Game& game);
  void draw_gem(const Game& game, Canvas& canvas) const;

  Point pedestal_;
  bool released_ = false;
  int flown_ = 0;  ///< Frames since it left its pedestal.
};

/// A bolt that follows an army until it hits.
class CrystalAttack final : public Instance {
 public:
  CrystalAttack(Clan holder, Army& victim);

  void create(Game& game) override;
  void step(Game& game) override;
  std::string type_name() const override { return "obj_crystalattack"; }

  /// Gives way to an explosion, and harms nobody.
  void burst(Game& game);

 private:
  Handle<Army> victim_;
};

class CrystalExplosion final : public Instance {
 public:
  CrystalExplosion();

  void animation_end(Game& game) override;
  std::string type_name() const override { return "obj_crystalattackexplosion"; }
};

/// The crystals' share of the ending: all are released, with their sound, and their bolts burst.
void release_crystals(Game& game);

}  // namespace oozeholm
