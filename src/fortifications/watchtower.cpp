/*
 * Runs one watchtower: it sets archers and attack spots around itself, shows its wear from its hp,
 * and gives way to a Collapse once the hp run out. Its fall does not touch the archers, because
 * they notice through their own handles that the tower is gone.
 */
#include "fortifications/watchtower.h"

#include "battlefield/attack_spot.h"
#include "battlefield/spoils.h"
#include "fortifications/balance.h"
#include "fortifications/collapse.h"
#include "fortifications/fort_archer.h"
#include "fortifications/sprites.h"

namespace oozeholm {
namespace {

constexpr Point kArcherPlaces[] = {{-25, 20}, {20, 0}, {-25, -30}};
constexpr Point kSpotPlaces[] = {{0, -20}, {40, 10}, {-70, 10}, {-25, 40}};

}  // namespace

Watchtower::Watchtower(Clan clan, int number) : Tower(clan, kTowerStats.hp), number_(number) {
  sprite = &spr_battlewatchtower;
  palette = palette_of(clan);
  image_speed = kFlagSpeed;
}

void Watchtower::create(Game& game) {
  depth = -y;
  // Replaces the plain hp from the constructor, which has no game to ask.
  hp = full_hp(game, kTowerStats, clan());
  for (const Point offset : kArcherPlaces) {
    game.room.create<TowerArcher>(position() + offset, *this);
  }
  const SpotKind spots = number_ == 1 ? SpotKind::kTower1 : SpotKind::kTower2;
  for (const Point offset : kSpotPlaces) {
    game.room.create<AttackSpot>(position() + offset, spots, clan(), *this);
  }
}

void Watchtower::step(Game& game) {
  if (hp > 0) return;
  game.room.create<Collapse>(position(), clan());
  --game.globals.watchtower;
  count_kills(game, clan(), kTowerStats.kills);
  game.room.destroy(*this);
}

void Watchtower::draw(const Game& game, Canvas& canvas) const {
  // Compares with the same full_hp that create starts from, so an unhurt tower shows wear 0.
  const int wear = wear_of(hp, full_hp(game, kTowerStats, clan()));
  draw_tower(canvas, position(), style(), image_index, wear);
}

std::string Watchtower::type_name() const {
  return with_clan_word("obj_{}watchtower", clan()) + std::to_string(number_);
}

}  // namespace oozeholm
