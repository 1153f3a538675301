// The records of the five clans' armies.
#pragma once

#include "persistence/record.h"
#include "towns/army.h"

namespace oozeholm {

/// More than any army holds, and few enough for a battle to run.
inline constexpr int kMostUnitsOfAKind = 200;

void army_fields(Game& game, Record& record, Army& army);

/// The player's armies take up their marches and the view goes to the king. A rival's army stands
/// where it was saved.
void settle_army(Game& game, Army& army, const Record& record);

}  // namespace oozeholm
