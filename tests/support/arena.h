// A bare battlefield on which a test sets down its own units, one by one.
#pragma once

#include "battle/layout.h"
#include "battlefield/battle_state.h"
#include "support/test_game.h"
#include "units/unit.h"

namespace oozeholm {

class Arena {
 public:
  /// Far from every marker.
  static constexpr Point kMiddle{1600, 640};

  /// The battle is already under way, unless `prepare` is called.
  explicit Arena(Clan home = Clan::kGreen, std::uint32_t seed = 1);

  void prepare();
  void begin();
  /// Raises the home clan's structures where a real battlefield has them.
  void fortify(int towers, int gatewall);
  void play_card(Clan clan, CardKind kind);

  /// A unit as the formation makes it.
  Unit& muster(Clan clan, UnitKind kind, Point at);
  /// A unit that has left the opening, and picks its enemy before its first step.
  Unit& fighter(Clan clan, UnitKind kind, Point at);
  /// A member of the clan that never acts, with `kDummyHp` hit points.
  Combatant& dummy(Clan clan, Point at);
  static constexpr double kDummyHp = 1'000'000;

  /// The active instances of a type, by its flat name.
  std::vector<Instance*> list(std::string_view type);
  int count(std::string_view type) { return static_cast<int>(list(type).size()); }

  /// By flat name. Both throw when the instance has no such field.
  static double field(Instance& instance, std::string_view name);
  static void poke(Instance& instance, std::string_view name, double value);

  /// The name of its sprite, with its clan's word.
  static std::string sprite_of(const Instance& instance);

  TempDir files;
  TestGame game;
};

}  // namespace oozeholm
