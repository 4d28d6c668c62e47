#pragma once
// What a board cell holds. A piece names its side: negating a side gives its
// opponent. The border ring around the board differs from every piece and
// from an empty cell, so a scan stops there without a bounds test.

#include <cstdint>

inline constexpr std::int32_t ComputerPiece = 1;
inline constexpr std::int32_t UserPiece = -1;
inline constexpr std::int32_t EmptyCell = 0;
inline constexpr std::int32_t BorderCell = -2;
