#include "map/menus/share_button.h"

#include <algorithm>

#include "core/art/fonts.h"
#include "core/game.h"
#include "core/sounds.h"
#include "map/sprites.h"
#include "towns/orders.h"
#include "towns/town/sharing.h"

namespace oozeholm {
namespace {

constexpr Point kLabelPlace{0, -74};
/// A label is a little lower than a finger, so a tap a few pixels around it counts.
constexpr double kLabelTapMargin = 5;

/// For a partner that the view does not show: what it gets, at the edge of the open map.
constexpr Sprite spr_sharebadge{.name = "spr_sharebadge", .size = {172, 48}};
/// Points right, from the badge's rim.
constexpr Sprite spr_sharepointer{.name = "spr_sharepointer", .size = {26, 30}, .origin = {3, 15}};
constexpr Point kBadgeGlyph{-61, -1};
constexpr Point kBadgeWords{14, -1};
/// In the view: the part of the map that no panel of share mode covers.
constexpr Box kBadgeGround{150, 118, 1030, 548};
constexpr double kBadgeSpacing = 6;

constexpr EnumArray<Sharing, const char*> kSendingWords{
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

Point label_place(const Town& partner) { return partner.position() + kLabelPlace; }

/// Whether the partner and its label are in the open, where a finger can reach them.
bool in_the_open(const Game& game, const Town& partner) {
  const Box view = game.room.view_box();
  const Box label = spr_townlabel.box().moved(label_place(partner));
  const auto inside = [&view](const Box& box) {
    return box.left >= view.left && box.right <= view.right && box.top >= view.top &&
           box.bottom <= view.bottom;
  };
  return inside(partner.box()) && inside(label) && !menu_covers(game, partner.position()) &&
         !menu_covers(game, label_place(partner));
}

/// Where a partner out of sight is shown: its badge, and the pointer on the badge's rim.
struct Badge {
  const ShareSlot* link;
  Box box;  ///< In the room.
  Point pointer;
  double angle;
};

Box clamped(const Box& box, const Box& ground) {
  const Point shift{std::clamp(box.left, ground.left, ground.right - box.width()) - box.left,
                    std::clamp(box.top, ground.top, ground.bottom - box.height()) - box.top};
  return box.moved(shift);
}

/// Each at the edge of the open map nearest its partner. Badges that would meet step aside,
/// along the edge on which they stand.
std::vector<Badge> badges_for(const Game& game, const std::vector<const ShareSlot*>& links) {
  const Box ground = kBadgeGround.moved(game.room.view());
  std::vector<Badge> badges;
  for (const ShareSlot* link : links) {
    if (in_the_open(game, *link->partner)) continue;
    const Point target = label_place(*link->partner);
    Box box = clamped(spr_sharebadge.box().moved(target), ground);
    const bool on_side = target.x < ground.left || target.x > ground.right;
    const auto meets = [&box](const Badge& other) { return other.box.overlaps(box); };
    for (std::size_t tries = 0; tries < links.size() && std::ranges::any_of(badges, meets);
         ++tries) {
      const Point centre = box.centre();
      const Point step =
          on_side
              ? Point{0, (centre.y < ground.centre().y ? 1 : -1) * (box.height() + kBadgeSpacing)}
              : Point{(centre.x < ground.centre().x ? 1 : -1) * (box.width() + kBadgeSpacing), 0};
      box = clamped(box.moved(step), ground);
    }
    const Point centre = box.centre();
    const double angle = direction_between(centre, target);
    const Point way = heading(angle);
    const double reach = std::min(way.x == 0 ? 1e9 : box.width() / 2 / std::abs(way.x),
                                  way.y == 0 ? 1e9 : box.height() / 2 / std::abs(way.y));
    badges.push_back({link, box, centre + way * reach, angle});
  }
  return badges;
}

/// The partner itself, its label or its badge, and the arrow that leads to it.
bool points_at(const Game& game, const Town& town, const ShareSlot& link,
               const std::vector<Badge>& badges, Point tap) {
  const Town& partner = *link.partner;
  const auto leads_there = [&](const SharingArrow& arrow) { return arrow.joins(town, partner); };
  const auto badge_there = [&](const Badge& badge) {
    return badge.link == &link && badge.box.contains(tap);
  };
  return partner.box().contains(tap) ||
         spr_townlabel.box().moved(label_place(partner)).grown(kLabelTapMargin).contains(tap) ||
         game.room.all<SharingArrow>().where(leads_there).at(tap) ||
         std::ranges::any_of(badges, badge_there);
}

Colour words_colour(Sharing status) { return status == Sharing::kNothing ? kWhite : kGainGreen; }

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
  const std::vector<const ShareSlot*> links = open_links(*town_);
  const std::vector<Badge> badges = badges_for(game, links);
  for (const ShareSlot* link : links) {
    if (!points_at(game, *town_, *link, badges, tap)) continue;
    cycle_sharing(game, *town_, *link->partner);
    return play(game, kPlayClick);
  }
}

void ShareButton::draw_end(const Game& game, Canvas& canvas) const {
  BarButton::draw_end(game, canvas);
  if (!confirm) return;
  const std::vector<const ShareSlot*> links = open_links(*town_);
  for (const ShareSlot* link : links) {
    if (!in_the_open(game, *link->partner)) continue;
    const Point at = label_place(*link->partner);
    canvas.sprite(spr_townlabel, 0, at);
    canvas.text(captionfont, kSendingWords[link->status], at,
                {.colour = words_colour(link->status)});
  }
  for (const Badge& badge : badges_for(game, links)) {
    const Point centre = badge.box.centre();
    canvas.sprite(spr_sharepointer, 0, badge.pointer, {.angle = badge.angle});
    canvas.sprite(spr_sharebadge, 0, centre);
    icon_of(spr_shareglyph).draw(canvas, Box::centred(centre + kBadgeGlyph, {26, 26}));
    canvas.text(captionfont, kSendingWords[badge.link->status], centre + kBadgeWords,
                {.colour = words_colour(badge.link->status)});
  }
}

}  // namespace oozeholm
