/*
 * Turns an aim into one next tap. The `prompt_to_` functions check their steps in order and return
 * the first that is still to be done, judged afresh from the state of the room. `select` and
 * `prompt_to_march` let `clear_the_way` speak first, so an open order or another selected army is
 * dealt with before the aim itself. Where there is nothing to tap, `wait_for` supplies the words.
 */
#include "map/advice/prompts.h"

#include "core/game.h"
#include "map/armies/meeting.h"
#include "map/menus/bar_button.h"
#include "map/menus/town_tab.h"
#include "map/menus/unit_buying.h"
#include "map/menus/wide_button.h"
#include "towns/buildings/mine.h"
#include "towns/orders.h"

namespace oozeholm {
namespace {

// Compares only the start of the type name, so names with a longer ending match too. Null when no
// such button is there.
template <class Button = BarButton>
const Button* button_named(const Game& game, std::string_view start) {
  const auto matches = [start](const Button& each) { return each.type_name().starts_with(start); };
  return game.room.all<Button>().where(matches).first();
}

template <class Kind>
const BarButton* button_for(const Game& game, Kind kind) {
  // `get_if` gives null for a preview of another type, so a building's kind is never compared with
  // a town work.
  const auto previews_it = [kind](const BarButton& button) {
    const Kind* shown = std::get_if<Kind>(&button.command().preview);
    return shown && *shown == kind;
  };
  return game.room.all<BarButton>().where(previews_it).first();
}

/// A button that may ask for a second tap.
Prompt tap(const BarButton* button, const std::string& words) {
  // Without a button the words remain and the mark is empty.
  return {button && button->confirm ? "Tap it again to confirm." : words, mark_of_control(button)};
}

/// Ends whatever would swallow a tap on the island. `spared` may stay selected.
std::optional<Prompt> clear_the_way(const Game& game, const Army* spared = nullptr) {
  if (const BarButton* cancel = button_named(game, "obj_cancelnewarmybutton")) {
    return tap(cancel, "Tap Cancel to close the order.");
  }
  if (const BarButton* share = button_named(game, "obj_town_share"); share && share->confirm) {
    return Prompt{"Tap the button again to finish sharing.", mark_of_control(share)};
  }
  // `spared` is the army about to march: asking the player to let go of it would undo the step
  // before.
  const auto in_the_way = [spared](const Army& army) { return army.selected && &army != spared; };
  if (const Army* army = game.room.all<Army>(Clan::kGreen).where(in_the_way).first()) {
    return Prompt{"Tap the selected army again to let go of it.", mark_of(army)};
  }
  return std::nullopt;
}

Prompt select(const Game& game, const Instance& thing, std::string words) {
  return clear_the_way(game).value_or(Prompt{std::move(words), mark_of(&thing)});
}

// An idle mine in the same town is worth staffing only when resources are short. With 3 of 8
// resources the prompt leads to the mine; with 8 of 8 and too little food, the player just waits.
Prompt save_up(const Game& game, const Town& town, Cost cost) {
  const auto can_be_started = [&](const Mine& mine) {
    return mine.linkedtotown == town.linkedtotown && mine.staff() == 0 &&
           refusal_to_add_worker(game, mine) == Refusal::kNone;
  };
  const Mine* mine = game.room.all<Mine>().where(can_be_started).first();
  if (mine && town.townslimeresources.held < cost.resources) {
    return prompt_to_staff(game, *mine, "mine");
  }
  return wait_for(game, "Saving up: food " + out_of(town.townslimefood.held, cost.food) +
                            ", resources " + out_of(town.townslimeresources.held, cost.resources));
}

}  // namespace

// A play button in the room is the sign that the map is paused. `what` is then dropped, as nothing
// can come of waiting until time runs.
Prompt wait_for(const Game& game, std::string what) {
  const PlayButtonBase* play = game.room.first<PlayButtonBase>();
  return play ? Prompt{"Tap Play to let time run.", mark_of_control(play)}
              : Prompt{std::move(what)};
}

Prompt prompt_to_fight(const Game& game) {
  return {"Compare the two sides, then tap Fight.",
          mark_of_control(button_named<WideButton>(game, "obj_prebattlefight"))};
}

Prompt prompt_to_build(const Game& game, const PlotIcon& plot, BuildingKind kind) {
  const Town* town = town_of(game, plot.linkedtotown);
  // The cost comes before the plot, so that nobody is led to a button for something the town
  // cannot pay for.
  if (town && !town->can_pay(kBuildingCosts[kind])) {
    return save_up(game, *town, kBuildingCosts[kind]);
  }
  if (!plot.selected) return select(game, plot, "Tap a free plot, under a bobbing hammer.");
  return tap(button_for(game, kind), std::string("Tap ") + kBuildingTitles[kind] + ".");
}

Prompt prompt_to_staff(const Game& game, const Workplace& workplace, std::string_view name) {
  if (!workplace.selected) return select(game, workplace, with_word("Tap the {}.", name));
  return tap(button_named(game, "obj_addworker"), "Tap the plus to add a worker.");
}

Prompt prompt_to_add_house(const Game& game, const Town& town) {
  constexpr Cost kCost = kTownWorkCosts[TownWork::kHouse];
  if (!town.can_pay(kCost)) return save_up(game, town, kCost);
  if (const BarButton* button = button_for(game, TownWork::kHouse))
    return tap(button, "Tap House.");
  // An army over the middle of the town covers the spot that the mark would show, so the town's
  // panel is marked instead.
  if (town.selected && game.room.all<Army>().at(town.box().centre())) {
    return {"Tap the town's panel.", Mark{game.room.in_view(kTownTabPlace), true}};
  }
  return select(game, town, "Tap our town.");
}

// Goes from the barracks to Recruit, then to adding warriors, then to Buy. The Buy button in the
// room tells that the order is already open.
Prompt prompt_to_recruit(const Game& game, const Building& barracks) {
  const BarButton* buy = button_named(game, "obj_confirmbuyingunits");
  if (!buy) {
    if (!barracks.selected) return select(game, barracks, "Tap the barracks.");
    return tap(button_named(game, "obj_plusarmybutton"), "Tap Recruit.");
  }
  const auto usable = [&](const BarButton* button) {
    return button && button->subject() && !button->command().offer(game).obstacle;
  };
  // Buy is tried before the plus, so one affordable warrior is enough to move on.
  if (usable(buy)) return tap(buy, "Add more if you like, then tap Buy.");
  const BarButton* add = button_named(game, "obj_addplus20units");
  if (usable(add)) return tap(add, "Add as many warriors as we can pay for.");
  // Neither button helps, so the order is to be closed. If nothing is in the way, the prompt is
  // empty.
  return clear_the_way(game).value_or(Prompt{});
}

Prompt prompt_to_march(const Game& game, const Army& army, const Instance& goal,
                       std::string_view name) {
  // The end of the path tells whether the army is already bound for this goal; a march to anywhere
  // else does not count.
  if (!army.path.finished() && distance(army.path.points().back(), goal.position()) < kArmyReach) {
    return wait_for(game, with_word("On the march to {}...", name));
  }
  if (const std::optional<Prompt> first = clear_the_way(game, &army)) return *first;
  if (army.selected) return {with_word("Tap {} to march there.", name), mark_of(&goal), true};
  return {army.has_king() ? "Tap the king's army to select it." : "Tap our army to select it.",
          mark_of(&army), true};
}

}  // namespace oozeholm
