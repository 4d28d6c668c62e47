#pragma once
// Colours: the colour type and the seven colour items the settings, the
// painters and the Preferences dialog all number alike.

#include <cstdint>

// A colour reference laid out 0x00BBGGRR, red in the lowest byte; the
// settings file holds it as a decimal integer.
using TColor = std::uint32_t;

// Colour items: indexes into TOptions::Colors, in the order of the settings
// file and of the Preferences dialog's list.
namespace ColorItem {
enum : int { Computer, Human, ChipBorder, Cell1, Cell2, Grid, Frame };
}
inline constexpr int ColorItemCount = 7;
