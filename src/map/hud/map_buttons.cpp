#include "map/hud/map_buttons.h"

#include "core/art/common.h"
#include "core/art/fonts.h"
#include "core/files.h"
#include "core/game.h"
#include "core/sounds.h"
#include "core/ui/confirm_box.h"
#include "map/controller/map_controller.h"
#include "map/endings/outcome.h"
#include "map/menus/menu.h"
#include "platform/ini_file.h"
#include "towns/running_state.h"

namespace oozeholm {
namespace {

constexpr Point kSwitchPlace{100, 90};
constexpr Point kHomePlace{100, 184};
constexpr Point kCaptionOffset{0, 42};
constexpr Point kPausedPlace{100, 36};

/// The play button swells and shrinks, for nothing happens until it is pressed.
constexpr double kThrobDepth = 0.05;
constexpr double kThrobSpeed = 0.16;  ///< Radians a frame.

bool on_conquest(const Game& game) { return game.globals.currentlevel == kConquestLevel; }

/// Whether a save of the island in play is there for Continue to start from: for the campaign, one
/// of this level; for Conquest, the save with the settings whose seed makes its land.
bool save_to_continue_from(const Game& game) {
  if (on_conquest(game)) {
    return game.storage.usable(kConquestWorldFile) && game.storage.usable(kConquestSettingsFile);
  }
  return game.storage.usable(kCampaignWorldFile) &&
         saved_campaign_level(game.storage.load(kCampaignWorldFile)) == game.globals.currentlevel;
}

/// Whether the last write of one of the island's files failed.
bool island_saves_failing(const Game& game) {
  if (!on_conquest(game)) return game.storage.write_failure(kCampaignWorldFile).has_value();
  return game.storage.write_failure(kConquestWorldFile) ||
         game.storage.write_failure(kConquestSettingsFile);
}

/// Says what becomes of the island, and keeps saying it truly while it is open: a save may fail or
/// succeed in the meantime, for the island is saved also while it is paused.
class HomeQuestion final : public ConfirmBox {
 public:
  HomeQuestion() : ConfirmBox("Leave this island?", {}) {}

  void create(Game& game) override { follow(game); }

  void step(Game& game) override {
    follow(game);
    const Answer given = answer(game);
    if (given == Answer::kNone) return;
    play(game, given == Answer::kYes ? kConfirmClick : kPlayClick);
    game.room.destroy(*this);
    if (given == Answer::kYes) game.room.first<MapController>()->leave(game);
  }
  std::string type_name() const override { return "obj_map_homeconfirm"; }

 private:
  /// The island is saved once more on the way out, if it may be saved now. What is on the disk is
  /// looked at when the saves begin to fail, for a failed save leaves it as it was.
  void follow(const Game& game) {
    const bool failing = island_saves_failing(game);
    if (failing && !failing_) stored_ = save_to_continue_from(game);
    failing_ = failing;
    if (!failing) {
      set_second_line(game.room.first<MapController>()->may_save(game)
                          ? "You can continue it from the title screen."
                          : "It will start afresh next time.");
    } else {
      set_second_line(stored_ ? "Saving failed: Continue starts from an older save."
                              : "Saving failed: it will start afresh next time.");
    }
  }

  bool failing_ = false;
  bool stored_ = false;  ///< A save to continue from was there when the saves began to fail.
};

/// Works only during play.
template <class Base>
class RoundButton : public Base {
 public:
  void step(Game& game) override {
    if (!takes_press(game, *this) || game.globals.paused != 0 || battle_pending(game)) return;
    play(game, kPlayClick);
    act(game);
  }
  void draw(const Game&, Canvas&) const override {}
  void draw_end(const Game& game, Canvas& canvas) const override {
    if (outcome(game) != Outcome::kOpen) return;
    this->draw_self(canvas);
    canvas.text(resourcefont, caption_, this->position() + kCaptionOffset);
  }
  std::string parent_name() const override { return "par_selected_menus"; }

 protected:
  RoundButton(const Sprite& picture, const char* caption) : caption_(caption) {
    this->sprite = &picture;
    this->depth = MapMenu::kDepth;
  }

  virtual void act(Game& game) = 0;

 private:
  const char* caption_;
};

class PlayButton final : public RoundButton<PlayButtonBase> {
 public:
  PlayButton() : RoundButton(spr_playbutton, "Play") {}

  void end_step(Game& game) override {
    image_xscale = image_yscale = 1 + kThrobDepth * std::sin(game.room.frame() * kThrobSpeed);
  }
  void draw_end(const Game& game, Canvas& canvas) const override {
    if (outcome(game) != Outcome::kOpen) return;
    RoundButton::draw_end(game, canvas);
    canvas.text(mainmenufontverysmall, "Paused", canvas.in_view(kPausedPlace), {.colour = kGold});
  }
  std::string type_name() const override { return "obj_map_playbutton"; }

 private:
  void act(Game& game) override { run_map(game); }
};

class PauseButton final : public RoundButton<PauseButtonBase> {
 public:
  PauseButton() : RoundButton(spr_pausebutton, "Pause") {}
  std::string type_name() const override { return "obj_map_pausebutton"; }

 private:
  void act(Game& game) override { pause_map(game); }
};

class HomeButton final : public RoundButton<MapControl> {
 public:
  HomeButton() : RoundButton(spr_homebutton, "Leave") {}
  std::string type_name() const override { return "obj_map_homebutton"; }

 private:
  void act(Game& game) override { game.room.create_in_view<HomeQuestion>(kViewCentre); }
};

}  // namespace

void pause_map(Game& game) {
  if (map_paused(game)) return;
  game.room.destroy_all<PauseButton>();
  game.room.create_in_view<PlayButton>(kSwitchPlace);
  game.room.create_in_view<HomeButton>(kHomePlace);
}

void run_map(Game& game) {
  if (map_running(game)) return;
  game.room.destroy_all<PlayButton>();
  game.room.destroy_all<HomeButton>();
  game.room.create_in_view<PauseButton>(kSwitchPlace);
}

}  // namespace oozeholm
