// The title screen: Start, the two Continue boxes, and the settings around them.
#pragma once

#include <string>
#include <vector>

#include "platform/instance.h"

namespace oozeholm {

void build_title_screen(Game& game);

class TitleController final : public Instance {
 public:
  enum Timer { kMakeSettings = 0, kContinueCampaign = 1, kContinueConquest = 2 };

  TitleController();
  void create(Game& game) override;
  void game_start(Game& game) override;
  void timer(Game& game, int which) override;
  void step(Game& game) override;
  void draw(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return "HUD_control_main_menu"; }
  void describe(Fields& fields) override;

  /// Deletes the stored campaign island and greys its box.
  void forget_campaign(Game& game);

  int correctlevel = 0;      ///< The level of the stored campaign island, or 0.
  bool randomlevel = false;  ///< A Conquest island is stored.

 private:
  void leave(Game& game, Timer then);
  void continue_conquest(Game& game) const;

  /// What the player is told of the files that could not be read.
  std::vector<std::string> file_lines_;
};

}  // namespace oozeholm
