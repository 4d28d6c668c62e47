#include "midi_check.h"

#include <cstdint>

namespace {

std::uint32_t bigEndian(std::string_view bytes)
{
    std::uint32_t value = 0;
    for (char c : bytes)
        value = (value << 8) | static_cast<unsigned char>(c);
    return value;
}

}  // namespace

bool isStandardMidi(std::string_view content)
{
    // 1. The header chunk: length, format, track count, time division.
    if (content.size() < 14 || content.substr(0, 4) != "MThd")
        return false;
    const std::uint32_t headerLength = bigEndian(content.substr(4, 4));
    if (headerLength < 6 || headerLength > content.size() - 8)
        return false;
    if (bigEndian(content.substr(10, 2)) == 0 || bigEndian(content.substr(12, 2)) == 0)
        return false;

    // 2. The chunks after it must fit the file; one must be a track.
    bool trackFound = false;
    std::size_t at = 8 + headerLength;
    while (content.size() - at >= 8) {
        const std::uint32_t length = bigEndian(content.substr(at + 4, 4));
        if (length > content.size() - at - 8)
            return false;
        trackFound = trackFound || content.substr(at, 4) == "MTrk";
        at += 8 + length;
    }
    return trackFound;
}
