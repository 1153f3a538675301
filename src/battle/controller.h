// Sets a battle up, and watches over it until one side is gone.
#pragma once

#include <optional>

#include "battle/battle_camera.h"
#include "battlefield/sound_throttles.h"
#include "core/clan.h"
#include "platform/audio.h"

namespace oozeholm {

/// The armies have walked in, and the player may act.
inline constexpr int kWalkInFrames = 90;

class BattleController final : public SoundThrottles {
 public:
  enum Timer { kPanStart, kPanEnd, kWalkedIn, kSlowSongChange, kSongChange };

  void create(Game& game) override;
  void timer(Game& game, int which) override;
  void step(Game& game) override;
  std::string type_name() const override { return "HUD_control_battle"; }
  void describe(Fields& fields) override;

  /// Fades the song out, and starts the song of the fight after that many frames.
  void change_song(Game& game, int fade_ms, int frames);

  int speechturn = 0;  ///< The page that the king's speech has reached.

 private:
  void start_home_pan(const Game& game);
  void finish_walk_in(Game& game);
  void detect_end(Game& game);

  BattleCamera camera_;
  std::optional<Clan> enemy_;
  Voice currentmapsong_ = Voice::kNone;
  int nextsong_ = 0;  ///< Song changes so far.
};

}  // namespace oozeholm
