// The panel that stops the map when the player's army meets an enemy, and leads into the battle.
#pragma once

#include "core/camera.h"
#include "map/armies/meeting.h"
#include "towns/running_state.h"

namespace oozeholm {

/// Waits on the island while the battle is fought, so that the return knows who met.
class PreBattleMenu final : public PreBattleMenuBase {
 public:
  enum Timer { kEnterBattle = 0 };

  explicit PreBattleMenu(const Meeting& met);

  void create(Game& game) override;
  void timer(Game& game, int which) override;
  void destroy(Game& game) override;
  void draw(const Game&, Canvas&) const override {}
  void draw_end(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return "obj_prebattlemenu"; }
  void describe(Fields& fields) override;

  const Meeting meeting;

 private:
  void add_buttons(Game& game);
  void fight(Game& game);

  Handle<CameraLock> lock_;
};

void open_pre_battle_menu(Game& game, const Meeting& meeting);

}  // namespace oozeholm
