// Every piece of music and every effect, with its length in seconds as the build renders it.
#pragma once

#include "platform/audio.h"

namespace oozeholm {

// Being `constexpr`, this builds the songs during compilation, so the constants below do not
// depend on the order in which source files start up. The length is simply the number given here;
// a song that is rendered anew with another length needs its number changed by hand.
constexpr Sound song(std::string_view name, double seconds) {
  return {name, SoundGroup::kMusic, seconds};
}
// The group is what sets an effect apart from a song: `switch_sound` loads and unloads `kEffects`
// as a whole. A song made with this function by mistake would be unloaded with the effects when
// sound is switched off.
constexpr Sound effect(std::string_view name, double seconds) {
  return {name, SoundGroup::kEffects, seconds};
}

// A new song or effect must also be entered in `kAllSounds`. That array takes its size from its
// entries, so one left out still builds, but is passed over by whatever goes through the list.
inline constexpr Sound sound_mainmenumusic = song("sound_mainmenumusic", 90.00);
inline constexpr Sound sound_mapsong1 = song("sound_mapsong1", 82.88);
inline constexpr Sound sound_mapsong2 = song("sound_mapsong2", 104.22);
inline constexpr Sound sound_mapsong3 = song("sound_mapsong3", 92.45);
inline constexpr Sound sound_mapsong4 = song("sound_mapsong4", 91.63);
inline constexpr Sound sound_mapsong5 = song("sound_mapsong5", 88.63);
inline constexpr Sound sound_mapsong6 = song("sound_mapsong6", 79.00);
inline constexpr Sound sound_mapsong7 = song("sound_mapsong7", 82.20);
inline constexpr Sound sound_mapsong8 = song("sound_mapsong8", 87.30);
inline constexpr Sound sound_mapsong9 = song("sound_mapsong9", 89.50);
inline constexpr Sound sound_mapsong10 = song("sound_mapsong10", 82.20);
// The songs end with these two, and `kAllSounds` repeats the order of the constants, 13 songs and
// then 32 effects, which makes a missing entry easy to find by comparing the two.
inline constexpr Sound sound_battlesong1 = song("sound_battlesong1", 76.80);
inline constexpr Sound sound_battlesong2 = song("sound_battlesong2", 84.00);

// `inline` gives each of these constants one object, with one address, in the whole program. The
// pointers in `kAllSounds` and the references in the cues therefore mean the same object in
// whichever source file they are used.
inline constexpr Sound sound_arrowrelease = effect("sound_arrowrelease", 0.22);
inline constexpr Sound sound_battlewonlost = effect("sound_battlewonlost", 2.90);
inline constexpr Sound sound_beginbattlehorn = effect("sound_beginbattlehorn", 1.70);
inline constexpr Sound sound_bugcrawling = effect("sound_bugcrawling", 0.80);
// The four clicks are separate sounds with lengths of their own, from 0.40 down to 0.12 seconds.
// The cues at the end of the file pair each with a priority and a gain, so a change of loudness
// belongs there and not here.
inline constexpr Sound sound_click1 = effect("sound_click1", 0.40);
inline constexpr Sound sound_click2 = effect("sound_click2", 0.20);
inline constexpr Sound sound_click3 = effect("sound_click3", 0.14);
inline constexpr Sound sound_click4 = effect("sound_click4", 0.12);
inline constexpr Sound sound_coincollect = effect("sound_coincollect", 0.55);
inline constexpr Sound sound_criticalhit = effect("sound_criticalhit", 0.42);
inline constexpr Sound sound_defencehit = effect("sound_defencehit", 0.30);
inline constexpr Sound sound_gatewallcrash = effect("sound_gatewallcrash", 2.10);
inline constexpr Sound sound_grassflat = effect("sound_grassflat", 0.26);
inline constexpr Sound sound_increaseattackicon = effect("sound_increaseattackicon", 1.05);
inline constexpr Sound sound_increasedefenceicon = effect("sound_increasedefenceicon", 1.20);
inline constexpr Sound sound_increasehealthicon = effect("sound_increasehealthicon", 1.15);
inline constexpr Sound sound_kingattack1 = effect("sound_kingattack1", 0.38);
inline constexpr Sound sound_kingattack2 = effect("sound_kingattack2", 0.65);
inline constexpr Sound sound_level6crystalmoving = effect("sound_level6crystalmoving", 4.80);
inline constexpr Sound sound_magnet = effect("sound_magnet", 1.50);
inline constexpr Sound sound_saving = effect("sound_saving", 1.00);
inline constexpr Sound sound_slimeheadhit = effect("sound_slimeheadhit", 0.19);
inline constexpr Sound sound_slimeswoosh = effect("sound_slimeswoosh", 0.48);
inline constexpr Sound sound_slingerrelease = effect("sound_slingerrelease", 0.18);
inline constexpr Sound sound_spearrelease = effect("sound_spearrelease", 0.28);
inline constexpr Sound sound_starcollected = effect("sound_starcollected", 2.10);
// Equal lengths do not make these two one sound: each has its own name and its own entry in the
// list.
inline constexpr Sound sound_swordhit1 = effect("sound_swordhit1", 0.27);
inline constexpr Sound sound_swordhit2 = effect("sound_swordhit2", 0.27);
inline constexpr Sound sound_wallgatedoorcrash = effect("sound_wallgatedoorcrash", 0.90);
inline constexpr Sound sound_warhorns = effect("sound_warhorns", 3.80);
inline constexpr Sound sound_watchtowercrash1 = effect("sound_watchtowercrash1", 1.55);
inline constexpr Sound sound_watchtowercrash2 = effect("sound_watchtowercrash2", 1.30);

/// For loading them, and for checking the lengths above against the files.
inline constexpr std::array kAllSounds{&sound_mainmenumusic,
                                       &sound_mapsong1,
                                       &sound_mapsong2,
                                       &sound_mapsong3,
                                       &sound_mapsong4,
                                       &sound_mapsong5,
                                       &sound_mapsong6,
                                       &sound_mapsong7,
                                       &sound_mapsong8,
                                       &sound_mapsong9,
                                       &sound_mapsong10,
                                       &sound_battlesong1,
                                       &sound_battlesong2,
                                       &sound_arrowrelease,
                                       &sound_battlewonlost,
                                       &sound_beginbattlehorn,
                                       &sound_bugcrawling,
                                       &sound_click1,
                                       &sound_click2,
                                       &sound_click3,
                                       &sound_click4,
                                       &sound_coincollect,
                                       &sound_criticalhit,
                                       &sound_defencehit,
                                       &sound_gatewallcrash,
                                       &sound_grassflat,
                                       &sound_increaseattackicon,
                                       &sound_increasedefenceicon,
                                       &sound_increasehealthicon,
                                       &sound_kingattack1,
                                       &sound_kingattack2,
                                       &sound_level6crystalmoving,
                                       &sound_magnet,
                                       &sound_saving,
                                       &sound_slimeheadhit,
                                       &sound_slimeswoosh,
                                       &sound_slingerrelease,
                                       &sound_spearrelease,
                                       &sound_starcollected,
                                       &sound_swordhit1,
                                       &sound_swordhit2,
                                       &sound_wallgatedoorcrash,
                                       &sound_warhorns,
                                       &sound_watchtowercrash1,
                                       &sound_watchtowercrash2};

/// An effect as one event plays it: `play(game, cue)`.
struct Cue {
  // A reference, so a cue copies no sound and cannot be assigned anew, and the sound must outlive
  // it. The constants above last the whole run; a cue made from a local sound would be left
  // dangling if it were kept longer.
  const Sound& sound;
  // Handed to the audio unchanged. The cues below lie close together, from 98 to 100, so a new one
  // has to be placed with these numbers in view.
  double priority;
  // Belongs to the cue and not to the sound, so two cues can play one sound at different
  // strengths.
  double gain;
};

// `play(game, kConfirmClick)` hands the audio `sound_click1` with priority 100 and gain 0.4. The
// values stand in the order of the members of `Cue`, and swapping the last two would still build.
inline constexpr Cue kConfirmClick{sound_click1, 100, 0.4};
inline constexpr Cue kChooseClick{sound_click2, 99, 0.4};
// The one click with a gain of 1, against 0.4 for the other three, and the one with the lowest
// priority number.
inline constexpr Cue kMenuClick{sound_click3, 98, 1};
inline constexpr Cue kPlayClick{sound_click4, 100, 0.4};

// The declaration is enough because the functions below take `Game` by reference. The source file
// that defines them includes `core/game.h`, as it reaches into the game's members.
class Game;

/// Silent while sound is switched off.
void play(Game& game, const Cue& cue);

/// Switching off also cuts the effects that are sounding.
void switch_sound(Game& game, bool on);

}  // namespace oozeholm
