/*
 * Runs an order for units at an army building: the player fills it through a temporary set of bar
 * buttons, and nothing is paid until it is confirmed. UnitOrder keeps the counts in units_ and the
 * kind being added in chosen_; its commands change them, and obstacle_to judges both additions and
 * the purchase. create sets the present bar buttons aside, close wakes them, and destroy discards
 * those still set aside, so the way an order ends decides whether the old bar returns.
 */
#include "map/menus/unit_buying.h"

#include <algorithm>

#include "core/art/common.h"
#include "core/art/fonts.h"
#include "core/game.h"
#include "map/sprites.h"
#include "platform/fields.h"
#include "towns/indicators.h"
#include "towns/island.h"
#include "towns/makers.h"

namespace oozeholm {
namespace {

constexpr std::array kAmounts{1, 5, 10, 20};

// In the view. The kinds and the amounts share the bottom row, and the rest stands over it.
constexpr Point kPanelPlace{494, 536};
constexpr Point kCancelPlace{810, 530};
constexpr Point kConfirmPlace{900, 530};

/// From a building to the army that it raises; within the clearing of its plot.
constexpr Point kMusterOffset{28, 18};

constexpr PerUnitKind<const char*> kUnitHints{{
    "Slimes are weak, but cheap enough to send in crowds.",
    "Medium slimes are sturdy all-round fighters.",
    "Heavy slimes wear armour and hold the front line.",
    "Spear slimes throw their spears, then close in.",
    "Archers shoot hard and far. Keep them covered.",
    "Slingers are cheap, and pelt the enemy from behind.",
    "A big slime is very tough, and takes the room of eight.",
    "The king is worth a small army, but the island is lost if he falls.",
}};

// The order here is that of the buttons and of the panel's figures, and the first kind is the one
// chosen at the start, so a list must not be empty.
std::vector<UnitKind> kinds_sold_at(BuildingKind building) {
  using enum UnitKind;
  if (building == BuildingKind::kBarracks) return {kSlime, kMedium, kHeavy, kBig};
  return {kSlinger, kSpear, kArcher};
}

struct Bill {
  int coins = 0;
  Cost goods;
};

Bill bill_for(const UnitCounts& units) {
  Bill bill;
  for (const UnitKind kind : kUnitKinds) {
    const UnitTerms& terms = kUnitTerms[kind];
    bill.coins += units[kind] * terms.coins;
    bill.goods.food += units[kind] * terms.goods.food;
    bill.goods.resources += units[kind] * terms.goods.resources;
  }
  return bill;
}

/// One line of a bill, beside what the player has of it.
struct BillLine {
  const Sprite* icon;
  const char* name;
  int due;
  int available;
};

// The fixed order of coins, food, resources is relied on by note_spending_money, which unpacks the
// lines by position. Without a town in the territory no food or resources are available, while the
// clan's coins count anywhere.
std::array<BillLine, 3> lines_of(const Game& game, int territory, const UnitCounts& units) {
  const Bill bill = bill_for(units);
  const Town* town = town_of(game, territory);
  const auto held = [town](Good good) { return town ? town->stock(good).held : 0; };
  return {
      {{&spr_coin, "coins", bill.coins, game.globals.coins[Clan::kGreen]},
       {&spr_townslimefood, "food", bill.goods.food, held(Good::kFood)},
       {&spr_townslimeresources_wood, "resources", bill.goods.resources, held(Good::kResources)}}};
}

// Works on a copy, so a larger order can be tried out without changing the real one.
UnitCounts with_more(UnitCounts units, UnitKind kind, int more) {
  units[kind] += more;
  return units;
}

/// The player's first army in the territory with room for the units. `AnyRoom` may be const.
template <class AnyRoom>
auto* army_with_room(AnyRoom& room, int territory, const UnitCounts& units) {
  // An empty order still asks for one place, so a full army never counts as having room. An order
  // of size 8 needs an army of at most kFullArmySize - 8.
  const int needed = std::max(1, army_size(units));
  const auto fits = [=](const Army& army) {
    return army.linkedtotown == territory && army.size() + needed <= kFullArmySize;
  };
  return room.template all<Army>(Clan::kGreen).where(fits).first();
}

bool may_raise_army(const Globals& globals) {
  return globals.currentarmycount[Clan::kGreen] < globals.maxarmycount[Clan::kGreen];
}

/// Beside the building, so that a tap can still reach that; on it where the ground is blocked.
Point muster_ground(const Game& game, const ArmyBuilding& building) {
  const Point beside = building.position() + kMusterOffset;
  const auto& grid = game.room.first<Island>()->grid;
  // Free ground is not enough: the spot must also lie in the building's territory, or the army
  // would stand in another one. An Island must exist in the room.
  const bool fit = !grid->blocked(beside) && territory_at(game, beside) == building.linkedtotown;
  return fit ? beside : building.position();
}

// Counts the new army but does not check the limit, so may_raise_army has to be asked beforehand.
Army& raise_army(Game& game, const ArmyBuilding& building) {
  ++game.globals.currentarmycount[Clan::kGreen];
  return make_army(game, muster_ground(game, building), Clan::kGreen);
}

/// The pale figure of the army that an order would form.
class NewArmyPreview final : public Instance {
 public:
  void create(Game&) override {
    sprite = &kArmySprites[0];
    palette = palette_of(Clan::kGreen);
    image_speed = 0;
    image_alpha = 0.65;
    depth = -y - 1;
  }
  std::string type_name() const override { return "obj_slimearmyiconbeingcreated"; }
};

}  // namespace

// chosen_ is read from kinds_, so the class must declare kinds_ before it: members are initialised
// in order of declaration.
UnitOrder::UnitOrder(ArmyBuilding& building)
    : MapMenu(spr_unitscounterpoint),
      building_(building),
      territory_(building.linkedtotown),
      kinds_(kinds_sold_at(building.kind)),
      chosen_(kinds_.front()) {}

void UnitOrder::create(Game& game) {
  game.globals.dontdeselect = building_->showunitinfo = true;
  // Both loops must run before the order's own buttons are added, or those would be set aside as
  // well.
  for (BarButton& button : game.room.all<BarButton>()) set_aside_.emplace_back(button);
  for (const Handle<BarButton>& button : set_aside_) game.room.set_active(*button, false);
  const auto add = [&](Point at, Command command) {
    game.room.create_in_view<BarButton>(at, *this, std::move(command));
  };
  // Slots are handed out from the highest down. A barracks has four kinds and four amounts, so
  // slot starts at 8: the kinds take 7 to 4, and the amounts 3 to 0.
  int slot = static_cast<int>(kinds_.size() + kAmounts.size());
  for (const UnitKind kind : kinds_) add(bar_slot(--slot), kind_command(kind));
  for (const int amount : kAmounts) add(bar_slot(--slot), amount_command(amount));
  add(kCancelPlace, cancel_command());
  add(kConfirmPlace, confirm_command());
  show_new_army(game);
}

void UnitOrder::step(Game& game) {
  // Tested first because the calls below dereference the building. This way out skips close, so
  // the buttons set aside are destroyed instead of woken.
  if (!building_ || building_->owner != Clan::kGreen) return game.room.destroy(*this);
  note_spending_money(game, *building_);
  show_new_army(game);
}

// Serves both ways out. After close, set_aside_ is empty and the last loop does nothing; the loop
// before it takes only buttons whose subject is this order, so the woken ones stay. Handles are
// tested because what they refer to may be gone.
void UnitOrder::destroy(Game& game) {
  game.globals.dontdeselect = false;
  if (building_) building_->showunitinfo = false;
  game.room.destroy_all<NewArmyPreview>();
  for (BarButton& button : game.room.all<BarButton>()) {
    if (button.subject() == this) game.room.destroy(button);
  }
  for (const Handle<BarButton>& button : set_aside_) {
    if (button) game.room.destroy(*button);
  }
}

// Called at each step, because the order can outgrow an army. If the only army nearby has room for
// 5, an order of size 6 brings up the preview, provided another army may be raised. The exists
// check keeps it to one figure.
void UnitOrder::show_new_army(Game& game) {
  if (army_with_room(game.room, territory_, units_) || !may_raise_army(game.globals)) {
    game.room.destroy_all<NewArmyPreview>();
  } else if (!game.room.exists<NewArmyPreview>()) {
    game.room.create<NewArmyPreview>(muster_ground(game, *building_));
  }
}

// Reports the first obstacle only: size, then a place in an army, then coins, food and resources.
// It takes the counts as a parameter so that buttons can ask about an order before it is made.
std::optional<Obstacle> UnitOrder::obstacle_to(const Game& game, const UnitCounts& units) const {
  if (army_size(units) > kFullArmySize) return Obstacle{"Army full", "No army can be larger."};
  if (!army_with_room(game.room, territory_, units) && !may_raise_army(game.globals)) {
    return Obstacle{"No room", "You cannot raise another army. Bring one with room here."};
  }
  for (const BillLine& line : lines_of(game, territory_, units)) {
    if (line.due > line.available) {
      const std::string name = line.name;
      return Obstacle{"No " + name, "Not enough " + name + " for that."};
    }
  }
  return std::nullopt;
}

// Tries the full amount, then one less each time until nothing stands in the way. If there are
// coins for just 3 more, a wanted 5 fails at 5 and 4 and gives 3. The result is 0 when not even
// one fits.
int UnitOrder::addable(const Game& game, int wanted) const {
  while (wanted > 0 && obstacle_to(game, with_more(units_, chosen_, wanted))) --wanted;
  return wanted;
}

// Takes payment without checking the bill again. The confirm button's offer is where obstacle_to
// is asked about units_, and the territory must have a town to pay the goods.
void UnitOrder::place(Game& game) {
  const Bill bill = bill_for(units_);
  game.globals.coins[Clan::kGreen] -= bill.coins;
  town_of(game, territory_)->pay(bill.goods);

  // Looked up with the whole order before any unit is added, just as draw_units does, so the units
  // go to the army that the panel announced.
  Army* present = army_with_room(game.room, territory_, units_);
  Army& army = present ? *present : raise_army(game, *building_);
  for (const UnitKind kind : kUnitKinds) army.units[kind] += units_[kind];
  show_recruits(game, army);
  arm_objective_check(game);
  close(game);
}

// The list must be emptied before the order is destroyed, since destroy discards each button that
// is still in it.
void UnitOrder::close(Game& game) {
  for (const Handle<BarButton>& button : set_aside_) {
    if (button) game.room.set_active(*button, true);
  }
  set_aside_.clear();
  game.room.destroy(*this);
}

// The price is for one unit, whatever the order holds, and leaves out goods that the kind does not
// need. The closures hold this order's pointer, so its buttons must not outlive it; destroy
// removes them.
Command UnitOrder::kind_command(UnitKind kind) {
  const auto offer = [this, kind](const Game& game) {
    std::vector<Amount> price;
    for (const BillLine& line : lines_of(game, territory_, with_more({}, kind, 1))) {
      if (line.due > 0) price.push_back({line.icon, line.due, line.due > line.available});
    }
    return Offer{.caption = kUnitTitles[kind],
                 .icon = icon_of(kind),
                 .hint = kUnitHints[kind],
                 .price = price,
                 .chosen = kind == chosen_};
  };
  return {"obj_add" + std::string(kUnitStems[kind]) + "unitbutton", offer,
          [this, kind](Game&) { chosen_ = kind; }};
}

// The obstacle is judged for one more unit, not for the whole amount. If 7 fit, "+10" meets no
// obstacle, notes "Only 7" and adds 7. The tap works the number out afresh instead of using the
// one last shown.
Command UnitOrder::amount_command(int amount) {
  const auto offer = [this, amount](const Game& game) {
    const int possible = addable(game, amount);
    return Offer{.caption = kUnitTitles[chosen_],
                 .figure = "+" + std::to_string(amount),
                 .hint = "Add to the order. You pay only when you tap Buy.",
                 .note = possible < amount ? "Only " + std::to_string(possible) : "",
                 .obstacle = obstacle_to(game, with_more(units_, chosen_, 1))};
  };
  return {"obj_addplus" + std::to_string(amount) + "units", offer,
          [this, amount](Game& game) { units_[chosen_] += addable(game, amount); }};
}

Command UnitOrder::confirm_command() {
  const auto offer = [this](const Game& game) {
    const Obstacle empty{"Add some", "Choose a warrior below, and add some to the order."};
    // An empty order needs an obstacle of its own: nothing is due for it, so obstacle_to would let
    // it through wherever an army can be had.
    return Offer{.caption = "Buy",
                 .icon = icon_of(spr_tickglyph),
                 .hint = "Pay for the order. The warriors are ready at once.",
                 .chosen = true,
                 .obstacle = head_count(units_) == 0 ? empty : obstacle_to(game, units_)};
  };
  return {"obj_confirmbuyingunits", offer, [this](Game& game) { place(game); }};
}

Command UnitOrder::cancel_command() {
  const auto offer = [](const Game&) {
    return Offer{.caption = "Cancel",
                 .icon = icon_of(spr_crossglyph),
                 .hint = "Drop the order. It costs nothing."};
  };
  // Nothing was taken while the order was being filled, so there is nothing to give back.
  return {"obj_cancelnewarmybutton", offer, [this](Game& game) { close(game); }};
}

void UnitOrder::draw_end(const Game& game, Canvas& canvas) const {
  draw_self(canvas);
  draw_units(game, canvas);
  draw_bill(game, canvas);
}

void UnitOrder::draw_units(const Game& game, Canvas& canvas) const {
  const Army* army = army_with_room(game.room, territory_, units_);
  const char* title = army                           ? "Joining your army"
                      : may_raise_army(game.globals) ? "A new army"
                                                     : "No army has room";
  // The size the army would reach: an army of 12 joined by an order of size 5 shows 17. For a new
  // army the order counts alone.
  const int size = (army ? army->size() : 0) + army_size(units_);
  canvas.text(resourcefont, title, {x - 252, y - 31}, {.horizontal = Align::kStart});
  canvas.text(resourcefont, "Size " + out_of(size, kFullArmySize), {x + 56, y - 31},
              {.horizontal = Align::kEnd, .colour = kGold});

  Point at{x - 230, y + 14};
  for (const UnitKind kind : kinds_) {
    const Style look{.alpha = units_[kind] > 0 ? 1 : 0.65, .palette = palette_of(Clan::kGreen)};
    icon_of(kind).draw(canvas, Box::centred(at, {46, 46}), look);
    canvas.text(unitcountfont, std::to_string(units_[kind]), at + Point{36, 6},
                {.alpha = look.alpha});
    at.x += 77;
  }
}

void UnitOrder::draw_bill(const Game& game, Canvas& canvas) const {
  Point at{x + 88, y - 27};
  // An empty order has no bill, so the price of the chosen kind stands in its place.
  const bool empty = head_count(units_) == 0;
  // One unit priced this way can show red before anything has been added, which tells the player
  // that the chosen kind is out of reach.
  for (const BillLine& line :
       lines_of(game, territory_, empty ? with_more({}, chosen_, 1) : units_)) {
    icon_of(*line.icon).draw(canvas, Box::centred(at, {24, 24}));
    canvas.text(
        resourcefont, std::to_string(line.due), at + Point{50, 0},
        {.horizontal = Align::kEnd, .colour = line.due > line.available ? kLossRed : kWhite});
    canvas.text(kLabelFont, empty ? "each" : "of your " + std::to_string(line.available),
                at + Point{58, 1}, {.horizontal = Align::kStart, .colour = kLabelColour});
    at.y += 27;
  }
}

// The kinds sold here are enough, since chosen_ takes its values from kinds_ and the other counts
// stay at zero.
void UnitOrder::describe(Fields& fields) {
  for (const UnitKind kind : kinds_) fields.show(std::string(kUnitStems[kind]) + "s", units_[kind]);
}

void open_unit_buying(Game& game, ArmyBuilding& building) {
  game.room.create_in_view<UnitOrder>(kPanelPlace, building);
}

// The empty order counts as one place, so a single free place in an army is enough.
bool can_take_recruits(const Game& game, int territory) {
  return army_with_room(game.room, territory, {}) || may_raise_army(game.globals);
}

// Only the available amounts are used, so an empty order will do. An open order repeats this at
// each step, which keeps the globals in line with the stock.
void note_spending_money(Game& game, const ArmyBuilding& building) {
  const auto [coins, food, resources] = lines_of(game, building.linkedtotown, {});
  game.globals.availablecoins = coins.available;
  game.globals.availableslimefood = food.available;
  game.globals.availableslimeresources = resources.available;
}

}  // namespace oozeholm
