/*
 * Sends goods between linked towns and shows the arrows on their links. send_share_trip tries the
 * slots in order: it picks a good, finds a road and hands the load to a ShareWorker, stopping at
 * the first slot that works. The partner's predicted stock rises at departure and its held stock
 * on arrival, so later choices already count goods on the road. Arrows keep no rules of their own:
 * show_share_targets copies the slot's status into them.
 */
#include "towns/town/sharing.h"

#include <algorithm>

#include "core/game.h"
#include "ground/layers.h"
#include "platform/fields.h"
#include "towns/island.h"
#include "towns/sprites.h"
#include "towns/workers/share_worker.h"

namespace oozeholm {
namespace {

// The partner is judged by its predicted stock, so loads already on their way to it count. A
// partner with as much as the town holds gets nothing.
bool worth_sending(const Town& town, const Town& partner, Good good) {
  const int own = town.stock(good).held;
  const int theirs = partner.stock(good).predicted;
  return own >= kFullLoad && own > theirs && theirs < kTownCapacity;
}

// With kBoth, food goes first if the partner expects no more food than resources. If food is then
// not worth sending, resources get their turn; if resources are the scarcer good, food is not
// tried.
std::optional<Good> good_to_send(const Town& town, const ShareSlot& slot) {
  const Town& partner = *slot.partner;
  const bool both = slot.status == Sharing::kBoth;
  const bool shorter_of_food =
      partner.townslimefood.predicted <= partner.townslimeresources.predicted;
  if ((slot.status == Sharing::kFood || (both && shorter_of_food)) &&
      worth_sending(town, partner, Good::kFood)) {
    return Good::kFood;
  }
  if ((slot.status == Sharing::kResources || both) &&
      worth_sending(town, partner, Good::kResources)) {
    return Good::kResources;
  }
  return std::nullopt;
}

// Without a route point the bend is the goal itself, and the first leg is the whole way. With one,
// both legs must exist or there is no trip.
std::optional<ShareWay> find_way(const Game& game, const Town& town, const ShareSlot& slot) {
  const Point goal = slot.partner->doorstep();
  const Point bend = slot.waypoint ? slot.waypoint->position() + kDoorstep : goal;
  const std::optional<Path> to_bend = find_route(game, town.doorstep(), bend);
  if (!to_bend) return std::nullopt;
  ShareWay way{to_bend->points(), to_bend->points().size()};
  if (!slot.waypoint) return way;

  const std::optional<Path> onward = find_route(game, bend, goal);
  if (!onward) return std::nullopt;
  way.points.insert(way.points.end(), onward->points().begin(), onward->points().end());
  return way;
}

// Both towns stay as they were until a good and a way have been found.
bool try_to_send(Game& game, Town& town, const ShareSlot& slot) {
  const std::optional<Good> good = slot.partner ? good_to_send(town, slot) : std::nullopt;
  std::optional<ShareWay> way = good ? find_way(game, town, slot) : std::nullopt;
  if (!way) return false;

  Stock& theirs = slot.partner->stock(*good);
  // Never zero, since worth_sending has turned down a partner that expects to be full.
  const Load load{*good, std::min(kFullLoad, kTownCapacity - theirs.predicted)};
  town.stock(*good).add(-load.amount);
  theirs.predicted += load.amount;
  town.slimeworkerhold = kShareHoldFrames;
  --town.slimeresourcecolletorsfree;
  game.room.create<ShareWorker>(town.doorstep(), town, slot, load, std::move(*way));
  return true;
}

}  // namespace

// Either order gives the same number: 7 and 3 make 37, as do 3 and 7.
SharingArrow::SharingArrow(int one, int other)
    : linkedwithtowns(10 * std::min(one, other) + std::max(one, other)), ends_{one, other} {
  sprite = &spr_sharingarrow;
  settle();
}

bool SharingArrow::joins(const Town& one, const Town& other) const {
  return std::ranges::is_permutation(ends_, std::array{one.linkedtotown, other.linkedtotown});
}

void SharingArrow::draw_end(const Game&, Canvas& canvas) const {
  if (!showarrow) return;
  // The order of the enum picks the image, from kNothing at 0 to kResources at 3.
  const int status = static_cast<int>(arrowimage);
  canvas.sprite(spr_sharingarrow, status, position(), style());
  // On the middle of the shaft, so that the head still shows which way the goods go.
  constexpr double kGoodsBack = 12;
  canvas.sprite(spr_sharinggoods, status, position() - heading(image_angle) * kGoodsBack);
}

void SharingArrow::describe(Fields& fields) {
  fields.add("linkedwithtowns", linkedwithtowns);
  fields.add("showarrow", showarrow);
  fields.add_enum("arrowimage", arrowimage, Sharing::kResources);
}

void send_share_trip(Game& game, Town& town) {
  if (town.owner == Clan::kGrey) return;
  // keep_up holds the count at 1 or more while the map is paused, so this also stops trips during
  // a pause.
  if (town.slimeworkerhold != 0 || town.slimeresourcecolletorsfree <= 0) return;
  for (const ShareSlot& slot : town.sharing) {
    if (try_to_send(game, town, slot)) return;
  }
}

void show_share_targets(Game& game, const Town& town) {
  for (const ShareSlot& slot : town.sharing) {
    if (!slot.partner || slot.partner->owner != town.owner) continue;
    game.room.tiles.set_visible(share_target_depth(slot.partner->linkedtotown), true);
    const double onward = direction_between(town.position(), slot.partner->position());
    for (SharingArrow& arrow : game.room.all<SharingArrow>()) {
      if (!arrow.joins(town, *slot.partner)) continue;
      arrow.showarrow = true;
      arrow.arrowimage = slot.status;
      // Half a turn keeps the arrow along its link: lying at 0 with the partner at 170, it is set
      // to 180.
      const bool points_back = std::abs(turn_between(arrow.image_angle, onward)) > 90;
      if (points_back) arrow.image_angle = normalised(arrow.image_angle + 180);
    }
  }
}

void hide_share_targets(Game& game) {
  // Whatever their clan, so a territory that changed hands while lit goes dark too.
  for (const Town& town : game.room.all<Town>()) {
    game.room.tiles.set_visible(share_target_depth(town.linkedtotown), false);
  }
  for (SharingArrow& arrow : game.room.all<SharingArrow>()) arrow.showarrow = false;
}

}  // namespace oozeholm
