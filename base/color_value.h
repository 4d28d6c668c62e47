#pragma once

#include <cstdint>

// A colour reference laid out 0x00BBGGRR, red in the lowest byte; the
// settings file holds it as a decimal integer.
using TColor = std::uint32_t;
