/*
 * Runs the pause menu as a cycle of objects. PauseButton replaces itself with ResumeButton, which
 * creates the four options and a FreezeFrame that spares them; resuming destroys these and puts a
 * new PauseButton in place. The options slide to their rows and answer clicks only once at rest.
 * An ExitButton opens an ExitBox, while a Switch changes a setting and is replaced by one that
 * shows the new state. The menu draws in draw_end, as the frozen picture does, and its smaller
 * depths put it on top.
 */
#include "battle/pause/pause_menu.h"

#include "battle/pause/exit_box.h"
#include "battle/pause/freeze_frame.h"
#include "battle/songs.h"
#include "battlefield/battle_state.h"
#include "core/art/common.h"
#include "core/art/fonts.h"
#include "core/camera.h"
#include "core/game.h"
#include "core/sounds.h"
#include "frontend/curtain.h"
#include "platform/fields.h"

namespace oozeholm {
namespace {

constexpr Point kButtonPlace{100, 90};
constexpr double kPauseButtonDepth = -10000;
constexpr double kOptionDepth = FreezeFrame::kDepth - 1;
// One less than the options, so that they come out from beneath it.
constexpr double kResumeButtonDepth = kOptionDepth - 1;

constexpr int kRowSpacing = 80;
constexpr int kSlideSpeed = 10;  ///< Pixels a frame.
constexpr Point kCaptionOffset{44, -1};
/// Between switching the sound on and the click that proves it.
constexpr int kProofClickFrames = 4;

/// The rows of the menu, below the resume button.
enum class Row { kRetreat = 1, kMainMenu, kSound, kMusic };

// The resume button holds row 0; kSound, row 3, comes to 90 + 3 * 80 = 330 from the top of the
// view.
Point place_of(Row row) { return kButtonPlace + Point{0, kRowSpacing} * static_cast<int>(row); }

void draw_caption(Canvas& canvas, const Instance& button, std::string text) {
  canvas.text(mainmenufontverysmall, std::move(text), button.position() + kCaptionOffset,
              {.horizontal = Align::kStart});
}

/// A button that slides out from under the resume button to its row.
class Option : public Instance {
 public:
  enum Timer { kArrived, kProofClick };

  void create(Game&) override {
    set_direction(270);
    speed = kSlideSpeed;
    // At 10 pixels a frame each row of 80 takes 8 frames, so kMusic, row 4, arrives after 32.
    arm(kArrived, static_cast<int>(row_) * kRowSpacing / kSlideSpeed);
  }

  void timer(Game& game, int which) override {
    if (which == kArrived) come_to_rest(game);
    if (which == kProofClick) play(game, kMenuClick);
  }

  void draw(const Game&, Canvas&) const override {}
  void draw_end(const Game&, Canvas& canvas) const override {
    draw_self(canvas);
    if (at_rest_) draw_caption(canvas, *this, caption());
  }

  void describe(Fields& fields) override { fields.add("active", at_rest_); }

 protected:
  explicit Option(Row row) : row_(row) { depth = kOptionDepth; }

  virtual std::string caption() const = 0;

  // Called by the timer, and by give_way() on a new Switch whose create() has set it sliding;
  // hence both the speed and the timer are cleared here. The pin then puts it exactly in its row,
  // wherever the slide had got to.
  void come_to_rest(Game& game) {
    at_rest_ = true;
    speed = 0;
    disarm(kArrived);
    game.room.pin(*this, place_of(row_));
  }

  /// The battle's own lock is frozen with it, so only that of a confirmed exit is found.
  bool pressed(const Game& game) const {
    return at_rest_ && game.pressed_on(*this) && !game.room.exists<CameraLock>();
  }

  Row row_;

 private:
  bool at_rest_ = false;
};

class ExitButton final : public Option {
 public:
  explicit ExitButton(BattleExit exit)
      : Option(exit == BattleExit::kRetreat ? Row::kRetreat : Row::kMainMenu), exit_(exit) {}

  void create(Game& game) override {
    Option::create(game);
    // Only the retreat is barred on kTutorialLevel; the main menu stays open.
    allowed_ = !retreats() || game.globals.currentlevel != kTutorialLevel;
    sprite = retreats() ? &spr_backtomapbutton : &spr_homebutton;
    if (!allowed_) sprite = &spr_backtomapbuttongrey;
  }

  void step(Game& game) override {
    // A box already open for this exit is left as it is; one for the other exit is dismissed when
    // the new box is created.
    if (!allowed_ || !pressed(game) || game.room.all<ExitBox>(exit_).any()) return;
    play(game, kMenuClick);
    game.room.create_in_view<ExitBox>(kViewCentre, exit_);
  }

  std::string type_name() const override {
    return retreats() ? "obj_battle_backtomapbutton" : "obj_battle_mainmenubutton";
  }

 private:
  bool retreats() const { return exit_ == BattleExit::kRetreat; }

  std::string caption() const override {
    if (!allowed_) return "No retreat on this island";
    return retreats() ? "Retreat" : "Main menu";
  }

  BattleExit exit_;
  bool allowed_ = true;
};

/// Shows one state of the sound or the music, and gives way to its opposite when that changes.
class Switch final : public Option {
 public:
  explicit Switch(Row row) : Option(row) {}

  void create(Game& game) override {
    Option::create(game);
    // Fixed for the life of the object: sprite, caption and type name all follow from it, so a
    // change of setting needs a new Switch.
    on_ = setting(game);
    if (row_ == Row::kSound) {
      sprite = on_ ? &spr_soundonbutton : &spr_soundoffbutton;
    } else {
      sprite = on_ ? &spr_musiconbutton : &spr_musicoffbutton;
    }
  }

  void step(Game& game) override {
    if (pressed(game)) flip(game);
    // Compared after the flip, so a click shows in the same step, and a change made elsewhere is
    // followed too.
    if (setting(game) != on_) give_way(game);
  }

  std::string type_name() const override {
    return std::string(row_ == Row::kSound ? "obj_battle_sound" : "obj_battle_music") +
           (on_ ? "onbutton" : "offbutton");
  }

  void describe(Fields& fields) override {
    Option::describe(fields);
    fields.show("spawncorrect", spawncorrect_);
  }

 private:
  bool setting(const Game& game) const {
    return row_ == Row::kSound ? game.globals.sound : game.globals.music;
  }

  void flip(Game& game) const {
    if (row_ == Row::kSound) {
      switch_sound(game, !on_);
    } else {
      switch_battle_music(game, !on_);
      // Music clicks at once. Sound leaves the click to give_way(), which arms it on the new
      // Switch, and only when the sound has come on.
      play(game, kMenuClick);
    }
  }

  void give_way(Game& game) {
    Switch& other = game.room.create<Switch>(position(), row_);
    other.spawncorrect_ = true;
    other.come_to_rest(game);
    if (row_ == Row::kSound && other.on_) other.arm(kProofClick, kProofClickFrames);
    game.room.destroy(*this);
  }

  std::string caption() const override {
    return std::string(row_ == Row::kSound ? "Sound" : "Music") + (on_ ? " on" : " off");
  }

  bool on_ = true;
  bool spawncorrect_ = false;  ///< It came up in its row, without sliding.
};

/// The menu is open for as long as this exists.
class ResumeButton final : public Instance {
 public:
  void create(Game& game) override {
    sprite = &spr_playbutton;
    depth = kResumeButtonDepth;
    Room& room = game.room;
    // This list is what the FreezeFrame leaves running; a menu part missing from it would freeze
    // with the battle.
    const std::vector<Handle<Instance>> menu{
        *this,
        room.create<ExitButton>(position(), BattleExit::kRetreat),
        room.create<ExitButton>(position(), BattleExit::kMainMenu),
        room.create<Switch>(position(), Row::kSound),
        room.create<Switch>(position(), Row::kMusic),
    };
    room.create_in_view<FreezeFrame>({}, menu);
  }

  void step(Game& game) override {
    if (!game.released_on(*this)) return;
    play(game, kMenuClick);
    create_pause_button(game);
    game.room.destroy(*this);
    game.room.destroy_all<FreezeFrame>();
    // Takes both exit buttons and both switches, which derive from Option.
    game.room.destroy_all<Option>();
    // A confirmed box stays, since dismiss() leaves it alone.
    for (ExitBox& box : game.room.all<ExitBox>()) box.dismiss(game);
  }

  void draw(const Game&, Canvas&) const override {}
  void draw_end(const Game&, Canvas& canvas) const override {
    draw_self(canvas);
    draw_caption(canvas, *this, "Resume");
  }

  std::string type_name() const override { return "obj_battle_playbutton"; }
};

class PauseButton final : public BattleControl {
 public:
  PauseButton() {
    sprite = &spr_pausebutton;
    depth = kPauseButtonDepth;
  }

  void step(Game& game) override {
    if (!game.released_on(*this) || curtain_opening(game) || curtain_closing(game)) return;
    // FreezeFrame::destroy() lifts this, whether the player resumes or confirms an exit.
    game.audio.set_paused(SoundGroup::kEffects, true);
    play(game, kMenuClick);
    game.room.create_in_view<ResumeButton>(kButtonPlace);
    game.room.destroy(*this);
  }

  void draw(const Game&, Canvas&) const override {}
  void draw_end(const Game&, Canvas& canvas) const override { draw_self(canvas); }
  std::string type_name() const override { return "obj_battle_pausebutton"; }
};

}  // namespace

void create_pause_button(Game& game) { game.room.create_in_view<PauseButton>(kButtonPlace); }

}  // namespace oozeholm
