/*
 * Keeps the bar of played cards in order, with the "VS" between the player's icons and the
 * rival's. IconBar::add gives an icon an ideal place in positionx, and lay_out turns these ideal
 * places into places on the screen. Icons and the "VS" call lay_out from their steps as well, so
 * the bar is placed again while it has slots. Because positionx keeps the unsqueezed value,
 * repeated layouts do not add up.
 */
#include "cards/icon_bar.h"

#include <algorithm>

#include "cards/sprites.h"
#include "core/art/fonts.h"
#include "core/game.h"
#include "platform/fields.h"

namespace oozeholm {
namespace {

constexpr Point kFirstSlot{50, 670};
constexpr double kSlotWidth = 50;
constexpr double kLastSlotX = kViewSize.width - kSlotWidth / 2;
/// Behind the stars that a magnet gives off, and in front of the whole field.
constexpr double kBarDepth = -8000;

constexpr Sprite spr_versus{.name = "spr_versus", .size = {52, 52}};

struct IconLook {
  std::string_view type_name;
  const Sprite* sprite;
  int frame = 0;
};

// In the order of CardKind. The magnet's name has no clan placeholder, since CoinMagnet is built
// for the green clan alone. The two health entries share a sprite and differ in frame.
constexpr PerCardKind<IconLook> kIconLooks{{
    {"obj_coinmagnet", &spr_coinmagnetstill},
    {"obj_{}healthicon", &spr_healthicon, 0},
    {"obj_{}healthicon", &spr_healthicon, 1},
    {"obj_{}firststrikeicon", &spr_firststrikeicon},
    {"obj_{}slimestrikeicon", &spr_slimestrikeicon},
    {"obj_{}arrowicon", &spr_arrowicon},
    {"obj_{}shieldicon", &spr_shieldicon},
}};

// Declared ahead because VsText::step calls it, while for_each_slot, which it uses, needs the
// whole of VsText.
void lay_out(Game& game);

class VsText final : public Instance {
 public:
  explicit VsText(Clan rival) : rival_(rival) { depth = kBarDepth; }

  void step(Game& game) override { lay_out(game); }
  void draw(const Game&, Canvas& canvas) const override {
    canvas.sprite(spr_versus, 0, position(), {.palette = palette_of(rival_)});
    canvas.text(unitcountfont, "VS", position());
  }
  std::string type_name() const override { return "obj_battlevstext"; }
  void describe(Fields& fields) override { fields.add("positionx", positionx); }

  double positionx = kFirstSlot.x;

 private:
  Clan rival_;
};

// A template, so that one generic lambda can take both slot types, each of which has its own
// positionx.
template <class Visit>
void for_each_slot(Game& game, Visit visit) {
  for (SlotIcon& icon : game.room.all<SlotIcon>()) visit(icon);
  for (VsText& text : game.room.all<VsText>()) visit(text);
}

/// Slots move closer together only when the last would leave the screen.
void lay_out(Game& game) {
  // Starting from the last slot that fits keeps the squeeze at 1 or less, and the divisor above
  // zero on an empty bar. If the last icon stood twice as far from the first slot as the screen
  // allows, the squeeze would be 0.5 and icons would stand 25 pixels apart instead of 50.
  double last = kLastSlotX;
  for_each_slot(game, [&](const auto& slot) { last = std::max(last, slot.positionx); });
  const double squeeze = (kLastSlotX - kFirstSlot.x) / (last - kFirstSlot.x);
  for_each_slot(game, [&](auto& slot) {
    game.room.pin(slot, kFirstSlot + Point{(slot.positionx - kFirstSlot.x) * squeeze, 0});
  });
}

}  // namespace

SlotIcon::SlotIcon(Clan clan, CardKind kind) : PlayedCard(clan, kind) {
  sprite = kIconLooks[kind].sprite;
  palette = palette_of(clan);
  image_index = kIconLooks[kind].frame;
  // Stops the animation, since the frame tells one card kind from another.
  image_speed = 0;
  depth = kBarDepth;
}

void SlotIcon::step(Game& game) { lay_out(game); }

std::string SlotIcon::type_name() const {
  return with_clan_word(kIconLooks[kind()].type_name, clan());
}

void SlotIcon::describe(Fields& fields) { fields.add("positionx", positionx); }

void IconBar::describe(Fields& fields) {
  for (const Clan clan : kClans) {
    if (clan != Clan::kGrey) fields.add(with_clan_word("{}battleicons", clan), next_slot_[clan]);
  }
}

void IconBar::add(Game& game, SlotIcon& icon) {
  // After two cards of the player's, at 50 and 100, the "VS" is at 150 and a rival's counter has
  // gone from 1 to 3, so its first icon lands at 200.
  icon.positionx = kFirstSlot.x + kSlotWidth * next_slot_[icon.clan()]++;
  if (icon.clan() == Clan::kGreen) {
    for (const Clan rival : kRivalClans) {
      // Counters move for all rivals, even those with no icon yet, so that their later icons also
      // clear the player's side.
      ++next_slot_[rival];
      for (SlotIcon& theirs : game.room.all<SlotIcon>(rival)) theirs.positionx += kSlotWidth;
    }
    for (VsText& text : game.room.all<VsText>()) text.positionx += kSlotWidth;
  }
  lay_out(game);
}

// The text starts at the first slot and is pushed along only by later calls of IconBar::add, so it
// must be there before the player's first card is added.
void add_vs_text(Game& game, Clan rival) { game.room.create_in_view<VsText>(kFirstSlot, rival); }

}  // namespace oozeholm
