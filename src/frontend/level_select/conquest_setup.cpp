/*
 * Lays out the Conquest page and draws its two rows of choosers and its Begin button. Tapping a
 * chooser gives a value that LevelSelect stores, with 0 for no choice. The Begin button keeps no
 * copy: it asks the room's LevelSelect whether both choices are made, and at the second tap copies
 * them into the globals that describe the coming island. A LevelSelect must therefore be in the
 * room whenever that button is drawn or tapped.
 */
#include "frontend/level_select/conquest_setup.h"

#include "core/art/fonts.h"
#include "core/files.h"
#include "core/game.h"
#include "core/levels.h"
#include "frontend/level_select/level_select.h"
#include "frontend/menu_music.h"
#include "platform/fields.h"

namespace oozeholm {
namespace {

// The three looks share one strip of art and differ in the frame at which they start.
constexpr Sprite chooser_look(std::string_view name, int frame) {
  return {.name = name, .art = "spr_main_menu_chooser", .size = {168, 116}, .first_frame = frame};
}
constexpr Sprite spr_main_menu_chooselevelpurple =
    chooser_look("spr_main_menu_chooselevelpurple", 0);
constexpr Sprite spr_main_menu_confirmchoice = chooser_look("spr_main_menu_confirmchoice", 1);
constexpr Sprite spr_main_menu_confirmchoicewithtick =
    chooser_look("spr_main_menu_confirmchoicewithtick", 2);

constexpr Sprite spr_main_menu_randomlevelarrow{
    .name = "spr_main_menu_randomlevelarrow", .size = {64, 52}, .frames = 2};
constexpr Sprite spr_main_menu_king{
    .name = "spr_main_menu_{}king", .art = "spr_main_menu_king", .size = {44, 48}};

constexpr Sprite island_picture(std::string_view name, int frame) {
  return {.name = name, .art = "spr_main_menu_island", .size = {128, 64}, .first_frame = frame};
}

struct IslandSize {
  const char* label;
  Sprite picture;
};

constexpr FullArray<IslandSize, kIslandSizes> kSizes{
    {{"Tiny", island_picture("spr_main_menu_island1", 0)},
     {"Small", island_picture("spr_main_menu_island2", 1)},
     {"Medium", island_picture("spr_main_menu_island3", 2)},
     {"Large", island_picture("spr_main_menu_island4", 3)}}};

struct RivalCount {
  const char* label;
  double player_x;  ///< Of the player's head, from the button's centre.
};

// Row 0 stands for one rival, so ClanChooser looks up value - 1. The player's head moves right as
// rivals are added, which keeps the group roughly centred.
constexpr FullArray<RivalCount, kRivalClans.size()> kRivalCounts{
    {{"1 Clan", 20}, {"2 Clans", 36}, {"3 Clans", 52}}};
constexpr double kGapToFirstRival = 40;
constexpr double kRivalSpacing = 32;

// On the page.
constexpr double kChooserSpacing = 184;
constexpr double kClansY = 264;
constexpr double kSizesY = 436;
constexpr double kHeadingRise = 82;
constexpr double kBeginY = 600;
constexpr Point kLabelOffset{0, 28};

/// Tells the Begin button from the six campaign levels.
constexpr int kBeginButtonLevel = 100;

template <class Kind>
void place_row(Room& room, Point centre, int count) {
  for (int value = 1; value <= count; ++value) {
    // Centres the row on the given point: three buttons stand at -184, 0 and 184, four at -276,
    // -92, 92 and 276. Values start at 1 because 0 means that nothing is chosen.
    room.place<Kind>(centre + Point{(value - (count + 1) / 2.0) * kChooserSpacing, 0}, value);
  }
}

}  // namespace

void place_conquest_setup(Room& room, Point page) {
  place_row<ClanChooser>(room, page + Point{kViewCentre.x, kClansY},
                         std::size(kRivalCounts.values));
  place_row<SizeChooser>(room, page + Point{kViewCentre.x, kSizesY}, std::size(kSizes.values));
  room.place<ConquestBeginButton>(page + Point{kViewCentre.x, kBeginY});
}

void draw_conquest_headings(Canvas& canvas, Point page) {
  canvas.text(mainmenufontverysmall, "Choose your rivals",
              page + Point{kViewCentre.x, kClansY - kHeadingRise});
  canvas.text(mainmenufontverysmall, "Choose an island",
              page + Point{kViewCentre.x, kSizesY - kHeadingRise});
}

Chooser::Chooser(int stands_for) : value(stands_for) {
  set_chosen(false);
  settle();
}

// The flag and the sprite change together here. Chooser::tap() clears the whole group through this
// before it marks the tapped one, so it has to read the old flag first.
void Chooser::set_chosen(bool chosen) {
  confirm = chosen;
  sprite = chosen ? &spr_main_menu_confirmchoice : &spr_main_menu_chooselevelpurple;
}

void Chooser::draw_with_label(Canvas& canvas, const char* label) const {
  draw_self(canvas);
  canvas.text(mainmenufontverysmall, label, position() + kLabelOffset);
}

void ClanChooser::draw(const Game&, Canvas& canvas) const {
  const RivalCount& row = kRivalCounts.values.at(static_cast<std::size_t>(value - 1));
  draw_with_label(canvas, row.label);
  const Point player{x + row.player_x, y - 8};
  // Goes from the farthest rival to the nearest. Heads are 44 wide but 32 apart, so each nearer
  // one overlaps its neighbour. For two rivals the player stands at 36 and they stand at -36 and
  // -4.
  for (int rival = value - 1; rival >= 0; --rival) {
    canvas.sprite(spr_main_menu_king, 0,
                  player - Point{kGapToFirstRival + rival * kRivalSpacing, 0},
                  {.palette = palette_of(kRivalClans[static_cast<std::size_t>(rival)])});
  }
  // Drawn last, over the nearest rival, and mirrored so that it looks the opposite way from the
  // rivals.
  canvas.sprite(spr_main_menu_king, 0, player, {.xscale = -1});
}

void ClanChooser::describe(Fields& fields) {
  fields.show("enemynumber", value);
  fields.show("confirm", confirm);
}

void SizeChooser::draw(const Game&, Canvas& canvas) const {
  const IslandSize& size = kSizes.values.at(static_cast<std::size_t>(value - 1));
  draw_with_label(canvas, size.label);
  canvas.sprite(size.picture, 0, {x, y - 20});
}

void SizeChooser::describe(Fields& fields) {
  fields.show("worldsize", value);
  fields.show("confirm", confirm);
}

ConquestBeginButton::ConquestBeginButton()
    : StartButton(spr_main_menu_chooselevelpurple, spr_main_menu_confirmchoicewithtick) {}

void ConquestBeginButton::draw(const Game& game, Canvas& canvas) const {
  draw_self(canvas);
  // An armed button shows its ticked sprite alone, without arrow or label.
  if (confirm) return;
  const bool ready = available(game);
  canvas.sprite(spr_main_menu_randomlevelarrow, ready ? 0 : 1, {x, y - 16});
  canvas.text(mainmenufontverysmall, "Begin!", position() + kLabelOffset,
              {.alpha = ready ? 1 : 0.5});
}

void ConquestBeginButton::describe(Fields& fields) {
  StartButton::describe(fields);
  fields.show("level", kBeginButtonLevel);
}

bool ConquestBeginButton::available(const Game& game) const {
  return game.room.first<LevelSelect>()->conquest_ready();
}

// Runs at the second tap, after available() has confirmed that neither choice is 0. The choices
// are copied now, while enter() follows only when the curtain time is over.
void ConquestBeginButton::clear_the_way(Game& game) {
  game.storage.discard(kConquestWorldFile);
  game.storage.discard(kConquestSettingsFile);
  const LevelSelect& choices = *game.room.first<LevelSelect>();
  game.globals.islandsize = choices.randomworldsize;
  // The player's own clan counts too, so two rivals make three factions.
  game.globals.totalfactions = choices.randomenemynumber + 1;
}

void ConquestBeginButton::enter(Game& game) {
  game.seed_from_clock();
  enter_island(game, kConquestLevel);
}

}  // namespace oozeholm
