#include <cstdint>
#include <limits>

#include "ini_file.h"

namespace {

int DigitValue(char C, int Base)
{
    int Value = -1;
    if (C >= '0' && C <= '9')
        Value = C - '0';
    else if (C >= 'a' && C <= 'f')
        Value = C - 'a' + 10;
    else if (C >= 'A' && C <= 'F')
        Value = C - 'A' + 10;
    return Value < Base ? Value : -1;
}

}  // namespace

std::optional<std::int32_t> ParseIniInteger(std::string_view Text)
{
    // 1. Optional sign.
    std::size_t At = 0;
    bool Negative = false;
    if (At < Text.size() && (Text[At] == '+' || Text[At] == '-'))
        Negative = Text[At++] == '-';

    // 2. Hexadecimal behind "$", "0x", "0X", "x" or "X"; decimal otherwise.
    int Base = 10;
    if (At < Text.size() && (Text[At] == '$' || Text[At] == 'x' || Text[At] == 'X')) {
        Base = 16;
        ++At;
    } else if (At + 1 < Text.size() && Text[At] == '0' && (Text[At + 1] == 'x' || Text[At + 1] == 'X')) {
        Base = 16;
        At += 2;
    }

    // 3. At least one digit and nothing after the digits. A decimal number must
    //    fit a signed 32-bit integer; a hexadecimal one may use all 32 bits
    //    (colours and masks are written that way) and stands for their pattern.
    if (At == Text.size())
        return std::nullopt;
    const std::uint64_t Limit = Base == 16 ? 0xFFFFFFFFull : (Negative ? 0x80000000ull : 0x7FFFFFFFull);
    std::uint64_t Magnitude = 0;
    for (; At < Text.size(); ++At) {
        const int Digit = DigitValue(Text[At], Base);
        if (Digit < 0)
            return std::nullopt;
        Magnitude = Magnitude * Base + Digit;
        if (Magnitude > Limit)
            return std::nullopt;
    }
    std::uint32_t Bits = static_cast<std::uint32_t>(Magnitude);
    if (Negative)
        Bits = 0u - Bits;
    return static_cast<std::int32_t>(Bits);
}
