#pragma once

#include "engine/Geometry.h"

namespace pelvaro {

/// The colours of the look, for what the code draws and tints itself. Where a screen's words or signs are
/// yellow, green or red, these are the shades of them that belong beside the pictures: warm, and readable on
/// the night-blue panels.
namespace palette {
/// Money, captions and the other yellow words: the middle of the gold gradient.
inline constexpr Color kYellow{255, 210, 74};
/// Titles and stakes: the light end of the gold gradient.
inline constexpr Color kGoldLight{255, 233, 160};
/// A jade, of the felt's family but bright enough to stand out on it.
inline constexpr Color kGreen{63, 214, 138};
/// The lacquer red, lightened so that words in it read on the panels.
inline constexpr Color kRed{240, 71, 58};
/// An amount won and an amount lost, over the table, and the dark outline that holds them on any ground.
inline constexpr Color kGain = kGoldLight;
inline constexpr Color kLoss{255, 138, 122};
inline constexpr Color kMoneyOutline{61, 20, 0};
}  // namespace palette

}  // namespace pelvaro
