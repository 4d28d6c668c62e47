#include "midi_check.h"

#include <cstdint>

namespace {

std::uint32_t BigEndian(std::string_view Bytes)
{
    std::uint32_t Value = 0;
    for (char C : Bytes)
        Value = (Value << 8) | static_cast<unsigned char>(C);
    return Value;
}

}  // namespace

bool IsStandardMidi(std::string_view Content)
{
    // 1. The header chunk: length, format, track count, time division.
    if (Content.size() < 14 || Content.substr(0, 4) != "MThd")
        return false;
    const std::uint32_t HeaderLength = BigEndian(Content.substr(4, 4));
    if (HeaderLength < 6 || HeaderLength > Content.size() - 8)
        return false;
    if (BigEndian(Content.substr(10, 2)) == 0 || BigEndian(Content.substr(12, 2)) == 0)
        return false;

    // 2. The chunks after it must fit the file; one must be a track.
    bool TrackFound = false;
    std::size_t At = 8 + HeaderLength;
    while (Content.size() - At >= 8) {
        const std::uint32_t Length = BigEndian(Content.substr(At + 4, 4));
        if (Length > Content.size() - At - 8)
            return false;
        TrackFound = TrackFound || Content.substr(At, 4) == "MTrk";
        At += 8 + Length;
    }
    return TrackFound;
}
