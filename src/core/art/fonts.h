// The sizes of type in the game, and the colours of its texts.
#pragma once

#include "platform/sprite.h"

namespace oozeholm {

inline constexpr Font mainmenufont{Typeface::kTitle, 56, 4};
inline constexpr Font mainmenufontsmaller{Typeface::kTitle, 38, 3};
inline constexpr Font mainmenufontverysmall{Typeface::kTitle, 24, 2};
inline constexpr Font mainmenustargoals{Typeface::kSentence, 17};
inline constexpr Font speechfontsmall{Typeface::kSentence, 19};
/// For the line on a hint strip.
inline constexpr Font hintfont{Typeface::kSentence, 17};
inline constexpr Font resourcefont{Typeface::kTitle, 19, 2};
inline constexpr Font unitcountfont{Typeface::kTitle, 22, 2};
/// For the word or two on a button.
inline constexpr Font captionfont{Typeface::kTitle, 15, 2};

/// The dark violet of every outline.
inline constexpr Colour kInk = rgb(0x26203a);
inline constexpr Colour kGold = rgb(0xffd23f);
inline constexpr Colour kGainGreen = rgb(0xa4ff72);
inline constexpr Colour kLossRed = rgb(0xff9480);

}  // namespace oozeholm
