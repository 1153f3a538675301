// Keeps a hundred blows in one frame from sounding a hundred times.
#pragma once

#include "platform/enum_array.h"
#include "platform/instance.h"

namespace oozeholm {

enum class AttackSound { kSlimeHead, kSword, kSling, kSpear, kArrow, kCount };

template <class T>
using PerAttackSound = EnumArray<AttackSound, T>;

/// The base of the battle's controller, whose timers 7 to 11 it takes.
class SoundThrottles : public Instance {
 public:
  static constexpr int kFirstTimer = 7;

  /// Ignores the timers that are not its own.
  void timer(Game& game, int which) override;
  void describe(Fields& fields) override;

 private:
  /// Frames since the sound last played, and 0 once it may play again.
  PerAttackSound<int> counters_;
};

/// The sound plays in the next frame, unless it has only just played.
void request_sound(Game& game, AttackSound sound);

}  // namespace oozeholm
