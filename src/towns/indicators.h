// Small signs that rise from a place to show what has just arrived there, and fade away.
#pragma once

#include "towns/army.h"

namespace oozeholm {

class Indicator : public Instance {
 public:
  void step(Game& game) override;

 protected:
  explicit Indicator(const Sprite& sign);

 private:
  int age_ = 0;
};

/// Food or resources from the drip, a coin from a market, a card from a shrine.
class GainIndicator final : public Indicator {
 public:
  /// The sprite's name is also the type's.
  explicit GainIndicator(const Sprite& sign) : Indicator(sign) {}
  std::string type_name() const override;
};

/// Beside an army that has just been given units.
class RecruitIndicator final : public Indicator {
 public:
  explicit RecruitIndicator(Army& army);
  std::string type_name() const override { return "obj_slimearmyunitincrease"; }
  void describe(Fields& fields) override;

  Clan correctcolour;
  Handle<Army> slimearmyicon;
};

void show_recruits(Game& game, Army& army);

}  // namespace oozeholm
