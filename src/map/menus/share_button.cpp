#include "map/menus/share_button.h"

#include "core/art/fonts.h"
#include "core/game.h"
#include "core/sounds.h"
#include "map/sprites.h"
#include "towns/orders.h"
#include "towns/town/sharing.h"

namespace oozeholm {
namespace {

constexpr Point kLabelPlace{0, -74};

constexpr EnumArray<Sharing, const char*, 4> kSendingWords{
    {"Gets nothing", "Gets both goods", "Gets food", "Gets resources"}};

/// The linked towns to which it can send.
std::vector<const ShareSlot*> open_links(const Town& town) {
  std::vector<const ShareSlot*> links;
  for (const ShareSlot& slot : town.sharing) {
    if (slot.partner && refusal_to_share(town, *slot.partner) == Refusal::kNone) {
      links.push_back(&slot);
    }
  }
  return links;
}

/// The partner itself, its label, and the arrow that leads to it.
bool points_at(const Game& game, const Town& town, const Town& partner, Point tap) {
  const auto leads_there = [&](const SharingArrow& arrow) { return arrow.joins(town, partner); };
  return partner.box().contains(tap) ||
         spr_townlabel.box().moved(partner.position() + kLabelPlace).contains(tap) ||
         game.room.all<SharingArrow>().where(leads_there).at(tap);
}

}  // namespace

ShareButton::ShareButton(Town& town)
    : BarButton(town, {"obj_town_shareresources", [this](const Game&) { return offer(); },
                       [this](Game& game) { set_mode(game, true); }}),
      town_(town) {}

Offer ShareButton::offer() const {
  Offer offer{.caption = confirm ? "Done" : "Share",
              .icon = icon_of(spr_shareglyph),
              .hint = confirm ? "Tap a neighbouring town of yours to choose what it gets."
                              : "Have collectors take goods to your neighbouring towns.",
              .chosen = confirm};
  if (!confirm && open_links(*town_).empty()) {
    offer.obstacle = {"No partner", "Take a neighbouring town first, to share goods with it."};
  }
  return offer;
}

void ShareButton::step(Game& game) {
  if (!confirm) return BarButton::step(game);
  const auto press = game.press();
  if (!press) return;
  if (pressed(game)) play(game, kPlayClick);
  if (game.room.all<BarButton>().at(*press)) {
    set_mode(game, false);
  } else if (!menu_covers(game, *press)) {
    tap_partner(game, *press);
  }
}

void ShareButton::destroy(Game& game) {
  if (confirm) set_mode(game, false);
}

void ShareButton::set_mode(Game& game, bool on) {
  confirm = game.globals.dontdeselect = on;
  if (on) {
    show_share_targets(game, *town_);
  } else {
    hide_share_targets(game);
  }
}

void ShareButton::tap_partner(Game& game, Point tap) {
  for (const ShareSlot* link : open_links(*town_)) {
    if (!points_at(game, *town_, *link->partner, tap)) continue;
    cycle_sharing(game, *town_, *link->partner);
    return play(game, kPlayClick);
  }
}

void ShareButton::draw_end(const Game& game, Canvas& canvas) const {
  BarButton::draw_end(game, canvas);
  if (!confirm) return;
  for (const ShareSlot* link : open_links(*town_)) {
    const Point at = link->partner->position() + kLabelPlace;
    if (game.room.all<MapMenu>().at(at)) continue;
    canvas.sprite(spr_townlabel, 0, at);
    canvas.text(captionfont, kSendingWords[link->status], at,
                {.colour = link->status == Sharing::kNothing ? kWhite : kGainGreen});
  }
}

}  // namespace oozeholm
