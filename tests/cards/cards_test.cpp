/*
 * Follows cards from the button and the carousel to their effect, and on to the icons, waves and
 * coins that show it. The player's path has three taps: the button opens the carousel, a tap on
 * the card readies it, and a tap on the player's own ground plays it. The stock in the globals is
 * shared by all these steps, and tests change it directly to see that it is read anew. Rivals, and
 * tests of the effects alone, play their cards without the carousel.
 */
#include "cards/cards.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "battlefield/spoils.h"
#include "cards/card_button.h"
#include "cards/card_play.h"
#include "cards/carousel.h"
#include "cards/wave.h"
#include "core/camera.h"
#include "support/arena.h"

namespace oozeholm {
namespace {

using Clan::kGreen, Clan::kRed, Clan::kBlue;
using enum CardKind;
using Names = std::vector<std::string>;

// The tile layer that is visible while a readied card waits for its place, and so the sign of that
// state.
constexpr int kHighlight = 999998;
/// In the view, on the attackers' ground and off it.
constexpr Point kOwnGround{900, 300};
constexpr Point kOtherGround{100, 200};

/// The player attacks red, with a slime at the front and whatever cards the test deals.
class CardTable : public Arena {
 public:
  // The cards are dealt before the controls are created, and a kind named twice in the hand is
  // held twice.
  explicit CardTable(std::initializer_list<CardKind> hand, int level = 2, Clan home = kRed)
      : Arena(home) {
    game.globals.currentlevel = level;
    prepare();
    // With this view a tap at x 900 falls on 2388 in the room, on the side of the player's slime
    // at 2688. A tap at x 100 falls on 1588, nearer to red.
    game.room.set_view({1488, 275});
    for (const CardKind kind : hand) stock().add(kind, 1);
    create_card_controls(game);
    muster(kGreen, UnitKind::kSlime, {2688, 640});
    muster(kRed, UnitKind::kSlime, {1184, 640});
    create_vs_texts(game);
    game.step(90);
  }

  CardStock& stock() { return game.globals.cards[kGreen]; }
  // Valid only while the carousel is open, since it dereferences the first card without a check.
  CarouselCard& card() { return *game.room.first<CarouselCard>(); }
  void tap_button() { game.tap(CardButton::kPlace); }
  // The right arrow comes first in the list and the left one second.
  void tap_arrow(bool right) { game.tap(*list("obj_battlecardarrow").at(right ? 0 : 1)); }
  // The first tap readies the card and the second plays it. If the card cannot be readied, the
  // second tap has no effect.
  void play_shown() {
    game.tap(card());
    game.tap(kOwnGround);
  }
  bool shows(const std::string& text) const { return std::ranges::count(game.texts(), text) > 0; }
  // Takes the last instance of the type and needs at least one to exist.
  double screen_x(std::string_view type) { return list(type).back()->x - game.room.view().x; }
};

TEST(CardButton, NeverOpensWithoutCardsOrInTheTutorial) {
  CardTable empty_handed({});
  empty_handed.tap_button();
  EXPECT_FALSE(empty_handed.game.room.exists<CarouselCard>());

  // A card is held here, so it is level 1 alone that keeps the carousel shut.
  CardTable tutorial({kMinorHealth}, 1);
  tutorial.tap_button();
  EXPECT_FALSE(tutorial.game.room.exists<CarouselCard>());
  EXPECT_EQ(tutorial.game.room.first<CardButton>()->sprite->name, "spr_battlecardoption");
}

TEST(Carousel, BrowsesTheKindsHeldAndStartsAfreshWhenReopened) {
  CardTable table({kMinorHealth, kMeleeCritical, kDefendChance});
  table.tap_button();
  EXPECT_EQ(table.card().shown(), kMinorHealth);
  // Going left from the first kind wraps round to the last.
  table.tap_arrow(false);
  EXPECT_EQ(table.card().shown(), kDefendChance);
  table.tap_arrow(false);
  EXPECT_EQ(table.card().shown(), kMeleeCritical);
  table.game.tap(table.card());
  EXPECT_TRUE(table.game.room.tiles.visible(kHighlight));
  table.game.check_scene();

  // The button closes an open carousel, and the readied card is dropped without being spent.
  table.tap_button();
  EXPECT_FALSE(table.game.room.tiles.visible(kHighlight));
  EXPECT_EQ(table.count("obj_battlecardarrow"), 0);
  table.tap_button();
  // The carousel was closed on kMeleeCritical, so the first kind shows that its place is not
  // remembered.
  EXPECT_EQ(table.card().shown(), kMinorHealth);
  EXPECT_EQ(table.stock().total, 3);
}

TEST(Carousel, OnlyATapOnThePlayersOwnGroundPlaysTheCard) {
  CardTable table({kMinorHealth, kMajorHealth});
  table.tap_button();
  // No card is readied yet, so even the right ground does nothing.
  table.game.tap(kOwnGround);
  table.game.tap(table.card());
  table.game.tap(kOtherGround);
  // A tap on the wrong ground spends nothing and leaves the card ready for another try.
  EXPECT_TRUE(table.game.room.tiles.visible(kHighlight));

  // From here the Begin button and the right arrow lie over the player's ground.
  table.game.room.set_view({1900, 275});
  Instance& begin = *table.game.room.first<Preparation>();
  // The preparation gets a mask and a fixed place on the screen so that it can be tapped as the
  // button. The tap belongs to the control and must not reach the ground beneath.
  begin.mask = Box::centred({}, {100, 60});
  table.game.room.pin(begin, {600, 176});
  table.game.tap(begin);
  // The arrow moves on to kMajorHealth and drops the highlight, so the card must be tapped again
  // before it can be played.
  table.tap_arrow(true);
  EXPECT_EQ(table.stock().total, 2);
  EXPECT_FALSE(table.game.room.tiles.visible(kHighlight));

  table.play_shown();
  EXPECT_EQ(table.stock().counts[kMajorHealth], 0);
  // The kind just used up is gone, and the carousel falls back on the one that remains. With
  // nothing to browse, the arrow takes its light sprite.
  EXPECT_EQ(table.card().shown(), kMinorHealth);
  EXPECT_EQ(table.list("obj_battlecardarrow")[0]->sprite->name, "spr_battlecardarrowlight");

  table.play_shown();
  // Playing the last card closes the carousel, and with an empty stock the button cannot open it
  // again.
  EXPECT_FALSE(table.game.room.exists<CarouselCard>());
  table.tap_button();
  EXPECT_FALSE(table.game.room.exists<CarouselCard>());
}

TEST(Carousel, AtHomeThePlayersGroundIsOnTheLeft) {
  CardTable table({kMagnet}, 2, kGreen);
  // The view starts at 764, so kOwnGround is now 1664 in the room and is refused, while
  // kOtherGround is 864, on the home side, and plays the card. The two constants swap their parts.
  table.game.room.set_view({764, 275});
  table.tap_button();
  table.play_shown();
  EXPECT_EQ(table.stock().total, 1);
  table.game.tap(kOtherGround);
  EXPECT_EQ(table.stock().total, 0);
}

TEST(Carousel, SaysWhyACardCannotBePlayed) {
  CardTable table({kMeleeCritical, kMeleeCritical, kRangedCritical});
  table.tap_button();
  table.play_shown();
  // One of the two cards is spent, so X1 is left, but the kind is already in play and cannot be
  // played again in this battle.
  EXPECT_TRUE(table.shows("Used") && table.shows("X1"));
  table.play_shown();
  table.tap_arrow(true);
  // The army is one slime without a tower, so nobody could use a card for shooters.
  EXPECT_TRUE(table.shows("N/A"));
  table.play_shown();
  EXPECT_EQ(table.stock().total, 2);
}

TEST(Carousel, APressInTheFrameInWhichTheBattleStartsDoesNothing) {
  for (const Point press : {CardButton::kPlace, Point{550, 470}, kOwnGround}) {
    CardTable table({kMinorHealth, kMajorHealth});
    table.tap_button();
    table.game.tap(table.card());
    // Clears the sounds of the taps so far, so that any heard below come from the late press.
    table.game.sounds();
    table.begin();
    // The carousel was open with a card readied when the battle began. The press must not act on
    // either, and both must be gone afterwards.
    table.game.tap(press);
    EXPECT_EQ(table.game.sounds(), Names{});
    EXPECT_EQ(table.stock().total, 2);
    EXPECT_FALSE(table.game.room.exists<BattleControl>() || table.game.room.exists<CarouselCard>());
    EXPECT_FALSE(table.game.room.tiles.visible(kHighlight));
  }
}

TEST(CardPlay, ACardThatIsNoLongerHeldIsNotPlayed) {
  CardTable table({kMinorHealth, kMajorHealth});
  table.tap_button();
  table.game.tap(table.card());
  // Takes the card away between readying and playing. The stock has to be asked again at the
  // second tap, or the count would drop to -1.
  table.stock().add(kMinorHealth, -1);
  table.game.tap(kOwnGround);
  EXPECT_EQ(table.stock().counts[kMinorHealth], 0);
  EXPECT_EQ(table.stock().total, 1);
  EXPECT_FALSE(table.game.room.exists<SlotIcon>());
}

TEST(CardPlay, HealthGoesToTheClansUnitsByTheirSize) {
  CardTable table({kMinorHealth, kMajorHealth});
  table.fortify(0, 1);
  // Each gain is the sum of the minor and the major card: 3 for an archer, 15 for a big slime and
  // 30 for a king. The red slime gets nothing from green's cards.
  const std::pair<Destructible*, double> gains[] = {
      {&table.muster(kGreen, UnitKind::kArcher, {2800, 400}), 3},
      {&table.muster(kGreen, UnitKind::kBig, {2800, 500}), 15},
      {&table.muster(kGreen, UnitKind::kKing, {2800, 700}), 30},
      {table.game.room.all<Unit>(kRed).first(), 0}};
  for (const auto& [unit, gain] : gains) unit->hp = 50;
  play_card(table.game, kGreen, kMinorHealth);
  play_card(table.game, kGreen, kMajorHealth);
  for (const auto& [unit, gain] : gains) EXPECT_EQ(unit->hp, 50 + gain);
}

// Green needs one fitting unit, but red needs numbers: 35 slimes suit first strike alone, and the
// 36th adds health, melee and defence. Towers count for the home clan only, so two of them suit
// ranged cards for neither green at red's home nor red at green's.
TEST(CardPlay, ArmiesMustSuitTheCard) {
  const struct {
    Clan clan;
    UnitKind kind;
    int count;
    Clan home;
    int towers;
    std::string_view suits;  ///< Health, first strike, melee, ranged, defend.
  } cases[] = {
      {kGreen, UnitKind::kKing, 1, kRed, 0, "H-MRD"},
      {kGreen, UnitKind::kSpear, 1, kRed, 0, "HFMRD"},
      {kGreen, UnitKind::kSlime, 1, kRed, 2, "HFM-D"},
      {kGreen, UnitKind::kSlime, 0, kGreen, 1, "---R-"},
      {kRed, UnitKind::kSlime, 35, kRed, 0, "-F---"},
      {kRed, UnitKind::kSlime, 36, kGreen, 2, "HFM-D"},
      {kRed, UnitKind::kBig, 5, kRed, 0, "H-M-D"},
      {kRed, UnitKind::kArcher, 20, kRed, 0, "-----"},
      {kRed, UnitKind::kSlinger, 21, kRed, 0, "---R-"},
      {kRed, UnitKind::kSlime, 1, kRed, 1, "---R-"},
  };
  for (const auto& each : cases) {
    Arena arena(each.home);
    arena.game.globals.watchtower = each.towers;
    arena.game.globals.battle_counts[each.clan][each.kind] = each.count;
    std::string suits = "HFMRD";
    for (std::size_t i = 0; i < suits.size(); ++i) {
      // The first two kinds are not asked about, so letter 0 stands for kCardKinds[2].
      if (!army_suits(arena.game, each.clan, kCardKinds[i + 2])) suits[i] = '-';
    }
    EXPECT_EQ(suits, each.suits) << each.count;
  }
}

TEST(RivalCards, EachKindIsPlayedAtMostOnceByEvenChanceAndInSilence) {
  constexpr int kBattles = 20;
  int played = 0;
  for (std::uint32_t seed = 0; seed < kBattles; ++seed) {
    CardTable table({});
    table.game.random.reseed(seed);
    for (const Clan clan : {kRed, kBlue}) {
      // Forty spears are numerous enough for a rival and suit melee and ranged cards alike, so
      // chance alone decides what is played.
      table.game.globals.battle_counts[clan][UnitKind::kSpear] = 40;
      for (const CardKind kind : kCardKinds) {
        if (can_hold(clan, kind)) table.game.globals.cards[clan].add(kind, 2);
      }
    }
    play_rival_cards(table.game);
    const CardStock& red = table.game.globals.cards[kRed];
    for (const CardKind kind : kCardKinds) {
      // The truth values count as 0 or 1: a kind red can hold starts at 2 and ends at 2 or 1, and
      // one it cannot hold stays at 0.
      EXPECT_EQ(red.counts[kind], 2 * can_hold(kRed, kind) - card_in_play(table.game, kRed, kind));
    }
    EXPECT_EQ(table.game.globals.cards[kBlue].total, 12) << "Blue is not on the field";
    played += 12 - red.total;
    table.game.step();
    EXPECT_EQ(table.game.sounds(), Names{});
  }
  // Six kinds at even chance make 3 a battle, or 60 in 20 battles. The margin of 18 is a little
  // over three standard deviations, and the fixed seeds make the result repeatable.
  EXPECT_NEAR(played, kBattles * 3, 18);
}

TEST(IconBar, ThePlayersCardsPushTheRivalsAlongUntilTheScreenIsFull) {
  CardTable table({kMeleeCritical});
  table.game.globals.battle_counts[kRed][UnitKind::kSlime] = 40;
  table.game.globals.cards[kRed].add(kFirstStrike, 1);
  play_card(table.game, kRed, kFirstStrike);
  play_card(table.game, kGreen, kMeleeCritical);
  table.game.room.set_view({900, 100});
  // Slots are 50 apart, with the player's icon first, then the versus text, then the rival's. Red
  // played first and is still moved to the right.
  EXPECT_EQ(table.screen_x("obj_slimestrikeicon"), 50);
  EXPECT_EQ(table.screen_x("obj_battlevstext"), 100);
  EXPECT_EQ(table.screen_x("obj_redfirststrikeicon"), 150);
  table.game.check_scene();

  table.stock().add(kMinorHealth, 30);
  for (int i = 0; i < 20; ++i) play_card(table.game, kGreen, kMinorHealth);
  // Twenty more icons at 50 each move red's from 150 to 1150. Ten more would take it to 1650, so
  // from here on the bar has to close up to stay on the screen.
  EXPECT_EQ(table.screen_x("obj_redfirststrikeicon"), 1150);
  for (int i = 0; i < 10; ++i) play_card(table.game, kGreen, kMinorHealth);
  EXPECT_LE(table.screen_x("obj_redfirststrikeicon"), 1176);
  EXPECT_LT(table.screen_x("obj_healthicon"), table.screen_x("obj_battlevstext"));
}

TEST(Waves, FollowEachOtherByKindAndSoundOnceEach) {
  CardTable table({kDefendChance, kMeleeCritical, kMinorHealth, kMajorHealth});
  table.muster(kGreen, UnitKind::kKing, {2500, 500});
  for (const CardKind kind : {kDefendChance, kMeleeCritical, kMinorHealth, kMajorHealth}) {
    play_card(table.game, kGreen, kind);
  }
  // One marker each for the slime and the king.
  EXPECT_EQ(table.count("obj_battledefendicon"), 2);
  table.game.check_scene();
  // A wave lasts 58 steps, so the next one must be absent after 57 and present after one more.
  table.game.step(57);
  EXPECT_EQ(table.count("obj_battlehealthicon"), 0);
  table.game.step();
  EXPECT_EQ(table.count("obj_battlehealthicon"), 2);
  table.game.step(3 * 58);
  EXPECT_FALSE(table.game.room.exists<WaveMarker>());
  // The critical card was played second but its wave comes last: waves queue by kind. Both health
  // cards keep a wave and a sound of their own.
  EXPECT_EQ(table.game.sounds(), (Names{"sound_increasedefenceicon", "sound_increasehealthicon",
                                        "sound_increasehealthicon", "sound_increaseattackicon"}));
}

TEST(Waves, CoverOnlyThoseWhomTheCardHelpsAndEndWithThePreparation) {
  Arena arena(kGreen);
  arena.prepare();
  arena.fortify(1, 1);
  arena.muster(kGreen, UnitKind::kSlime, {1184, 640});
  arena.muster(kGreen, UnitKind::kSpear, {1120, 640});
  arena.muster(kRed, UnitKind::kArcher, {2688, 640});
  show_wave(arena.game, kGreen, WaveKind::kFirstStrike);
  show_wave(arena.game, kGreen, WaveKind::kRangedCritical);
  EXPECT_EQ(arena.count("obj_battlefirststrikeicon"), 1);
  // Sixty steps outlast the first wave, so the second is now on show.
  arena.game.step(60);
  // Green has just two units here, so most of these ten markers stand on its tower and gate.
  EXPECT_EQ(arena.count("obj_battlecriticalicon"), 1 + 6 + 3);
  arena.begin();
  // One step after Begin is enough to clear a wave that is still running.
  arena.game.step();
  EXPECT_FALSE(arena.game.room.exists<WaveMarker>());
}

TEST(Coins, ATapTakesTheNearestUnlessTheCameraIsLocked) {
  CardTable table({});
  table.begin();
  table.game.room.create<DroppedCoin>(table.game.room.in_view({500, 300}));
  table.game.room.create<DroppedCoin>(table.game.room.in_view({510, 300}));
  // The press has to be stepped in before tap_coins() looks at it, and released before the next
  // one. The result is the whole purse, not what this press added.
  const auto press = [&](Point at) {
    table.game.pointer.report_press(at);
    table.game.step();
    tap_coins(table.game);
    table.game.pointer.report_release();
    table.game.step();
    return table.game.globals.coins[kGreen];
  };
  EXPECT_EQ(press({600, 300}), 0);
  // The press at 508 is 2 away from the coin at 510 and 8 from the one at 500, so the latter is
  // left.
  EXPECT_EQ(press({508, 300}), 1);
  EXPECT_EQ(table.screen_x("obj_slimecoin"), 500);
  lock_camera(table.game);
  // The press is right on the remaining coin, so only the lock can have kept the purse at 1.
  EXPECT_EQ(press({500, 300}), 1);
}

TEST(Coins, TheMagnetGathersEveryCoinInSilence) {
  // Level 3 is the one on which gathered coins count towards the goal, which is one coin away.
  CardTable table({kMagnet}, 3);
  table.game.globals.totalcoinsgathered = 699;
  play_card(table.game, kGreen, kMagnet);
  table.game.step();
  EXPECT_EQ(table.game.sounds(), Names{"sound_magnet"});
  table.game.room.create<DroppedCoin>({300, 200});
  table.game.room.create<DroppedCoin>({2600, 1000});
  // Five steps on, the scene is checked while the coins are still on their way.
  table.game.step(5);
  table.game.check_scene();
  table.game.step(80);
  EXPECT_TRUE(table.shows("2"));
  // Two coins were gathered, but the goal counter stops at 700. Their arrival makes no sound, as
  // the last check shows.
  EXPECT_EQ(table.game.globals.totalcoinsgathered, 700);
  EXPECT_EQ(table.game.sounds(), Names{});
}

}  // namespace
}  // namespace oozeholm
