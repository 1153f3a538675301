/*
 * Shows waves of icons over the units that a card affects. show_wave starts a wave if the clan has
 * no markers, and otherwise adds to the queue that each of its markers carries. A marker waits,
 * plays its animation and destroys itself, and the last one hands the queue to the wave it starts.
 * The tables at the top decide each wave's look, sound and units, and must follow the order of
 * WaveKind.
 */
#include "cards/wave.h"

#include <span>

#include "battlefield/battle_state.h"
#include "cards/sprites.h"
#include "core/game.h"
#include "core/sounds.h"
#include "fortifications/fort_archer.h"
#include "platform/fields.h"
#include "units/unit.h"

namespace oozeholm {
namespace {

constexpr Point kAboveUnit{0, -30};
constexpr Point kAboveTowerArcher{0, -193};
constexpr double kMarkerDepth = -3100;

/// A marker ends on its sprite's last frame.
struct MarkerLook {
  std::string_view type_name;
  // A reference, because a constexpr table can hold the address of a sprite defined in another
  // source file, but not read its value.
  const Sprite& sprite;
  int wait;  ///< Frames.
  Cue cue;
};

constexpr MarkerLook kHealthMarker{
    "obj_{}battlehealthicon", spr_battlehealthicon, 45, {sound_increasehealthicon, 80, 0.6}};
constexpr MarkerLook kFirstStrikeMarker{
    "obj_{}battlefirststrikeicon", spr_battlefirststrikeicon, 30, {sound_slimeswoosh, 80, 0.75}};
// Shared by the melee and ranged waves, which therefore count as looking alike wherever sprites or
// looks are compared.
constexpr MarkerLook kCriticalMarker{
    "obj_{}battlecriticalicon", spr_battlecriticalicon, 45, {sound_increaseattackicon, 80, 0.75}};
constexpr MarkerLook kDefendMarker{
    "obj_{}battledefendicon", spr_battledefendicon, 45, {sound_increasedefenceicon, 80, 0.4}};

using enum UnitKind;
constexpr UnitKind kHealed[] = {kSlime, kMedium, kHeavy, kBig, kSpear, kSlinger, kArcher, kKing};
// The spear and the king are both here and in kShooting, so they get a marker in either critical
// wave.
constexpr UnitKind kStriking[] = {kSlime, kMedium, kHeavy, kBig, kSpear, kKing};
constexpr UnitKind kShooting[] = {kSlinger, kArcher, kSpear, kKing};
constexpr UnitKind kShielded[] = {kSlime, kMedium, kHeavy, kBig, kSlinger, kArcher, kSpear, kKing};

struct Wave {
  std::string_view counter_name;
  const MarkerLook* look;
  std::span<const UnitKind> covered;
};

constexpr EnumArray<WaveKind, Wave> kWaves{{
    {"addhealthicon", &kHealthMarker, kHealed},
    {"addfirststrikeicon", &kFirstStrikeMarker, kStriking},
    {"addcriticaliconmelee", &kCriticalMarker, kStriking},
    {"addcriticaliconrange", &kCriticalMarker, kShooting},
    {"adddefendicon", &kDefendMarker, kShielded},
}};

// Gathers the places before any marker is created, so the room is not added to while its units are
// being walked. Places come kind by kind, in the order of the wave's list. A first strike marks
// only units at the front, and a ranged critical adds the archers of the gate and then of towers 1
// and 2.
std::vector<Point> marker_places(const Room& room, Clan clan, WaveKind wave) {
  std::vector<Point> places;
  for (const UnitKind kind : kWaves[wave].covered) {
    for (const Unit& unit : room.all<Unit>(clan)) {
      if (unit.kind() != kind || (wave == WaveKind::kFirstStrike && !unit.at_front())) continue;
      places.push_back(unit.position() + kAboveUnit);
    }
  }
  if (wave != WaveKind::kRangedCritical) return places;
  for (const GateArcher& archer : room.all<GateArcher>(clan)) {
    places.push_back(archer.position() + kAboveUnit);
  }
  for (const int tower : {1, 2}) {
    for (const TowerArcher& archer : room.all<TowerArcher>(clan)) {
      if (archer.tower_number() == tower) places.push_back(archer.position() + kAboveTowerArcher);
    }
  }
  return places;
}

void start_wave(Game& game, Clan clan, WaveKind kind, const WaveQueue& waiting) {
  for (const Point place : marker_places(game.room, clan, kind)) {
    game.room.create<WaveMarker>(place, clan, kind, waiting);
  }
}

}  // namespace

WaveMarker::WaveMarker(Clan clan, WaveKind kind, const WaveQueue& waiting)
    : queue(waiting), clan_(clan), kind_(kind), timer_(kWaves[kind].look->wait) {
  join_group(clan);
  sprite = &kWaves[kind].look->sprite;
  image_speed = 0;
  depth = kMarkerDepth;
}

// The first marker of a wave finds no other like it and plays the cue; the rest find the first and
// stay silent, so a wave sounds once however many units it covers.
void WaveMarker::create(Game& game) {
  if (alone(game)) sound(game);
}

void WaveMarker::step(Game& game) {
  // Once preparation is over the markers go at once, and the waves queued in them go too.
  if (!preparing(game)) {
    game.room.destroy(*this);
  } else if (timer_ > 0) {
    if (--timer_ == 0) image_speed = 1;
  } else if (frame() == sprite->frames - 1) {
    // Markers of one wave finish in the same step and go one by one, so only the last is alone.
    // The test has to come before its own destruction, while its queue can still be read.
    if (alone(game)) start_next_wave(game);
    game.room.destroy(*this);
  }
}

std::string WaveMarker::type_name() const {
  return with_clan_word(kWaves[kind_].look->type_name, clan_);
}

void WaveMarker::describe(Fields& fields) {
  fields.add("timer", timer_);
  for (const WaveKind kind : kWaveKinds) {
    fields.add(std::string(kWaves[kind].counter_name), queue[kind]);
  }
}

bool WaveMarker::alone(const Game& game) const {
  return !game.room.all<WaveMarker>(clan_)
              .where([this](const WaveMarker& other) {
                return &other != this && other.sprite == sprite;
              })
              .any();
}

void WaveMarker::sound(Game& game) const {
  if (clan_ == Clan::kGreen) play(game, kWaves[kind_].look->cue);
}

void WaveMarker::start_next_wave(Game& game) {
  // Waiting waves start in the order of kWaveKinds, not in the order in which they were asked for.
  for (const WaveKind next : kWaveKinds) {
    if (queue[next] <= 0) continue;
    // New markers that look like this one are not alone, and keep quiet.
    if (kWaves[next].look == kWaves[kind_].look) sound(game);
    // Lowered before the new markers copy the queue: with two health waves waiting, they carry
    // one. Otherwise the same wave would start again without end.
    --queue[next];
    start_wave(game, clan_, next, queue);
    return;
  }
}

void show_wave(Game& game, Clan clan, WaveKind kind) {
  if (!game.room.all<WaveMarker>(clan).any()) {
    start_wave(game, clan, kind, {});
    return;
  }
  // Each marker gets the count, since whichever goes last must know the whole queue.
  for (WaveMarker& marker : game.room.all<WaveMarker>(clan)) ++marker.queue[kind];
}

}  // namespace oozeholm
