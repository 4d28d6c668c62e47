#pragma once
// Stepping rules of the level and board-size commands. The level stays
// within the range the Preferences dialog offers; the board-size commands
// step to the next even side between 4 and 24, so an odd side left by the
// dialog comes back to the even sizes in either direction.

#include "game_limits.h"

#include <optional>
#include <string>

// The next level, or nothing at the limit.
std::optional<int> levelAbove(int level, int maxLevel);
std::optional<int> levelBelow(int level, int minLevel);

// The next even side, or nothing at the limit.
std::optional<int> fieldSizeAbove(int size);
std::optional<int> fieldSizeBelow(int size);

// "24x24 is the maximal game field size. It cannot be increased any more."
std::string maximalFieldSizeMessage();
// "4x4 is the minimal game field size. It cannot be decreased any more."
std::string minimalFieldSizeMessage();
