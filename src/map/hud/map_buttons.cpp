#include "map/hud/map_buttons.h"

#include "core/art/common.h"
#include "core/art/fonts.h"
#include "core/game.h"
#include "core/sounds.h"
#include "core/ui/confirm_box.h"
#include "map/controller/map_controller.h"
#include "map/endings/outcome.h"
#include "map/menus/menu.h"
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

class HomeQuestion final : public ConfirmBox {
 public:
  explicit HomeQuestion(bool saved)
      : ConfirmBox("Leave this island?", saved ? "You can continue it from the title screen."
                                               : "It will start afresh next time.") {}

  void step(Game& game) override {
    const Answer given = answer(game);
    if (given == Answer::kNone) return;
    play(game, given == Answer::kYes ? kConfirmClick : kPlayClick);
    game.room.destroy(*this);
    if (given == Answer::kYes) game.room.first<MapController>()->leave(game);
  }
  std::string type_name() const override { return "obj_map_homeconfirm"; }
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
  void act(Game& game) override {
    game.room.create_in_view<HomeQuestion>(kViewCentre,
                                           game.room.first<MapController>()->may_save(game));
  }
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
