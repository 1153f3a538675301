#include "map/hud/hint_strip.h"

#include <span>

#include "core/art/common.h"
#include "core/art/fonts.h"
#include "core/files.h"
#include "core/game.h"
#include "core/ui/speech_panel.h"
#include "frontend/curtain.h"
#include "map/advice/tutor.h"
#include "map/extras/wind_machine.h"
#include "map/menus/bar_button.h"
#include "map/menus/unit_buying.h"
#include "map/sprites.h"
#include "towns/buildings/mine.h"
#include "towns/running_state.h"
#include "towns/town/camp.h"
#include "towns/town/town.h"

namespace oozeholm {
namespace {

constexpr Point kOverTheBar{640, 572};
constexpr Point kOverTheOrder{585, 458};
constexpr Point kTextOffset{12, -2};
constexpr double kClearanceOverMarker = 4;

struct Hint {
  enum Tone { kPlain, kWarning, kQuestion };

  std::string text;
  Tone tone = kPlain;
};

/// A button that has just done its work says what it does, not why it could not do it again.
Hint hint_for(const Game& game, const BarButton& button, bool just_used) {
  const Command& command = button.command();
  const Offer offer = command.offer(game);
  if (offer.obstacle && !just_used) return {offer.obstacle->sentence, Hint::kWarning};
  if (!button.confirm) return {offer.hint};
  return {command.question.empty() ? offer.hint : command.question, Hint::kQuestion};
}

/// For an open bar while no button is singled out.
Hint hint_for_bar(const Instance* subject) {
  if (dynamic_cast<const UnitOrder*>(subject)) return {"Choose a warrior, add some, then tap Buy."};
  if (dynamic_cast<const PlotIcon*>(subject)) return {"Choose what to build on this plot."};
  if (dynamic_cast<const Town*>(subject)) return {"Grow the town, defend it, or share its goods."};
  const auto* place = dynamic_cast<const Workplace*>(subject);
  if (!place || !place->takes_workers()) return {"Recruit warriors for your armies here."};
  if (place->staff() == 0) return {"Nobody works here. Add a worker.", Hint::kWarning};
  return {place->finished() ? "Workers make the goods, and collectors carry them."
                            : "Workers build it while the map is running."};
}

/// Why the thing that was tapped has opened no buttons.
std::optional<Hint> hint_for_thing(const Game& game, Point pointer) {
  const auto is_shown = [](const PlotObject& thing) { return thing.infoselected; };
  if (const PlotIcon* plot = game.room.all<PlotIcon>().where(is_shown).at(pointer)) {
    if (plot->under_camp(game)) return Hint{"Beat this camp to build here.", Hint::kWarning};
    if (plot->clickable) return std::nullopt;
    return Hint{"The town needs " + std::to_string(kCheapestBuilding.food) + " food and " +
                    std::to_string(kCheapestBuilding.resources) + " resources to build.",
                Hint::kWarning};
  }
  if (const auto* machine = game.room.all<WindMachine>().where(is_shown).at(pointer)) {
    return Hint{machine->completebuilding ? "The wind machine is charged. Beat the last red armies."
                                          : "The wind machine charges while you hold its town."};
  }
  const Mine* mine = game.room.all<Mine>().where(is_shown).at(pointer);
  if (mine && !mine->productive()) return Hint{"This mine is worked out.", Hint::kWarning};
  return std::nullopt;
}

/// The buttons of what is selected.
template <class AnyGame>
auto buttons_with_subject(AnyGame& game) {
  return game.room.template all<BarButton>().where(
      [](const BarButton& button) { return button.subject(); });
}

/// A file of this island, or the progress, that the last try since the island was entered could
/// not write.
std::optional<Hint> hint_for_saving(const Game& game) {
  static constexpr std::array kCampaignFiles{kCampaignWorldFile, kProgressFile};
  static constexpr std::array kConquestFiles{kConquestWorldFile, kConquestSettingsFile,
                                             kConquestAdviceFile};
  const bool conquest = game.globals.currentlevel == kConquestLevel;
  const std::span<const std::string_view> island_files =
      conquest ? std::span<const std::string_view>(kConquestFiles)
               : std::span<const std::string_view>(kCampaignFiles);
  for (const std::string_view file : island_files) {
    if (const auto reason = game.storage.write_failure(file)) {
      return Hint{not_saved_line(file, *reason), Hint::kWarning};
    }
  }
  return std::nullopt;
}

/// Where nothing else is to be said: whether the island is being saved, and what the player is
/// still to be told of its files. Those lines wait while a curtain hides them, for until the
/// curtain has opened, what the island will make of its files is not known.
std::optional<Hint> hint_for_files(const Game& game) {
  if (auto saving = hint_for_saving(game)) return saving;
  const std::string* notice = game.notices.first();
  if (!notice || curtain_opening(game) || curtain_closing(game)) return std::nullopt;
  return Hint{*notice, Hint::kWarning};
}

std::optional<Hint> present_hint(const Game& game, const BarButton* just_used) {
  if (game.room.all<SpeechPanel>().at(game.room.in_view(SpeechPanel::kPlace)) ||
      battle_pending(game) || game.globals.allselected) {
    return std::nullopt;
  }
  const Point pointer = game.room.in_view(game.pointer.position());
  const MapMenu* menu = game.room.all<MapMenu>().at(pointer);
  if (menu && !menu->explanation().empty()) return Hint{menu->explanation()};

  const auto buttons = buttons_with_subject(game);
  if (!buttons.any()) {
    if (auto hint = hint_for_thing(game, pointer)) return hint;
    return hint_for_files(game);
  }

  const BarButton* button = buttons.at(pointer);
  if (!button) button = buttons.where([](const BarButton& each) { return each.confirm; }).first();
  return button ? hint_for(game, *button, button == just_used)
                : hint_for_bar(buttons.first()->subject());
}

/// Over the bar, or over the king's ring and arrow where they would cross it.
Point place_of_hint(const Game& game) {
  Point at = game.room.in_view(game.room.exists<UnitOrder>() ? kOverTheOrder : kOverTheBar);
  const Tutor* tutor = game.room.first<Tutor>();
  const std::optional<Mark> mark = tutor ? tutor->prompt().mark : std::nullopt;
  const std::optional<Box> marker = mark ? marker_extent(game, *mark) : std::nullopt;
  if (marker && marker->overlaps(spr_map_hint.box().moved(at))) {
    at.y = marker->top - kClearanceOverMarker - spr_map_hint.size.height / 2;
  }
  return at;
}

}  // namespace

HintStrip::HintStrip() { depth = MapMenu::kDepth - 2; }

// It steps before any bar button, which are made later, so a press is judged before it acts.
void HintStrip::step(Game& game) {
  game.notices.collect(game.storage);
  // Only frames in which the line can be read count: not those under a curtain.
  const auto hint = present_hint(game, just_used_.get());
  const std::string* notice = game.notices.first();
  if (hint && notice && hint->text == *notice) game.notices.seen_first(kNoticeFrames);

  BarButton* under = buttons_with_subject(game).at(game.room.in_view(game.pointer.position()));
  if (just_used_.get() != under) just_used_ = {};
  if (game.pointer.pressed() && under && !under->command().offer(game).obstacle) just_used_ = under;
}

std::optional<Box> HintStrip::extent(const Game& game) const {
  if (!present_hint(game, just_used_.get())) return std::nullopt;
  return spr_map_hint.box().moved(place_of_hint(game));
}

void HintStrip::draw_end(const Game& game, Canvas& canvas) const {
  const auto hint = present_hint(game, just_used_.get());
  if (!hint) return;
  const Point at = place_of_hint(game);
  canvas.sprite(spr_map_hint, static_cast<int>(hint->tone), at);
  canvas.text(hintfont, hint->text, at + kTextOffset, {.colour = kInk});
}

}  // namespace oozeholm
