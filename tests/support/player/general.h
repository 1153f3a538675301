// The test player's armies: whom it recruits, where they march, and when they decline a battle.
#pragma once

namespace oozeholm {

class Hands;
struct Ambitions;
struct Meeting;

/// Buys warriors, and finds something to do for every army that stands idle.
void command_armies(Hands& hands, const Ambitions& ambitions);

/// For a meeting in which the player attacks, and so may withdraw.
bool worth_fighting(const Meeting& meeting);

}  // namespace oozeholm
