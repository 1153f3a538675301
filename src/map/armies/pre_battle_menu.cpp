/*
 * Shows the player a meeting and turns the answer into a battle or a withdrawal. Opening the panel
 * pauses the map and clears the selection; the panel then locks the camera on the spot, adds its
 * buttons and sounds the alarm. Fight starts the curtain and a timer that enters the battle, while
 * Withdraw sends the attacker off and destroys the panel, which releases the camera. The drawing
 * works from the forces recorded in the meeting, with the player's always on the left.
 */
#include "map/armies/pre_battle_menu.h"

#include "core/art/fonts.h"
#include "core/game.h"
#include "core/sounds.h"
#include "frontend/curtain.h"
#include "map/armies/hand_over.h"
#include "map/controller/map_camera.h"
#include "map/controller/selection.h"
#include "map/hud/map_buttons.h"
#include "map/menus/icons.h"
#include "map/menus/wide_button.h"
#include "map/sprites.h"
#include "platform/fields.h"

namespace oozeholm {
namespace {

constexpr Sprite spr_prebattlemenu{.name = "spr_prebattlemenu", .size = {740, 400}};
/// Takes the clan's palette.
constexpr Sprite spr_forcecard{.name = "spr_forcecard", .size = {324, 186}};
constexpr Sprite spr_oddsframe{.name = "spr_oddsframe", .size = {676, 28}};

constexpr Cue kAlarm{sound_beginbattlehorn, 90, 0.3};
constexpr double kDepth = -12000;

// In the view.
constexpr Point kPlace{600, 494};
// The panel is 400 high and centred at 494, so its top edge is at 294 and the meeting place stays
// visible above it.
constexpr Point kSpotInView{600, 190};

// From the panel's centre.
constexpr Point kTitle{0, -173};
// Cards 324 wide at 176 to either side reach from 14 to 338 pixels off the centre, which leaves a
// gap of 28 between them.
constexpr Point kOurCard{-176, -46};
constexpr Point kTheirCard{176, -46};
// Smaller than the frame drawn over it by 6 pixels at each end and 5 above and below.
constexpr Box kOddsBar = Box::centred({0, 68}, {664, 18});
constexpr Point kVerdict{0, 98};
constexpr Point kButtons{0, 148};
constexpr Point kButtonSpread{130, 0};

// From a card's centre.
constexpr Point kCardHeading{0, -76};
constexpr double kCardMiddle = 7;
constexpr Size kEntrySize{60, 72};
constexpr Size kEntryIconSize{52, 48};
constexpr Point kEntryCount{0, 33};
constexpr std::size_t kEntriesPerRow = 5;
/// So few entries are shown so much larger.
constexpr std::size_t kFewEntries = 4;
// Four entries then take 4 * 60 * 1.28 = 307.2 pixels, which still fits the card's 324. Five would
// need 384.
constexpr double kFewEntriesScale = 1.28;

struct Entry {
  Icon icon;
  int count;
};

// Lists units first and defences after them, and drops whatever the force lacks, so the card
// closes up around what is there.
std::vector<Entry> entries_of(const Force& force) {
  std::vector<Entry> entries;
  for (const UnitKind kind : kUnitKinds) entries.push_back({icon_of(kind), force.units[kind]});
  entries.push_back({icon_of(spr_watchtower), force.defences.watchtower});
  entries.push_back({icon_of(spr_gatewall), force.defences.gatewall ? 1 : 0});
  std::erase_if(entries, [](const Entry& entry) { return entry.count <= 0; });
  return entries;
}

/// How far the one at `index` of `count` lies from their middle, in places.
double from_middle(std::size_t index, std::size_t count) {
  // Of four, the first lies at -1.5 and the last at 1.5; a single one lies at 0.
  return static_cast<double>(index) - (static_cast<double>(count) - 1) / 2;
}

void draw_force(Canvas& canvas, const Force& force, Point card) {
  const Style look{.palette = palette_of(force.clan)};
  canvas.sprite(spr_forcecard, 0, card, look);
  canvas.text(unitcountfont,
              force.clan == Clan::kGreen ? "Our side" : with_clan_name("The {} clan", force.clan),
              card + kCardHeading);

  const std::vector<Entry> entries = entries_of(force);
  // Rounds up: seven entries give 11 / 5 = 2 rows. An empty force gives none, and the loop does
  // not run.
  const std::size_t rows = (entries.size() + kEntriesPerRow - 1) / kEntriesPerRow;
  const double scale = entries.size() <= kFewEntries ? kFewEntriesScale : 1;
  const Size icon_size{kEntryIconSize.width * scale, kEntryIconSize.height * scale};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::size_t row = i / kEntriesPerRow;
    // The last row may be shorter and is centred by its own length: of seven entries it holds two,
    // at -0.5 and 0.5.
    const std::size_t columns = std::min(kEntriesPerRow, entries.size() - row * kEntriesPerRow);
    // The row offset needs no scale, since enlarged entries always fit in one row.
    const Point at =
        card + Point{from_middle(i % kEntriesPerRow, columns) * kEntrySize.width * scale,
                     kCardMiddle + from_middle(row, rows) * kEntrySize.height};
    entries[i].icon.draw(canvas, Box::centred(at, icon_size), look);
    canvas.text(unitcountfont, std::to_string(entries[i].count), at + kEntryCount * scale);
  }
}

void draw_odds(Canvas& canvas, const Box& bar, double our_share, Clan enemy) {
  canvas.fill(bar, palette_of(enemy)->mid);
  canvas.fill({bar.left, bar.top, bar.left + bar.width() * our_share, bar.bottom},
              palette_of(Clan::kGreen)->light);
  canvas.sprite(spr_oddsframe, 0, bar.centre());
  icon_of(spr_swordsglyph)
      .draw(canvas, Box::centred({bar.left + bar.width() * our_share, bar.centre().y}, {36, 36}));
}

std::string verdict(const Force& ours, double our_share) {
  // Both limits are exclusive: exactly 0.58 is still close, and exactly 0.45 is already against
  // us. Even forces, at 0.5, are close.
  const std::string odds = our_share > 0.58   ? "The odds are with us."
                           : our_share > 0.45 ? "It will be close."
                                              : "The odds are against us.";
  const bool king = ours.units[UnitKind::kKing] > 0;
  return king ? odds + " If our king falls, the island is lost!" : odds;
}

std::string title_of(const Meeting& meeting) {
  // Camps belong to grey, so a place that a rival attacks here is one of the player's towns.
  if (meeting.attacking.clan != Clan::kGreen) {
    return with_clan_name(meeting.place ? "The {} clan attacks our town!" : "The {} clan attacks!",
                          meeting.attacking.clan);
  }
  const char* foe = !meeting.place ? "army?" : meeting.place->town() ? "town?" : "camp?";
  return with_clan_name("Attack the {} ", meeting.defending.clan) + foe;
}

}  // namespace

// Keeps its own constant copy, so the forces shown are those that are handed to the battle.
PreBattleMenu::PreBattleMenu(const Meeting& met) : meeting(met) {
  sprite = &spr_prebattlemenu;
  depth = kDepth;
}

void PreBattleMenu::create(Game& game) {
  // A camera centred on this point shows the spot at `kSpotInView`, because the difference from
  // the view's centre is added beforehand.
  lock_ = lock_camera_on(game, meeting.spot + kViewCentre - kSpotInView);
  add_buttons(game);
  play(game, kAlarm);
}

void PreBattleMenu::add_buttons(Game& game) {
  const bool may_withdraw = meeting.attacking.clan == Clan::kGreen;
  // A lone Fight button sits in the middle. Only an attacker may withdraw, so a defending player
  // has no other choice.
  const Point spread = may_withdraw ? kButtonSpread : Point{};
  game.room.create_in_view<WideButton>(kPlace + kButtons + spread, *this, "obj_prebattlefight",
                                       WideButton::Face::kFight, "Fight",
                                       [this](Game& running) { fight(running); });
  if (!may_withdraw) return;
  game.room.create_in_view<WideButton>(kPlace + kButtons - spread, *this, "obj_prebattlewithdraw",
                                       WideButton::Face::kWithdraw, "Withdraw",
                                       [this](Game& running) {
                                         // The meeting belongs to the panel, so it must be used
                                         // before the panel is destroyed.
                                         withdraw(running, meeting);
                                         running.room.destroy(*this);
                                       });
}

void PreBattleMenu::fight(Game& game) {
  start_leaving_for_battle(game);
  // Entering waits for as many frames as the curtain takes.
  arm(kEnterBattle, kCurtainFrames);
}

void PreBattleMenu::timer(Game& game, int which) {
  if (which == kEnterBattle) enter_battle(game, meeting);
}

void PreBattleMenu::destroy(Game& game) {
  if (lock_) game.room.destroy(*lock_);
}

void PreBattleMenu::draw_end(const Game& game, Canvas& canvas) const {
  const Force& ours = meeting.force_of(Clan::kGreen);
  const Force& theirs = meeting.force_against(Clan::kGreen);
  // The tutorial's fortress is flimsy, and the army that storms it is protected.
  const bool tutorial = game.globals.currentlevel == kTutorialLevel;
  // With 30 against 20 and one tower worth 16, our share is 30 / 66, about 0.45. In the tutorial
  // the tower is left out and the share is 30 / 50 = 0.6.
  const double against = tutorial ? strength(theirs.units) : strength(theirs);
  const double our_share = strength(ours) / (strength(ours) + against);

  draw_self(canvas);
  canvas.text(mainmenufontverysmall, title_of(meeting), position() + kTitle);
  draw_force(canvas, ours, position() + kOurCard);
  draw_force(canvas, theirs, position() + kTheirCard);
  draw_odds(canvas, kOddsBar.moved(position()), our_share, theirs.clan);
  canvas.text(speechfontsmall, verdict(ours, our_share), position() + kVerdict);
}

void PreBattleMenu::describe(Fields& fields) {
  fields.show("attacker", meeting.attacker);
  fields.show("defender", meeting.defender);
}

void open_pre_battle_menu(Game& game, const Meeting& meeting) {
  pause_map(game);
  deselect_all(game);
  game.room.create_in_view<PreBattleMenu>(kPlace, meeting);
}

}  // namespace oozeholm
