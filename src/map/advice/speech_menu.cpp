/*
 * Leads the player through the king's speeches and runs what must follow them. `open_advice`
 * replaces any open menu and hands the new one its pages and an ending from `ending_of`. Taps turn
 * the pages and move the camera to their subjects, until `finish` removes the menu and calls the
 * ending. On the conquest level a button can finish early and store the wish for silence.
 */
#include "map/advice/speech_menu.h"

#include <utility>

#include "core/files.h"
#include "core/game.h"
#include "core/sounds.h"
#include "core/ui/confirm_box.h"
#include "frontend/progress_file.h"
#include "map/advice/tutor.h"
#include "map/controller/map_camera.h"
#include "map/controller/map_controller.h"
#include "map/controller/start_of_play.h"
#include "map/menus/wide_button.h"
#include "platform/ini_file.h"

namespace oozeholm {
namespace {

constexpr std::string_view kAdviceSection = "speechsave";
constexpr std::string_view kAdviceKey = "speech";
constexpr Point kSilenceButtonPlace{862, 544};

/// Time for the king to leap into the portal.
constexpr int kLeapFrames = 45;

void end_opening(Game& game, Point home_view) {
  // However fast the pages were tapped away, play begins at home.
  game.room.set_view(home_view);
  release_play(game);
  arm_objective_check(game);

  Globals& globals = game.globals;
  if (globals.currentlevel == kTutorialLevel) game.room.create_in_view<Tutor>(Tutor::kPlace);
  // The level is tested first, so the flag is cleared only here, and the file is written only if
  // the flag was set.
  if (globals.currentlevel == kHeadStartLevel &&
      std::exchange(globals.progress.level2tutorial, false)) {
    write_progress_file(game);
  }
}

SpeechMenu::Ending ending_of(const Game& game, int speechturn) {
  if (speechturn == kWindSpeech) return arm_objective_check;
  if (speechturn == kCrystalSpeech) {
    return [](Game& running) {
      running.room.first<MapController>()->arm(MapController::kCheckObjectives, kLeapFrames);
    };
  }
  // The view is copied now, before the pages move the camera, and `end_opening` puts it back.
  return [view = game.room.view()](Game& running) { end_opening(running, view); };
}

/// The switch is written into the file as it was read, beside any key of another program. One that
/// holds anything but a number under its key is not the game's, and is kept aside.
void silence_the_king(Storage& storage) {
  std::optional<IniFile> file = storage.open(kConquestAdviceFile, [](const IniFile& read) {
    if (read.has(kAdviceSection, kAdviceKey) && !read.number(kAdviceSection, kAdviceKey)) {
      return Verdict::kRefuse;
    }
    return read.understood() ? Verdict::kUse : Verdict::kUseAndCopy;
  });
  // With no usable file an empty one is started. The 1 written below is what makes
  // `conquest_advice_wanted` false.
  if (!file) file.emplace();
  file->write(kAdviceSection, kAdviceKey, 1);
  storage.save(kConquestAdviceFile, *file);
}

void offer_silence(Game& game, SpeechMenu& menu) {
  // `silence` holds `menu` by reference, so it may run only while the menu exists.
  const auto silence = [&menu](Game& running) {
    silence_the_king(running.storage);
    menu.finish(running);
  };
  game.room.create_in_view<WideButton>(kSilenceButtonPlace, menu, "obj_speechdontshowagain",
                                       WideButton::Face::kSilence, "Don't show again", silence);
}

}  // namespace

void SpeechMenu::step(Game& game) {
  if (!game.pressed_on(*this) || game.room.exists<ConfirmBox>()) return;
  play(game, kChooseClick);
  // Counts the last page as well, before the ending runs: three pages opened at 0 leave it at 3.
  ++game.room.first<MapController>()->speechturn;
  if (page_ + 1 == pages_.size()) return finish(game);
  ++page_;
  look_at_subject(game);
}

// The ending is called after `destroy`, which must therefore leave this object intact until the
// call returns.
void SpeechMenu::finish(Game& game) {
  game.room.destroy(*this);
  if (ending_) ending_(game);
}

std::optional<Mark> SpeechMenu::subject(const Game& game) const {
  const Page::Subject find = pages_[page_].subject;
  return find ? find(game) : std::nullopt;
}

void SpeechMenu::create(Game& game) {
  look_at_subject(game);
  game.room.create<MarkRing>({}, *this);
}

void SpeechMenu::look_at_subject(Game& game) const {
  const std::optional<Mark> mark = subject(game);
  if (!mark || mark->on_screen) return;
  const Box middle = Box::centred(game.room.in_view(kViewCentre), {400, 200});
  // The camera stays put if its present target and the new subject both lie within 200 pixels of
  // the view's centre across and 100 up or down. This spares the player small jerks between pages.
  const CameraLock* lock = game.room.first<CameraLock>();
  if (lock && middle.contains(lock->position()) && middle.contains(mark->at)) return;
  lock_camera_on(game, mark->at);
}

void SpeechMenu::draw_end(const Game& game, Canvas& canvas) const {
  SpeechPanel::draw_end(game, canvas);
  const std::optional<Mark> mark = subject(game);
  // Out of sight there is no arrow, not even the one at the view's edge, as the camera goes to the
  // subject by itself.
  if (mark && in_sight(game, *mark)) draw_arrow(game, canvas, *mark);
}

void open_advice(Game& game, int speechturn) {
  const int level = game.globals.currentlevel;
  game.room.destroy_all<SpeechMenu>();
  game.room.first<MapController>()->speechturn = speechturn;
  auto& menu = game.room.create_in_view<SpeechMenu>(
      SpeechPanel::kPlace, speech_for(level, speechturn), ending_of(game, speechturn));
  if (level == kConquestLevel) offer_silence(game, menu);
}

// A missing key reads as 0, so the advice is given until it is switched off.
bool conquest_advice_wanted(const Game& game) {
  return game.storage.load(kConquestAdviceFile).read(kAdviceSection, kAdviceKey, 0) == 0;
}

}  // namespace oozeholm
