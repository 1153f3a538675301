/*
 * Turns woodcutters' frames into resources that wait for collectors. The player's camp works on
 * one tree at a time, fells it after `kTreeYield` logs and picks the next, and without a tree it
 * stops and warns. Camps of other clans hold no tree and cut from nothing. `keep_up` looks for a
 * tree whenever the player's camp lacks an active one.
 */
#include "towns/buildings/wood_camp.h"

#include <algorithm>

#include "core/game.h"
#include "platform/fields.h"
#include "platform/full_array.h"
#include "towns/island.h"
#include "towns/sprites.h"
#include "towns/workers/town_worker.h"

namespace oozeholm {
namespace {

constexpr FullArray<Point, kMostWorkers> kSpotsAtTree{{{-12, 0}, {12, 0}, {-7, 9}}};
constexpr int kLogsPerStack = 8;

}  // namespace

bool WoodCamp::produce(Game& game) {
  const bool players = owner == Clan::kGreen;
  if ((players && !tree_) || slimeresources >= kMostGoodsWaiting) return false;
  if (!put_in_work(work_done_, kWorkPerGood)) return true;
  ++slimeresources;
  if (!players) return true;

  count_gathered_resource(game);
  if (++logs_cut_ >= kTreeYield) {
    // The position is copied before felling, while the tree is certain to be there, as the
    // starting point for the next choice.
    const Point stump = tree_->position();
    fell(game, *tree_);
    choose_tree(game, stump);
  }
  return true;
}

void WoodCamp::keep_up(Game& game) {
  if (owner != Clan::kGreen) {
    tree_ = {};
  } else if (!tree_ || !tree_->active()) {
    // The zone is woken before the search, so that its trees can be found.
    if (Island* island = game.room.first<Island>()) island->forests.wake(game, treezone);
    choose_tree(game, position());
  }
  predictedslimeresources = slimeresources - promised[Good::kResources];
  Building::keep_up(game);
}

/// The woodcutters move on to a tree nearby, but clear the wood from the camp outward.
void WoodCamp::choose_tree(Game& game, Point from) {
  const auto taken = [&](const Tree& tree) {
    const auto cuts_it = [&](const WoodCamp& camp) { return camp.tree_.get() == &tree; };
    return game.room.all<WoodCamp>().where(cuts_it).any();
  };
  const auto trees = game.room.all<Tree>(treezone);
  // A quarter of the way back to the camp. From a stump 80 pixels east of it, the search centres
  // 60 pixels east.
  const Point near = from + (position() - from) * 0.25;
  // A tree that no camp is cutting is preferred. If all are taken, the camp shares the nearest
  // one, and each camp counts its own logs.
  Tree* tree = trees.where(std::not_fn(taken)).nearest(near);
  tree_ = tree ? tree : trees.nearest(near);
  logs_cut_ = 0;
}

Task WoodCamp::own_task(const TownWorker& worker) const {
  if (tree_) {
    return {tree_->position() + kSpotsAtTree[worker.spot], tree_->position(), &spr_workerchopping};
  }
  // With no tree to stand at, the workers chop at the camp's yard spots.
  return {Building::own_task(worker).spot, position(), &spr_workerchopping};
}

std::optional<Errand> WoodCamp::own_errand(const Town& town) const {
  return fetch(town, {Good::kResources, slimeresources}, Pile::kWood);
}

std::optional<Trouble> WoodCamp::exhaustion() const {
  const bool bare = owner == Clan::kGreen && in_service() && !tree_;
  return bare ? std::optional(Trouble::kNoTrees) : std::nullopt;
}

void WoodCamp::draw_goods(Canvas& canvas) const {
  if (slimeresources <= 0) return;
  // Up to 7 logs show frame 0, 8 show frame 1, and larger stocks stop at the last frame.
  const int stack = std::min(slimeresources / kLogsPerStack, spr_wood_camp_logaddon.frames - 1);
  canvas.sprite(spr_wood_camp_logaddon, stack, position() + kLogPileOffset);
}

void WoodCamp::describe(Fields& fields) {
  Building::describe(fields);
  describe_errands_and_spots(fields);
  fields.add("slimeresources", slimeresources);
  fields.add("predictedslimeresources", predictedslimeresources);
}

}  // namespace oozeholm
