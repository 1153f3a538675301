// The five clans, their colours, and the way their names enter other names.
#pragma once

#include <string>
#include <string_view>

#include "platform/enum_array.h"
#include "platform/sprite.h"

namespace oozeholm {

class Fields;

/// Green is the player, grey is neutral, and the others are rivals that act on their own.
enum class Clan { kGreen, kGrey, kRed, kBlue, kYellow, kCount };

inline constexpr auto kClans = values_of<Clan>();
inline constexpr std::array kRivalClans{Clan::kRed, Clan::kBlue, Clan::kYellow};

template <class T>
using PerClan = EnumArray<Clan, T>;

constexpr bool is_rival(Clan clan) { return clan != Clan::kGreen && clan != Clan::kGrey; }

/// Art is drawn in green's three shades, and recoloured for the others.
inline constexpr PerClan<Palette> kClanPalettes{{
    {"green", "", rgb(0x9bf06a), rgb(0x4fc23c), rgb(0x2a8a35)},
    {"grey", "grey", rgb(0xdcdde6), rgb(0xa3a6b8), rgb(0x6c6f86)},
    {"red", "red", rgb(0xff9480), rgb(0xea4a45), rgb(0xa82840)},
    {"blue", "blue", rgb(0x86d2ff), rgb(0x3a8ff0), rgb(0x2a55b8)},
    {"yellow", "yellow", rgb(0xfff08a), rgb(0xf7c531), rgb(0xcc8a1c)},
}};

constexpr const Palette* palette_of(Clan clan) { return &kClanPalettes[clan]; }

/// Fills the "{}" with the clan's word, which green goes without: "obj_slime", "obj_redslime".
std::string with_clan_word(std::string_view pattern, Clan clan);
/// Fills the "{}" with the clan's name: "ownedbygreenslimes".
std::string with_clan_name(std::string_view pattern, Clan clan);

/// Offers an owner as the five flags `ownedbygreenslimes` to `ownedbyyellowslimes`.
void describe_owner(Fields& fields, Clan& owner);

}  // namespace oozeholm
