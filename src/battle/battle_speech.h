// The king's few words on how a battle goes, with which the tutorial's battles open.
#pragma once

#include "core/ui/speech_panel.h"

namespace oozeholm {

class BattleController;

/// Begin and the camera wait for its last page.
class BattleSpeech final : public SpeechPanel {
 public:
  static constexpr int kPages = 3;

  explicit BattleSpeech(BattleController& controller) : controller_(controller) {}

  void step(Game& game) override;
  std::string type_name() const override { return "obj_speechmenubattle"; }

 private:
  std::string words(const Game& game) const override;

  Handle<BattleController> controller_;
};

/// In the tutorial, except for its last battle at the grey clan's wall.
bool battle_speech_due(const Game& game);

}  // namespace oozeholm
