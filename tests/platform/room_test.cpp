/*
 * Runs a whole TestGame frame by frame and reads what happened from a log. Probes write each
 * handler call into RoomTest's log and then run the hook that the test set for it, so a test can
 * destroy, create, arm or change rooms in the middle of a phase. next_frame empties the log, steps
 * the game once and returns the lines. The later tests leave the log and check positions, motion
 * and pointer input.
 */
#include <gmock/gmock.h>

#include "platform/motion.h"
#include "support/test_game.h"

namespace oozeholm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

constexpr Sprite spr_probe{.name = "spr_probe", .size = {20, 20}, .frames = 4};

class Thing : public Instance {
 public:
  Thing() { sprite = &spr_probe; }
  std::string type_name() const override { return "obj_thing"; }
};

/// Logs its handlers, and does in them what a test tells it to.
class Probe final : public Thing {
 public:
  Probe(Log& log, std::string name, int group = kNoGroup) : log_(log), name_(std::move(name)) {
    join_group(group);
    // Animation stands still unless a test starts it, so animation_end does not turn up in the
    // other logs.
    image_speed = 0;
  }

  void create(Game&) override { note("create"); }
  void timer(Game&, int which) override { note("timer" + std::to_string(which)); }
  void step(Game&) override { note("step"); }
  void end_step(Game&) override { note("end_step"); }
  void animation_end(Game&) override { note("animation_end"); }
  void destroy(Game&) override { note("destroy"); }
  void draw(const Game&, Canvas& canvas) const override { write(canvas, name_); }
  void draw_end(const Game&, Canvas& canvas) const override { write(canvas, name_ + " end"); }

  std::map<std::string, std::function<void()>> on;

 private:
  void note(const std::string& handler) {
    // The line goes in before the hook runs, so whatever the hook sets off is logged after its
    // cause.
    log_.push_back(name_ + " " + handler);
    if (on.contains(handler)) on[handler]();
  }
  void write(Canvas& canvas, std::string text) const { canvas.text({}, std::move(text), {}); }

  Log& log_;
  std::string name_;
};

class RoomTest : public testing::Test {
 protected:
  Probe& make(std::string name, int group = Instance::kNoGroup) {
    return room.create<Probe>({}, log, std::move(name), group);
  }

  /// What the next frame logs, with this word in it.
  Log next_frame(std::string_view word = "") {
    log.clear();
    game.step();
    // The word may stand anywhere in a line: "step" keeps end_step lines too, and the empty word
    // drops nothing.
    std::erase_if(log, [&](const std::string& line) { return line.find(word) == line.npos; });
    return log;
  }

  TempDir files;
  TestGame game{files, empty_room};
  Room& room = game.room;
  Log log;
};

TEST_F(RoomTest, AFrameRunsItsPhasesInOrder) {
  Probe& a = make("a");
  Probe& b = make("b");
  // Armed as 3 then 0, yet they fire as 0 then 3: the order goes by instance, then by timer
  // number.
  b.arm(3, 1);
  b.arm(0, 1);
  a.arm(5, 1);
  a.speed = 2;
  // 3 + 1.5 passes the sprite's 4 frames, which ends the animation and leaves 4.5 - 4 = 0.5.
  a.image_index = 3;
  a.image_speed = 1.5;
  a.on["step"] = [&] { EXPECT_EQ(a.x, 0); };
  a.on["end_step"] = [&] { EXPECT_EQ(a.x, 2); };

  EXPECT_THAT(next_frame(), ElementsAre("a timer5", "b timer0", "b timer3", "a step", "b step",
                                        "a end_step", "b end_step", "a animation_end"));
  EXPECT_EQ(a.image_index, 0.5);
}

TEST_F(RoomTest, ATimerArmedByATimerLosesNoFrame) {
  Probe& a = make("a");
  Probe& b = make("b");
  a.arm(0, 2);
  a.on["timer0"] = [&] {
    // Both are set while the timer phase is still running, and neither may count that frame: they
    // fire in the next one.
    a.arm(1, 1);
    b.arm(0, 1);
  };
  EXPECT_THAT(next_frame("timer"), IsEmpty());
  EXPECT_THAT(next_frame("timer"), ElementsAre("a timer0"));
  EXPECT_THAT(next_frame("timer"), ElementsAre("a timer1", "b timer0"));
  EXPECT_THAT(next_frame("timer"), IsEmpty());
}

TEST_F(RoomTest, PlacedInstancesAllExistBeforeTheFirstOfThemIsCreated) {
  room.place<Probe>({}, log, "a").on["create"] = [&] { EXPECT_EQ(room.all<Probe>().count(), 2); };
  // Placement code belongs to the instance placed last, here a, and runs between its create and
  // b's.
  room.set_placement_code([&] { log.push_back("a placement"); });
  room.place<Probe>({}, log, "b");
  room.start();
  EXPECT_THAT(log, ElementsAre("a create", "a placement", "b create"));
}

TEST_F(RoomTest, APhaseSurvivesCreationAndDestruction) {
  Probe& a = make("a");
  Probe& b = make("b");
  const Handle<Probe> handle(b);
  a.on["step"] = [&] {
    // The hook lives inside a and goes on after this call, so a's memory has to outlast its own
    // step.
    room.destroy(a);
    room.destroy(b);
    room.destroy(b);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(room.exists<Probe>());
    make("c");
    // Two hundred more come and go while the step phase is under way. c first steps in the next
    // frame but has its end_step in this one.
    for (int i = 0; i < 200; ++i) room.destroy(room.create<Thing>({}));
  };
  EXPECT_THAT(next_frame(),
              ElementsAre("a step", "a destroy", "b destroy", "c create", "c end_step"));
  EXPECT_THAT(next_frame("step"), ElementsAre("c step", "c end_step"));
  EXPECT_EQ(handle.id(), 0);
  EXPECT_EQ(room.all<Thing>().count(), 1);
}

TEST_F(RoomTest, QueriesKnowSubclassesAndGroupsAndPreferTheEarliest) {
  Thing& plain = room.create<Thing>({10, 0});
  EXPECT_EQ(room.all<Thing>(1).count(), 0);
  Probe& first = make("first", 1);
  make("other", 2).x = 50;
  make("second", 1);

  EXPECT_EQ(room.all<Thing>().count(), 4);
  EXPECT_EQ(room.all<Thing>(1).count(), 2);
  // Both plain at 10 and first at 0 are 5 away, and the one created earlier wins the tie.
  EXPECT_EQ(room.all<Thing>().nearest({5, 0}), &plain);
  EXPECT_EQ(room.all<Probe>().nearest({5, 0}), &first);
  EXPECT_EQ(room.all<Thing>().touching(plain), &first);
  EXPECT_EQ(room.all<Thing>(2).touching(plain), nullptr);
}

TEST_F(RoomTest, InvisibleInstancesRunAndInactiveOnesWait) {
  make("unseen").visible = false;
  Probe& asleep = make("asleep");
  asleep.arm(0, 1);
  // An inactive instance keeps its timer where it is, so the one frame left runs out after it
  // wakes.
  room.set_active(asleep, false);
  EXPECT_THAT(next_frame(), ElementsAre("unseen step", "unseen end_step"));
  EXPECT_THAT(game.texts(), IsEmpty());
  EXPECT_EQ(room.all<Probe>().count(), 1);

  room.set_active(asleep, true);
  EXPECT_THAT(next_frame("timer"), ElementsAre("asleep timer0"));
}

TEST_F(RoomTest, DrawsFromBackToFrontWithTilesInBetween) {
  make("near").depth = -5;
  make("far").depth = 5;
  // Depth 0 lies between far at 5 and near at -5, while the hidden layer at 1 adds nothing.
  room.tiles.add(0, {&spr_probe});
  room.tiles.add(1, {&spr_probe});
  room.tiles.set_visible(1, false);
  EXPECT_THAT(game.texts(), ElementsAre("far", "near", "far end", "near end"));
  const DrawList picture = game.draw();
  ASSERT_EQ(picture.size(), 6U);
  EXPECT_TRUE(std::holds_alternative<SpriteDrawing>(picture[2]));
}

TEST_F(RoomTest, APersistentRoomFreezesAtOnceAndResumes) {
  room.persistent = true;
  Probe& a = make("a");
  make("b").arm(0, 1);
  a.arm(0, 1);
  // b's timer is due in this very frame but must not run: it waits with the room and fires after
  // the return.
  a.on["timer0"] = [&] { game.go_to(RoomId::rm_slimehome); };
  EXPECT_THAT(next_frame(), ElementsAre("a timer0"));
  EXPECT_THAT(next_frame(), IsEmpty());

  game.go_to(RoomId::rm_mainmenu);
  game.step();
  EXPECT_THAT(next_frame("timer"), ElementsAre("b timer0"));

  game.enter_afresh(RoomId::rm_slimehome);
  game.discard_waiting_rooms();
  game.go_to(RoomId::rm_mainmenu);
  game.step();
  EXPECT_FALSE(room.exists<Probe>());
}

TEST_F(RoomTest, MotionAlongAnAxisKeepsTheOtherCoordinateExact) {
  for (const double direction : {0, 90, 180, 270, -90, 450}) {
    Thing& thing = room.create<Thing>({0.1, 0.3});
    thing.set_direction(direction);
    thing.speed = 5.2;
    game.step(50);
    // 50 frames of 5.2 make 260. A sine or cosine a hair off zero would show up here as drift in
    // the coordinate that should rest.
    EXPECT_TRUE(thing.x == 0.1 || thing.y == 0.3) << direction;
    EXPECT_NEAR(distance({0.1, 0.3}, thing.position()), 260, 1e-9);
  }
  // Adding 360 to so small a negative number rounds to exactly 360, which is outside the range.
  EXPECT_LT(normalised(-1e-20), 360);
}

TEST_F(RoomTest, PullBendsTheFlight) {
  Thing& thing = room.create<Thing>({});
  thing.speed = 3;
  thing.pull = {0, 1};
  game.step(4);
  EXPECT_NEAR(thing.x, 12, 1e-9);
  // Pull changes the speed before the move, so the first frame already falls by 1.
  EXPECT_NEAR(thing.y, 1 + 2 + 3 + 4, 1e-9);
}

TEST_F(RoomTest, SteppingAroundAWallNeverEntersItOrTurnsSharply) {
  // Three squares of 20 side by side form one wall with no gap, so the mover has to go around it.
  for (const double y : {-20, 0, 20}) room.create<Thing>({100, y});
  Thing& mover = room.create<Thing>({});
  const Point goal{200, 0};
  for (int i = 0; i < 150 && mover.position() != goal; ++i) {
    const Point before = mover.position();
    const double facing = mover.direction();
    step_around(mover, goal, 5, room.all<Thing>());
    ASSERT_LE(distance(before, mover.position()), 5 + 1e-9);
    ASSERT_LE(std::abs(turn_between(facing, mover.direction())), 30 + 1e-9);
    ASSERT_EQ(room.all<Thing>().touching(mover), nullptr);
  }
  EXPECT_EQ(mover.position(), goal);
}

TEST_F(RoomTest, AMoverWalksOutOfWhatWasCreatedOnIt) {
  Thing& mover = room.create<Thing>({});
  room.create<Thing>({2, 0});
  step_around(mover, {100, 0}, 5, room.all<Thing>());
  EXPECT_EQ(mover.position(), (Point{5, 0}));
}

TEST_F(RoomTest, QuickTapsAllArrive) {
  for (const double x : {10, 20}) {
    game.pointer.report_press({x, 0});
    game.pointer.report_release();
  }
  // The taps are reported before the view moves but placed by the view of the frame that hands
  // them out: 10 becomes 110.
  room.set_view({100, 0});
  for (const double x : {110, 120}) {
    game.step();
    EXPECT_EQ(game.press(), (Point{x, 0}));
    EXPECT_EQ(game.release(), (Point{x, 0}));
  }
  game.step();
  EXPECT_FALSE(game.press() || game.release() || game.pointer.held());
}

}  // namespace
}  // namespace oozeholm
