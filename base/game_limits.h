#pragma once
// The board sides and the levels, as far as the engine, the settings, the
// commands and the Preferences dialog share them.

#include <cstdint>

// Board sides. The engine builds boards from 4 to 24 cells a side, and the
// board-size commands step between the same limits; 8 is the classic board.
inline constexpr std::int32_t MinFieldSize = 4;
inline constexpr std::int32_t MaxFieldSize = 24;
inline constexpr std::int32_t ClassicFieldSize = 8;

// Levels. The level commands and the Preferences dialog offer MinLevel to
// MaxLevel, and a level read from the settings file is brought within them;
// the search itself is defined from LowestLevel up.
inline constexpr std::int32_t LowestLevel = -20;
inline constexpr std::int32_t MinLevel = -3;
inline constexpr std::int32_t MaxLevel = 11;

// The computer's thinking time in milliseconds: the Preferences dialog offers
// up to MaxDelay, and a longer one read from the settings file is cut to it.
inline constexpr std::int32_t MaxDelay = 5000;
