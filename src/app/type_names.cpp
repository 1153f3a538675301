/*
 * Answers whether a string is one of the game's flat type names. The table holds regular
 * expressions grouped by part of the game, and the first call to is_type_name joins them into one
 * pattern, fills in the clan words and compiles it. Later calls only match against that result. A
 * new object type is recognised once the exact string that its type_name() returns fits a pattern
 * in the table.
 */
#include "app/type_names.h"

#include <regex>

namespace oozeholm {
namespace {

// Regular expressions, in which "{}" is a clan's word (none for green).
constexpr std::string_view kTypeNames[] = {
    // Shared
    "obj_cameramovement",
    "obj_(closing|opening)loadingscreen[LR]",
    "obj_(star|smoke)particle",

    // Front end
    "HUD_control_main_menu(_levels)?",
    "obj_main_menu_box[LCR](continue|randomcontinue)?",
    "obj_main_menu_(sound|music|home|resetgame)button",
    "obj_main_menu_(grass|slimes|slimespawn[12]|onlooker|comingsoon)",
    "obj_main_menu_(levelselect|nextsetoflevels|startrandomisland|selectclans|selectmapsize)",
    "obj_mainmenu_(twitter|facebook)link",
    "obj_privacypolicylink",
    "obj_resetfilesmenu",

    // Island ground
    "par_workerpathblock",
    "obj_(effectacidbubble(spawn)?|vocsmoke(spawn|effect1)|surf|map_figure)",
    "obj_path(cross|Tshape[UDLR]|[TB][LR]|S[12]|center[LRUD](nogap)?|corner[TB][LR])",
    "obj_pathtown(ALL|LUR|LDR|LUD|RUD|LU|LD|RU|RD|LR|UD)",

    // Conquest: both are gone before the first frame
    "obj_(randomlevel|pathboundboxforrandommap)",

    // Towns
    "obj_map_(town|camp|mine)",
    "obj_build_here_icon(_depth)?",
    "obj_mouseclickmarker",
    "obj_armybadges",
    "obj_map_{}(farm|woodcamp|market|shrine|barracks|archery)",
    "par_{}structure",
    "obj_map_(grey)?shrine_depth",
    "obj_(house|watchtower|gatewall)beingbuilt",
    "obj_{}slimetown(share)?worker",
    "obj_{}slimearmyicon",
    "obj_slimearmyunitincrease",
    "obj_(food|wood|coin|card)beingadded",
    "obj_warningsymbol",
    "obj_sharing(arrow|routepoint)",
    "obj_slimearmymarkerpoint",
    "obj_aipoint",
    "obj_ai(red|blue|yellow)attackpoint",
    "obj_map_treezone([1-9]|[12][0-9]|3[0-2])",
    "par_trees",
    "obj_treezonestump",

    // Map
    "HUD_control_map",
    "obj_tempcameramovement",
    "par_(selected_menus|building_add_buttons)",
    "obj_bottomleftmenu",
    "obj_coins",
    "obj_total_slime_armies",
    "obj_snoozeicon",
    "obj_map_(battlecards|hint|playbutton|pausebutton|homebutton|homeconfirm)",
    "obj_{}armyselectedmenu",
    "obj_town_(selected_menu|plot_menu[1-5]|shareresources)",
    "obj_town_add_(house|gatewall|watchtower)",
    "obj_town(add|minus)slimecollector",
    "obj_build_here_selected",
    "obj_add_building_(farm|wood_camp|market|shrine|barracks|archery)",
    "obj_(add|minus)workerbuttonfor(farm|woodcamp|market|shrine|barracks|archery|mine)",
    "obj_sellbuildingbutton(farm|for(woodcamp|market|shrine|barracks|archery))",
    "obj_(replenishfarm|shrineacceptfood|plusarmy|cancelnewarmy)button",
    "obj_changetradingresourcemarket",
    "obj_addplus(1|5|10|20)units",
    "obj_add((|medium|heavy|spear|archer|big)slime|slimeslinger)unitbutton",
    "obj_(confirmbuyingunits|unitscounterpoint|slimearmyiconbeingcreated)",
    "obj_(armymarshal|goalkeeper)",
    "obj_prebattle(menu|fight|withdraw)",
    "obj_speech(menu|dontshowagain)",
    "obj_map_(tutor|notice|advicering)",
    "obj_level_(complete|failed)(_button)?",

    // Level extras
    "obj_map_specialbuilding",
    "obj_(redslimearmyballoon|balloonlandingzone|balloonstartpoint|landingtarget)",
    "obj_crystal(small|attack|attackexplosion)",
    "obj_endgameportal",
    "obj_map_holemonster(attack)?",

    // Battlefield
    "obj_spawnpoint[12]",
    "obj_battleend1?",
    "obj_roomblock[UD]",
    "obj_gatewallblock[RULD]",
    "obj_slimecoin",
    "obj_{}(watchtower[12])?attackspot",
    "obj_{}kingslimeattackspot[12]",

    // Battle
    "HUD_control_battle",
    "obj_battlebeginbutton",
    "obj_text_(begin_battle|battle_won_lost)",
    "obj_speechmenubattle",
    "obj_pausebackground",
    "obj_battle_backto(map|mainmenu)option",
    "obj_battle_(pause|play|backtomap|mainmenu|(sound|music)(on|off))button",
    "obj_bug(block[RULD]|endpoint)?",
    "obj_grass",
    "obj_treedesign(top|bottom)",
    "obj_battlescenery",

    // Units
    "par_{}slime",
    "obj_{}((medium|heavy|spear|archer|big)?slime|slimeslinger)(death[RULD])?",
    "obj_{}kingslime(deathR|attack)?",
    "obj_kingslimeattackexplode",
    "obj_{}slimeslingerattack([LR]|death([RULD]|H[UD]))",
    "obj_{}(archerslime|spearslimerange)attackR",
    "obj_text_(block|critical_hit)",
    "obj_smokeeffect",

    // Fortifications
    "obj_(tower[12]|gatewall)spawnpoint",
    "obj_{}(watchtower[12]|gatewall)(archer)?",
    "obj_{}(watchtowerarcherdeath|gatewallarcherdeathR)",
    "obj_watchtowerdeathD",
    "obj_gatewall(death|doordeath|deathtoppost)",
    "obj_wall[UD]",
    "obj_gatewallpar{}slimeblock",
    "obj_smokeeffectGW",

    // Cards
    "obj_battlecard(s|option|arrow)",
    "obj_battlevstext",
    "obj_coinsbattle",
    "obj_coinmagnet",
    "obj_{}(health|firststrike|slimestrike|arrow|shield)icon",
    "obj_{}battle(health|firststrike|critical|defend)icon",
};

}  // namespace

// Case counts, and the whole name has to fit one pattern: obj_map_treezone32 is a type name, while
// obj_map_treezone0, obj_map_treezone07 and obj_map_treezone33 are not. An empty name gives false,
// since every pattern starts with fixed letters.
bool is_type_name(std::string_view name) {
  // Built on the first call and kept, since compiling this many alternatives costs far more than a
  // match. A malformed pattern in the table makes std::regex throw here at run time, not when the
  // program is compiled.
  static const std::regex kAnyName = [] {
    std::string choices;
    // Each pattern becomes one alternative. The bar binds loosest of all regex operators, so the
    // patterns need no brackets around them, and their order does not change the answer.
    for (const std::string_view pattern : kTypeNames) choices.append(pattern).append("|");
    // Drops the bar after the last pattern. Left in, it would add an empty alternative, and the
    // empty string would count as a type name.
    choices.pop_back();
    // The braces are escaped because a regex reads them as a repeat count. The empty first choice
    // stands for green: obj_{}slimearmyicon accepts obj_slimearmyicon and obj_redslimearmyicon,
    // but not obj_greenslimearmyicon.
    return std::regex(
        std::regex_replace(choices, std::regex(R"(\{\})"), "(|grey|red|blue|yellow)"));
  }();
  // Takes iterators, as std::regex_match has no overload for a string_view. It is a match and not
  // a search, so obj_bug and obj_bugblockR pass while obj_bugs fails.
  return std::regex_match(name.begin(), name.end(), kAnyName);
}

}  // namespace oozeholm
