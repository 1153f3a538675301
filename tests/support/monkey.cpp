/*
 * Plays the game with random pointer input and checks it while it runs. A move picks a target,
 * converts it from room to view coordinates where needed, and reports presses and releases to the
 * pointer. Frames run only inside wait, which also counts them, follows the music, notes wins and
 * losses, and audits the map at intervals. A fault is thrown as an exception that names the room
 * and the frame. Instances may vanish whenever a frame runs, so pointers to them are gathered
 * afresh or guarded by a handle.
 */
#include "support/monkey.h"

#include <algorithm>
#include <stdexcept>

#include "battlefield/battle_state.h"
#include "cards/carousel.h"
#include "core/camera.h"
#include "core/ui/confirm_box.h"
#include "core/ui/speech_panel.h"
#include "frontend/curtain.h"
#include "frontend/level_select/conquest_setup.h"
#include "frontend/level_select/level_button.h"
#include "frontend/level_select/level_select.h"
#include "frontend/menu_button.h"
#include "frontend/title/title_buttons.h"
#include "map/endings/banner.h"
#include "map/menus/menu.h"
#include "support/small_island.h"
#include "towns/army.h"
#include "towns/running_state.h"
#include "towns/town/plot.h"
#include "towns/town/town.h"

namespace oozeholm {
namespace {

// The three intervals are counted on the running total of frames, which a relaunch does not reset.
// Frame 1500 is a multiple of all three, so it is drawn, audited and scene-checked in that order.
constexpr int kFramesBetweenDraws = 20;
constexpr int kFramesBetweenAudits = 100;
constexpr int kFramesBetweenSceneChecks = 1500;
/// Longer than any battle.
constexpr int kPatienceFrames = 10 * 60 * kFramesPerSecond;

/// From the centre of a confirm box.
constexpr Point kYes{116, 55};
constexpr Point kNo{-120, 55};

// Counts tries rather than strokes: a starting point that is not bare ground uses one up too.
constexpr int kMostDrags = 12;
/// Anything shorter would be taken for a tap.
constexpr double kShortestDrag = 30;
// A stroke starts within 100 by 60 of the view's centre, so with this limit it ends within 540 by
// 300 of it.
constexpr Point kLongestDrag{440, 240};

template <class... Classes>
bool is_one_of(const Instance& each) {
  return (dynamic_cast<const Classes*>(&each) || ...);
}

bool is_control(const Instance& each) {
  // The prefix ends in an underscore, so obj_battle_playbutton matches by its name, while
  // obj_battlebeginbutton does not.
  return is_one_of<MapControl, BattleControl, CarouselCard, SpeechPanel, MenuButton, StartButton,
                   Chooser, TitleBoxPiece>(each) ||
         each.type_name().starts_with("obj_battle_");
}

// A room counts as a menu when it is neither a level's island nor a clan's battlefield.
bool in_menus(const Game& game) {
  return !level_of(game.room_id()) && !home_clan_of(game.room_id());
}

bool settled_in_menus(const Game& game) { return in_menus(game) && !curtain_closing(game); }

bool is_players_army(const Army& army) { return army.clan == Clan::kGreen && army.on_island(); }

// The pointers are borrowed from the room, so use them before the next frame runs, or hold a
// handle.
template <class T, class Test>
std::vector<const Instance*> gather(const Game& game, Test test) {
  std::vector<const Instance*> found;
  for (const T& each : game.room.all<T>().where(test)) found.push_back(&each);
  return found;
}

std::vector<const Instance*> things_in_sight(const Game& game) {
  const Box view = game.room.view_box();
  return gather<Instance>(game, [&](const Instance& each) { return each.box().overlaps(view); });
}

[[noreturn]] void complain(const Game& game, const std::string& fault) {
  throw std::runtime_error(fault + " in " + std::string(name_of(game.room_id())) + ", frame " +
                           std::to_string(game.frame()));
}

// Checks three rules of a running map: each town's accounts agree, the player's army count equals
// the armies found on the island, and no clan has fewer than zero coins. Elsewhere it does
// nothing.
void audit(const Game& game) {
  if (!map_running(game)) return;
  for (const Town& town : game.room.all<Town>()) {
    const std::string fault = accounting_fault(game, town);
    if (!fault.empty()) complain(game, "Town " + std::to_string(town.linkedtotown) + ": " + fault);
  }
  const int armies = game.room.all<Army>().where(is_players_army).count();
  if (armies != game.globals.currentarmycount[Clan::kGreen]) {
    complain(game, "The player's armies are miscounted");
  }
  for (const int coins : game.globals.coins) {
    if (coins < 0) complain(game, "A clan is in debt");
  }
}

}  // namespace

Monkey::Monkey(const TempDir& files, std::uint32_t seed) : files_(files), random_(seed) {
  relaunch();
}

void Monkey::relaunch() {
  // The voices belong to the game that is about to be replaced. If one were carried over and its
  // key came up again, listen would keep the old song's name for it.
  songs_.clear();
  // The new game gets the same files, so it finds what the last one stored. Its seed comes from
  // the monkey's own random numbers, which keeps a whole run tied to one seed.
  game_.emplace(files_, static_cast<std::uint32_t>(random_.between(1, 1'000'000)));
  wait(2);
}

void Monkey::start_island(int level) {
  tap_first_of({"obj_main_menu_boxC"});
  wait(2);
  Room& room = game_->room;
  const auto is_wanted = [level](const LevelButton& each) { return each.level == level; };
  const Instance* button = room.all<LevelButton>().where(is_wanted).first();
  if (level == kConquestLevel) button = room.first<ConquestBeginButton>();
  if (!button) complain(*game_, "No button for level " + std::to_string(level));

  if (level == kConquestLevel) {
    tap_first_of({"obj_main_menu_nextsetoflevels"});
    wait(2);
  }
  // Keeps tapping choosers of any kind until the set-up is complete. Other levels skip the loop.
  while (level == kConquestLevel && !room.first<LevelSelect>()->conquest_ready()) {
    tap_kind_among(gather<Chooser>(*game_, Everything()));
  }
  tap(somewhere_on(*button));
  tap(somewhere_on(*button));
  wait(kCurtainFrames);
  // Checked only after the curtain's frames have run, as the room has to have changed by then.
  if (level_of(game_->room_id()) != level) complain(*game_, "The island does not start");
}

void Monkey::play(int frames) {
  struct Habit {
    void (Monkey::*move)();
    // The shares add up to 100. With a smaller sum, a high roll would walk past the end of the
    // table.
    int share;  ///< In hundredths.
  };
  static constexpr Habit kHabits[] = {
      {&Monkey::tap_anywhere, 8}, {&Monkey::drum, 3},       {&Monkey::drag, 6},
      {&Monkey::tap_control, 24}, {&Monkey::tap_thing, 12}, {&Monkey::work_in_town, 12},
      {&Monkey::send_army, 8},    {&Monkey::go_on, 17},     {&Monkey::idle, 10},
  };
  // The limit is in frames, not moves. A move is never cut short, so play may run a little over,
  // and a move that finds nothing to do may run no frame at all, after which the next roll
  // follows.
  for (const int end = frames_run_ + frames; frames_run_ < end;) {
    // A roll of 35 becomes 27, 24, 18 and then -6 as the shares 8, 3, 6 and 24 are taken off, so
    // it lands on tap_control.
    int roll = random_.up_to(99);
    const Habit* habit = kHabits;
    while ((roll -= habit->share) >= 0) ++habit;
    (this->*habit->move)();
  }
}

bool Monkey::play_to_menus(int most_frames) {
  constexpr int kStretch = 60;
  for (const int end = frames_run_ + most_frames; frames_run_ < end;) {
    if (settled_in_menus(*game_)) return true;
    play(kStretch);
  }
  // The last stretch may have reached the menus after the loop's own test.
  return settled_in_menus(*game_);
}

void Monkey::find_way_out() {
  for (const int end = frames_run_ + kPatienceFrames; !settled_in_menus(*game_);) {
    if (frames_run_ > end) complain(*game_, "No way on");
    if (const ConfirmBox* question = game_->room.first<ConfirmBox>()) {
      // Answers yes, where go_on mostly answers no, because here the aim is to leave.
      tap(question->position() + kYes - game_->room.view());
    } else {
      // The order is the priority: a finished level's buttons come first, and the pause button is
      // tapped only when no home button is in sight.
      tap_first_of({"obj_level_complete_button", "obj_level_failed_button", "obj_prebattlefight",
                    "obj_speechmenu", "obj_map_homebutton", "obj_map_pausebutton",
                    "obj_battle_playbutton", "obj_speechmenubattle", "obj_battlebeginbutton"});
    }
    // Runs even when nothing was tapped, so the frame count moves on and the deadline can be
    // reached.
    wait(15);
  }
}

// ---- The moves ----

void Monkey::tap_anywhere() { tap(anywhere()); }

/// Several taps between two frames, as a stalled window hands them over.
void Monkey::drum() {
  // No frame runs between these taps, so the pointers stay good throughout. The controls come from
  // the whole room; one that is out of sight yields a tap on the view's edge.
  const std::vector<const Instance*> controls = gather<Instance>(*game_, is_control);
  for (int taps = random_.between(2, 5); taps > 0; --taps) {
    game_->pointer.report_press(controls.empty() ? anywhere()
                                                 : somewhere_on(*random_.pick(controls)));
    game_->pointer.report_release();
  }
  wait(5);
}

// A leg may end outside the view by a tenth of its size: stretching by 1.2 about the centre turns
// a range of 0 to 1000 into -100 to 1100.
void Monkey::drag() {
  game_->pointer.report_press(anywhere());
  for (int legs = random_.between(1, 4); legs > 0; --legs) {
    wait(random_.between(1, 4));
    // A mouse that is held may leave the window.
    game_->pointer.report_move(anywhere() * 1.2 - kViewCentre * 0.2);
  }
  wait(random_.up_to(2));
  game_->pointer.report_release();
  wait(1);
}

void Monkey::tap_control() {
  std::vector<const Instance*> controls = things_in_sight(*game_);
  std::erase_if(controls, [](const Instance* each) { return !is_control(*each); });
  tap_kind_among(controls);
}

void Monkey::tap_thing() { tap_kind_among(things_in_sight(*game_)); }

void Monkey::work_in_town() {
  const auto towns =
      gather<Town>(*game_, [](const Town& town) { return town.owner == Clan::kGreen; });
  if (towns.empty()) return;
  const auto& town = static_cast<const Town&>(*random_.pick(towns));
  auto places = gather<PlotObject>(
      *game_, [&](const PlotObject& each) { return each.linkedtotown == town.linkedtotown; });
  // The town itself joins its plots as one more place, with the same chance as each of them.
  places.push_back(&town);
  visit(*random_.pick(places));

  // Leaves out the map's own buttons, such as obj_map_homebutton, so that the taps go to the
  // town's orders.
  const auto is_order = [](const MapControl& each) {
    return !each.type_name().starts_with("obj_map_");
  };
  for (int taps = random_.between(1, 8); taps > 0; --taps) {
    // Gathered again for each tap, because the tap before may have opened or closed a menu.
    tap_kind_among(gather<MapControl>(*game_, is_order));
  }
}

/// Often at the nearest enemy, a rival before the grey, or else at any army within reach.
void Monkey::send_army() {
  const auto armies = gather<Army>(*game_, is_players_army);
  if (armies.empty()) return;
  const auto& army = static_cast<const Army&>(*random_.pick(armies));
  const double reach = random_.chance(1, 4) ? 4000 : 700;
  const auto is_near = [&, from = army.position()](const Army& each) {
    return each.on_island() && distance(each.position(), from) < reach;
  };
  const auto is_enemy = [&](const Army& each) {
    return each.clan != Clan::kGreen && is_near(each);
  };
  // Never empty, as the chosen army lies within reach of itself. It may therefore be its own goal.
  auto goals = gather<Army>(*game_, is_near);
  Handle<const Instance> goal = random_.pick(goals);
  if (random_.chance(1, 2)) {
    const auto is_rival_army = [&](const Army& each) {
      return is_rival(each.clan) && is_near(each);
    };
    const Army* rival = game_->room.all<Army>().where(is_rival_army).nearest(army.position());
    // With no enemy within reach the goal is empty, and the army is only visited.
    goal = rival ? rival : game_->room.all<Army>().where(is_enemy).nearest(army.position());
  }
  const RoomId island = game_->room_id();
  visit(army);
  wait(2);
  // The frames run by the first visit may have removed the goal or led to another room, where its
  // position would mean nothing.
  if (goal && game_->room_id() == island) visit(*goal);
}

void Monkey::go_on() {
  if (const ConfirmBox* question = game_->room.first<ConfirmBox>()) {
    // Yes is kept rare, so that play goes on instead of being given up at each question.
    return tap(question->position() + (random_.chance(1, 25) ? kYes : kNo) - game_->room.view());
  }
  tap_first_of({"obj_prebattlefight", "obj_speechmenu", "obj_map_playbutton",
                "obj_battle_playbutton", "obj_speechmenubattle", "obj_battlebeginbutton",
                "obj_level_complete_button", "obj_level_failed_button",
                "obj_main_menu_homebutton"});
  // On a map or a battlefield time passes even after a tap; in the menus the next move follows at
  // once.
  if (map_running(*game_) || home_clan_of(game_->room_id())) idle();
}

void Monkey::idle() { wait(random_.between(1, in_menus(*game_) ? 10 : 80)); }

// ---- The finger ----

void Monkey::tap(Point in_view) {
  game_->pointer.report_press(in_view);
  wait(random_.up_to(2));
  game_->pointer.report_release();
  wait(1);
}

/// Every type has the same chance, so that one button is not lost among a hundred trees.
void Monkey::tap_kind_among(const std::vector<const Instance*>& choices) {
  // Still runs a frame, so that a caller that loops until something appears lets the game move on.
  if (choices.empty()) return wait(1);
  std::map<std::string, std::vector<const Instance*>> by_type;
  for (const Instance* each : choices) by_type[each->type_name()].push_back(each);
  // The type is drawn first, then one of its instances: among one button and a hundred trees, the
  // button has one chance in two and each tree one in 200.
  tap(somewhere_on(*random_.pick(random_.pick(by_type).second)));
}

void Monkey::tap_first_of(std::initializer_list<std::string_view> types) {
  const std::vector<const Instance*> things = things_in_sight(*game_);
  // The order of the types decides, not the order of things in the room. When none is in sight
  // this returns without running a frame.
  for (const std::string_view type : types) {
    const auto found = std::ranges::find(things, type, &Instance::type_name);
    if (found == things.end()) continue;
    return tap((*found)->box().centre() - game_->room.view());
  }
}

/// Drags the thing into view, and taps it.
void Monkey::visit(const Instance& thing) {
  // Dragging the view runs frames in which the thing may be destroyed, so the handle is tested
  // before the thing is touched again.
  const Handle<const Instance> alive(thing);
  drag_view_to(thing.position());
  if (alive && thing.box().overlaps(game_->room.view_box())) tap(somewhere_on(thing));
}

/// Drags the ground, as a player would, until the point is in the middle of the view or the view
/// stops following.
void Monkey::drag_view_to(Point point) {
  Room& room = game_->room;
  // A press on an army, a menu or a control might act on that instead of moving the ground.
  const auto is_bare = [&](Point in_view) {
    const Point at = in_view + room.view();
    return !room.all<Army>().at(at) && !menu_covers(*game_, at) &&
           !room.all<Instance>().where(is_control).at(at);
  };
  for (int drags = 0; drags < kMostDrags && !room.exists<CameraLock>(); ++drags) {
    // The target is first fitted into the room, so a point near the border counts as reached once
    // the view can go no farther that way.
    const Point way = room.view_within_room(point - kViewCentre) - room.view();
    if (distance(way, {}) < kShortestDrag) return;
    const Point from = kViewCentre + Point{random_.real(200) - 100, random_.real(120) - 60};
    if (!is_bare(from)) continue;
    // Limited on each axis by itself. If the view follows the finger exactly, a way of 1000 across
    // takes strokes of 440, 440 and 120.
    const Point stroke{std::clamp(way.x, -kLongestDrag.x, kLongestDrag.x),
                       std::clamp(way.y, -kLongestDrag.y, kLongestDrag.y)};
    const Point before = room.view();
    game_->pointer.report_press(from);
    wait(1);
    const int legs = random_.between(1, 3);
    for (int leg = 1; leg <= legs; ++leg) {
      // The finger moves against the way, as the ground is pulled along under it. Equal legs add
      // up to the full stroke.
      game_->pointer.report_move(from - stroke * (static_cast<double>(leg) / legs));
      wait(1);
    }
    // The finger comes to rest before it lets go, or the view would coast on past the point.
    wait(2);
    game_->pointer.report_release();
    wait(1);
    // A stroke that moved nothing means that the view does not follow, so more of them would be
    // wasted.
    if (room.view() == before) return;
  }
}

Point Monkey::anywhere() { return {random_.real(kViewSize.width), random_.real(kViewSize.height)}; }

Point Monkey::somewhere_on(const Instance& thing) {
  const Box box = thing.box().moved(Point{} - game_->room.view());
  // Clamped so that a tap on a thing partly out of view stays inside the view. For a thing that
  // begins at -40, a draw of 10 gives -30, which becomes 0.
  return {std::clamp(box.left + random_.real(box.width()), 0.0, kViewSize.width - 1),
          std::clamp(box.top + random_.real(box.height()), 0.0, kViewSize.height - 1)};
}

// ---- Watching ----

void Monkey::wait(int frames) {
  for (; frames > 0; --frames) {
    game_->run_frame();
    ++frames_run_;
    ++frames_by_room_[game_->room_id()];
    // Called after every frame, so that two songs that overlap only briefly are still noticed.
    listen();
    note_ending();
    if (watch) watch();
    if (frames_run_ % kFramesBetweenDraws == 0 && game_->draw().empty()) {
      complain(*game_, "Nothing is drawn");
    }
    if (frames_run_ % kFramesBetweenAudits == 0) audit(*game_);
    if (frames_run_ % kFramesBetweenSceneChecks == 0) game_->check_scene();
  }
}

/// An island is won or lost when its banner shows, as the files are written then.
void Monkey::note_ending() {
  const EndBanner* banner = game_->room.first<EndBanner>();
  const Outcome now = banner ? banner->how : Outcome::kOpen;
  // Compared with the frame before, so a banner that stands for many frames counts once. When it
  // is gone the state returns to open, and the next island can count.
  if (now != ending_ && now == Outcome::kWon) ++victories_;
  if (now != ending_ && now == Outcome::kLost) ++defeats_;
  ending_ = now;
}

void Monkey::listen() {
  Audio& audio = game_->audio;
  for (const SoundCommand& command : audio.take_commands()) {
    if (command.sound->group != SoundGroup::kMusic) continue;
    // An entry that exists is left as it is, so a later command for the same voice keeps its song
    // and changes only the pause.
    Song& song = songs_.try_emplace(command.voice, Song{command.sound->name}).first->second;
    if (command.action == SoundCommand::kPause) song.paused = true;
    if (command.action == SoundCommand::kResume) song.paused = false;
  }
  // Finished voices go before the check below, or a song that has ended would seem to play under
  // its successor.
  std::erase_if(songs_, [&](const auto& each) { return !audio.playing(each.first); });

  std::string running;
  for (const auto& [voice, song] : songs_) {
    if (song.paused) continue;
    const std::string name(song.name);
    if (!running.empty()) complain(*game_, name + " plays over " + running);
    // With the music off a song may still run, but only at a gain of zero.
    if (!game_->globals.music && audio.gain(voice) > 0) {
      complain(*game_, name + " is heard with the music off");
    }
    running = name;
  }
}

}  // namespace oozeholm
