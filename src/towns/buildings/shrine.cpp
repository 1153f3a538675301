/*
 * Turns offered food into battle cards while the workers dance. Each spell of work uses up one
 * food, and `kFoodPerCard` of them earn a card that the clan is able to hold. The dance moves the
 * worker spots in `shrinepos` from layout to layout, and `own_task` sends the workers there. The
 * shrine itself draws only its highlight: a `ShrineDepth` companion, made in `create` and removed
 * in `destroy`, follows it and draws its body at another depth.
 */
#include "towns/buildings/shrine.h"

#include <algorithm>

#include "core/game.h"
#include "platform/fields.h"
#include "platform/full_array.h"
#include "towns/indicators.h"
#include "towns/island.h"
#include "towns/sprites.h"
#include "towns/workers/town_worker.h"

namespace oozeholm {
namespace {

/// From one layout to the next, every dancer moves one place round the shrine.
constexpr FullArray<FullArray<Point, kMostWorkers>, Shrine::kLayouts> kSpotLayouts{{
    {{{0, 15}, {-25, -7}, {25, -7}}},
    {{{-25, 7}, {0, -15}, {25, 7}}},
    {{{-25, -7}, {25, -7}, {0, 15}}},
    {{{0, -15}, {25, 7}, {-25, 7}}},
    {{{25, -7}, {0, 15}, {-25, -7}}},
    {{{25, 7}, {-25, 7}, {0, -15}}},
}};
constexpr int kFramesPerDanceStep = 120;
constexpr Point kAboveShrine{0, -44};
constexpr Point kOfferingSpot{14, 12};

}  // namespace

// ---- Shrine ----

void Shrine::create(Game& game) {
  // Must come first, as it may move the shrine onto its plot. The spots are stored in room
  // coordinates and the companion copies the position and picture.
  Building::create(game);
  arrange_spots(0);
  instshrinedepth = game.room.create<ShrineDepth>(position(), *this);
}

void Shrine::destroy(Game& game) {
  if (instshrinedepth) game.room.destroy(*instshrinedepth);
}

void Shrine::arrange_spots(int layout) {
  // Stored before the range check, so that `kLayouts` itself is remembered as the layout although
  // no spot moves.
  slimeworkerposition = layout;
  if (layout < 0 || layout >= kLayouts) return;
  for (std::size_t spot = 0; spot < shrinepos.size(); ++spot) {
    shrinepos[spot] = position() + kSpotLayouts[layout][spot];
  }
}

bool Shrine::produce(Game& game) {
  // Without food there is neither work nor dance.
  if (slimefood <= 0) return false;
  dance();
  if (!put_in_work(cardcounter, kWorkPerOffering)) return true;
  --slimefood;
  if (++addcardpoint >= kFoodPerCard) {
    addcardpoint = 0;
    // Grey's shrine uses up its food in the same way but earns no card.
    if (owner != Clan::kGrey) grant_card(game);
  }
  return true;
}

void Shrine::dance() {
  // Called from `produce`, so the dance stands still while the map is paused or nobody is at work.
  if (++slimeworkerpositioncounter < kFramesPerDanceStep) return;
  slimeworkerpositioncounter = 0;
  // Layout 5 leads back to 0. From the value `kLayouts`, 6, the dance goes on with layout 1.
  arrange_spots((slimeworkerposition + 1) % kLayouts);
}

void Shrine::grant_card(Game& game) {
  std::vector<CardKind> kinds;
  std::ranges::copy_if(kCardKinds, std::back_inserter(kinds),
                       [this](CardKind card) { return can_hold(owner, card); });
  game.globals.cards[owner].add(game.random.pick(kinds), 1);
  if (owner != Clan::kGreen) return;
  count_gathered_card(game);
  game.room.create<GainIndicator>(position() + kAboveShrine, spr_cardbeingadded);
}

Task Shrine::own_task(const TownWorker& worker) const {
  return {shrinepos[worker.spot], position(), &spr_workerpraying};
}

std::optional<Errand> Shrine::own_errand(const Town& town) const {
  return acceptfood ? supply(town, {Good::kFood, slimefood}, Pile::kFood) : std::nullopt;
}

// The body is left to the companion, or it would be drawn twice.
void Shrine::draw(const Game&, Canvas& canvas) const { draw_highlight(canvas); }

void Shrine::draw_goods(Canvas& canvas) const {
  const int full = spr_shrineprogress.frames - 1;
  // Rounds up, so the first food already shows. With 10 food to a card and a last frame of 4, 1
  // food gives (4 + 9) / 10 = 1 and 5 give (20 + 9) / 10 = 2.
  const int shown =
      (std::clamp(addcardpoint, 0, kFoodPerCard) * full + kFoodPerCard - 1) / kFoodPerCard;
  canvas.sprite(spr_shrineprogress, shown, position(), style());
  draw_waiting(canvas, position() + kOfferingSpot, slimefood, Pile::kFood);
}

void Shrine::describe(Fields& fields) {
  Building::describe(fields);
  describe_errands_and_spots(fields);
  fields.add("acceptfood", acceptfood);
  fields.add("slimefood", slimefood);
  fields.add("cardcounter", cardcounter);
  fields.add("addcardpoint", addcardpoint);
  fields.add("slimeworkerposition", slimeworkerposition, 0, kLayouts);
  fields.add("slimeworkerpositioncounter", slimeworkerpositioncounter);
  for (int number = 1; Point & spot : shrinepos) {
    fields.add("shrineposx" + std::to_string(number), spot.x);
    fields.add("shrineposy" + std::to_string(number++), spot.y);
  }
  fields.show("instshrinedepth", instshrinedepth);
}

// ---- ShrineDepth ----

ShrineDepth::ShrineDepth(Shrine& owner) : shrine_(owner) {
  image_speed = 0;
  follow_shrine();
}

void ShrineDepth::follow_shrine() {
  if (!shrine_) return;
  move_to(shrine_->position());
  sprite = shrine_->sprite;
  image_index = shrine_->image_index;
  // Leaves out the `kBehindItsYard` that the shrine's own depth includes, so that dancers can pass
  // behind the body as well.
  depth = -y;
}

void ShrineDepth::draw(const Game&, Canvas& canvas) const {
  if (shrine_) shrine_->draw_body(canvas);
}

std::string ShrineDepth::type_name() const {
  // The grey name lasts only as long as the shrine belongs to grey.
  const bool still_grey = grey && shrine_ && shrine_->owner == Clan::kGrey;
  return still_grey ? "obj_map_greyshrine_depth" : "obj_map_shrine_depth";
}

void ShrineDepth::describe(Fields& fields) {
  if (!shrine_) return;
  fields.add("selected", shrine_->selected);
  fields.add("addcardpoint", shrine_->addcardpoint);
}

}  // namespace oozeholm
