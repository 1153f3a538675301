/*
 * Shows a gate's fall with a heap of ruins, a toppling door, two crashes and clouds of dust.
 * leave_gate_ruins creates both ruins and raises the first dust at once, and timers armed on
 * creation bring the second cloud and the door's landing. Both ruins then stop their animation and
 * stay as they lie.
 */
#include "fortifications/ruins.h"

#include "battlefield/field_object.h"
#include "core/game.h"
#include "core/sounds.h"
#include "fortifications/dust.h"
#include "fortifications/sprites.h"

namespace oozeholm {
namespace {

constexpr Cue kWallCrash{sound_gatewallcrash, 60, 0.17};
constexpr Cue kDoorCrash{sound_wallgatedoorcrash, 60, 0.25};

constexpr int kSecondCloudFrames = 3;
constexpr int kFirstCloudPuffs = 20;
constexpr int kSecondCloudPuffs = 40;

/// From the gate.
constexpr Box kCloudArea{-80, -260, 30, 200};
constexpr Point kWallPuffs[] = {
    {-80, 0},    {-80, 10},   {-80, 20},  {-80, 30},   {-80, 40},  {-80, -10}, {-80, -20},
    {0, -25},    {-5, -40},   {-70, -90}, {30, -75},   {25, -180}, {0, -75},   {-15, -120},
    {-45, -150}, {-75, -165}, {0, -200},  {-35, -185}, {20, -220}, {35, -195}, {-10, -260},
    {-55, -255}, {-75, -240}, {30, -255}, {20, -235},  {-70, 60},  {30, 45},   {25, 150},
    {0, 45},     {-15, 90},   {-45, 120}, {-75, 135},  {0, 170},   {-35, 155}, {20, 170},
    {35, 165},   {-10, 200},  {-55, 205}, {-75, 190},  {30, 205},  {20, 185},  {10, 15}};

/// From the door's hinges, around its rim.
constexpr Point kDoorPuffs[] = {{-70, 55},   {-85, 55},  {-100, 55},  {-115, 45},  {-135, 35},
                                {-140, 20},  {-140, 0},  {-140, -20}, {-125, -30}, {-115, -35},
                                {-100, -40}, {-85, -40}, {-70, -40}};

/// Topples inward, and is walked over from then on.
class DoorRuin final : public FieldObject {
 public:
  enum Timer { kLanding = 0 };

  void create(Game&) override {
    sprite = &spr_gatewalldoordeath;
    depth = kDoorRuinDepth;
    arm(kLanding, kDoorFallFrames);
  }

  void timer(Game& game, int which) override {
    if (which != kLanding) return;
    // Holds the door flat. Its sprite has kDoorFallFrames + 1 = 11 frames, and the timer is set to
    // the number of the last one, 10.
    image_speed = 0;
    play(game, kDoorCrash);
    raise_dust(game, position(), kDoorPuffs);
  }

  std::string type_name() const override { return "obj_gatewalldoordeath"; }
};

}  // namespace

GateRuin::GateRuin(Clan clan) : Masonry(kForeground) {
  sprite = &spr_gatewalldeath;
  palette = palette_of(clan);
}

void GateRuin::create(Game& game) {
  depth = -y;
  // The second cloud comes three frames after the first, over the same area and with twice the
  // puffs.
  arm(kSecondCloud, kSecondCloudFrames);
  play(game, kWallCrash);
}

void GateRuin::timer(Game& game, int which) {
  if (which != kSecondCloud) return;
  // The ruin stands 252 below the gate, so that offset is taken off again to lay the cloud around
  // the gate.
  scatter_dust(game, kCloudArea.moved(position() - kGateRuinPlace), kSecondCloudPuffs);
}

void GateRuin::animation_end(Game&) {
  // Frame 35 of 36 is kept, where paint_gate_ruin shows the rubble at full strength and no more
  // debris.
  image_index = sprite->frames - 1;
  image_speed = 0;
}

void leave_gate_ruins(Game& game, Point gate, Clan clan) {
  game.room.create<GateRuin>(gate + kGateRuinPlace, clan);
  game.room.create<DoorRuin>(gate + kDoorRuinPlace);
  raise_dust(game, gate, kWallPuffs);
  scatter_dust(game, kCloudArea.moved(gate), kFirstCloudPuffs);
}

}  // namespace oozeholm
