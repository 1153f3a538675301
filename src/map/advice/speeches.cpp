/*
 * Holds the king's speeches as constant tables of pages and picks one by level and step. A page
 * pairs its words with a subject, a plain function that searches the room each time it is called,
 * so a table stores no pointer to a king or town that may since have moved or gone. speech_for
 * hands out a span over one of these tables, which have static lifetime, and SpeechMenu keeps that
 * span and its place in it.
 */
#include "map/advice/speeches.h"

#include "core/game.h"
#include "map/advice/speech_menu.h"
#include "map/controller/start_of_play.h"
#include "map/endings/outcome.h"
#include "map/extras/crystal.h"
#include "map/extras/wind_machine.h"
#include "towns/army.h"
#include "towns/town/camp.h"
#include "towns/town/town.h"

namespace oozeholm {
namespace {

// ---- What he speaks of ----

template <Clan kClan>
std::optional<Mark> king(const Game& game) {
  // The king is found through the army that holds him, and that army must be on the island, so one
  // kept off it is not pointed at.
  const auto is_king = [](const Army& army) { return army.has_king() && army.on_island(); };
  return mark_of(game.room.all<Army>(kClan).where(is_king).first());
}

template <int kTerritory>
std::optional<Mark> town(const Game& game) {
  return mark_of(town_of(game, kTerritory));
}

template <class T>
std::optional<Mark> first(const Game& game) {
  // Takes the first match in the room's order, not the nearest. Anything with a y of zero or less
  // is left out.
  return mark_of(game.room.all<T>().where([](const T& thing) { return thing.y > 0; }).first());
}

/// A whole row of the bottom left panel, so that the arrow leaves its figure in sight.
template <int kY>
std::optional<Mark> panel_row(const Game& game) {
  // The mark lies halfway along the row, at x 70, and carries the row's end, 140, separately. For
  // kCards that gives the view position (70, 599), for kCoins (70, 636).
  constexpr double kRowEnd = 140;
  return Mark{game.room.in_view({kRowEnd / 2, kY}), true, kRowEnd};
}

// Constants made from function addresses, which lets the page tables below be constexpr. Nothing
// is searched for until a page's subject is called with the game.
constexpr Page::Subject kHome = town<1>;
constexpr Page::Subject kOurKing = king<Clan::kGreen>;
constexpr Page::Subject kRedKing = king<Clan::kRed>;
constexpr Page::Subject kBlueKing = king<Clan::kBlue>;
constexpr Page::Subject kYellowKing = king<Clan::kYellow>;
constexpr Page::Subject kCards = panel_row<599>;
constexpr Page::Subject kCoins = panel_row<636>;

// ---- Openings. Each ends with the view back home. ----

constexpr Page kTutorial[]{
    {"Ah, there you are! This handsome blob with the crown is me, your king. I do the waving. You "
     "do everything else.",
     kOurKing},
    {"This is our town, and all the land inside the green border is ours. It is small, but so am "
     "I, lying down.",
     kHome},
    {"And that is the grey clan's fortress. They hold two of the island's three towns, and have "
     "never once asked me to tea. Take both, and the island is ours!",
     town<3>},
    {"Don't fret, I shall talk you through it. Your next task is always at the top of the screen, "
     "and my golden arrow shows you where to tap.",
     kHome},
};

// The figures are plain text and are not read from the rules: the five camps, the 1000 resources
// and the ten minutes have to be changed here by hand whenever the island or its goals change.
constexpr Page kSecondTutorial[]{
    {"A bigger island! Begin as before: workers on the farm and in the mine, and houses for more "
     "workers. A wood camp beside trees brings in resources too.",
     kHome},
    {"That is the red king. Unlike the greys, his clan builds, recruits and attacks. Beat him in "
     "battle and the island is ours. If I fall, it is lost, so do look after me.",
     kRedKing},
    {"Warriors cost coins. Build a market to sell our spare goods, and a barracks or an archery "
     "range to spend it all again. That is called economics.",
     kCoins},
    {"A shrine turns food into battle cards. Before a battle begins, open the cards and play one "
     "on our army. It is not cheating if the red king does it too.",
     kCards},
    {"Every town keeps its own goods. Once this one is ours, tap a town, then Share, then its "
     "neighbour, and collectors will carry supplies across.",
     town<2>},
    {"Grey camps squat on good building plots. Clear all five for a star, and gather 1000 "
     "resources for another. The third is for the red king.",
     first<Camp>},
    {"The reds will leave us be for ten minutes or so. After that, mind: only an army standing on "
     "a town defends it. Towers and a wall help. Tap Play when you are ready!",
     kHome},
};

constexpr Page kAfterHeadStart[]{
    {"Back again? While you were away I had a market, a barracks and a shrine put up. They only "
     "need workers. No, no, don't thank me.",
     kHome},
    {"You remember the red king. Beat him and the island is ours. There are stars, too, for "
     "clearing all five grey camps and for gathering 1000 resources.",
     kRedKing},
    {"Keep me in one piece, and tap Play when you are ready.", kHome},
};

// The third page speaks of the machine's town and looks it up as territory 3. The armies find it
// through WindMachine::kTerritory, so the two numbers have to agree.
constexpr Page kWindMachineOpening[]{
    {"The sea is flat calm, and we are stuck here. I tried blowing on the sail. I do not wish to "
     "talk about it.",
     kHome},
    {"Behold, the wind machine! It charges while its region is ours and time is running. We must "
     "hold it until it is full.",
     first<WindMachine>},
    {"The reds want it too, and are coming by balloon, more with every wave. Watch for their "
     "landing marks, and keep an army standing on the machine's town.",
     town<3>},
    {"We win when it is charged, all three towns are ours and no red is left. For stars, gather "
     "700 coins and take me into 5 battles. Carefully.",
     kHome},
};

constexpr Page kTwoKings[]{
    {"Thirteen towns, and two rival kings. Here is the red one. He has grown a grudge.", kRedKing},
    {"And here is the blue one. They dislike each other nearly as much as they dislike us, so let "
     "them squabble. When a king falls, all his towns become ours.",
     kBlueKing},
    {"Beat them both to win. For stars, gather 15 cards from shrines and defeat 1000 warriors. "
     "Take the grey towns near us before they do!",
     kHome},
};

// One sentence runs through the first three pages, so their order is fixed: red, blue, then
// yellow, each with its own king as the subject.
constexpr Page kThreeKings[]{
    {"Three rival kings on one island! Red, who never learns...", kRedKing},
    {"...blue, who never listens...", kBlueKing},
    {"...and yellow, who is new, and terribly shiny. Beat all three, and the island is ours.",
     kYellowKing},
    {"For stars, give 5 towns a wall and both towers, and command 300 warriors at once. I have "
     "always wanted a proper parade.",
     kHome},
};

constexpr Page kCrystalOpening[]{
    {"The last island. Four crystals hum here, and legend says that together they open a portal to "
     "another world.",
     first<Crystal>},
    {"Hold the towns of all four crystal regions at once, and we win. Tread briskly: a crystal "
     "zaps any army that marches past without its holder's leave.",
     town<4>},
    {"Red, blue and yellow have heard the legend too. For stars, win 10 battles and grow 5 towns "
     "to their last house. Once more, my friend!",
     kHome},
};

// Serves the levels that have no table of their own, so it names no count of rivals and no star
// goals. Unlike the openings above, it ends on the king's army, not on the home town.
constexpr Page kConquest[]{
    {"Oof. I shall never get used to portals. A brand new island, and all we have is this town and "
     "my good looks.",
     kOurKing},
    {"Every rival clan has a king, like this one. Beat a king and all his towns are ours. Beat "
     "them all and so is the island. If I fall, it is lost.",
     kRedKing},
    {"Build a farm, a market and a barracks, and take the grey towns before our rivals do. Tap "
     "Play when you are ready!",
     kOurKing},
};

// ---- Closings. The view stays on the king. ----

constexpr Page kWindMachineClosing[]{
    {"Not a red in sight, and just listen to that machine whirr! Feel the breeze! It is getting "
     "right under my crown. To the boats, everyone!"},
};

// These pages leave the subject at its null default, so there is no function to call, and code
// that uses a page must test for that first.
constexpr Page kCrystalClosing[]{
    {"All four crystals are ours! And look, they are flying this way. Is that meant to happen? "
     "Should I duck?"},
    {"The portal! It is true after all. To think that we began with one small town and no farm."},
    {"Well, a king must go first. If it is nice on the other side, I shall wave."},
};

}  // namespace

// Each table has at least one page, so the span is never empty. SpeechMenu relies on this, as its
// words start from pages_[0].
std::span<const Page> speech_for(int level, int speechturn) {
  switch (level) {
    case kTutorialLevel:
      return kTutorial;
    case kHeadStartLevel:
      if (speechturn == kAdviceAfterHeadStart) return kAfterHeadStart;
      return kSecondTutorial;
    case kWindMachineLevel:
      // Step 15 on this level gives the closing, and a step such as 0 or 16 gives the opening.
      if (speechturn == kWindSpeech) return kWindMachineClosing;
      return kWindMachineOpening;
    case 4:
      return kTwoKings;
    case 5:
      return kThreeKings;
    case kCrystalLevel:
      if (speechturn == kCrystalSpeech) return kCrystalClosing;
      return kCrystalOpening;
    default:
      return kConquest;
  }
}

}  // namespace oozeholm
