#pragma once
// The constant tables of the settings: the seven colour items (colors.h) with
// their keys, names and two default schemes, and the seven sound events with
// their INI names, dialog names and default files. Every other file takes
// these names and numbers from here, so each is written once.

#include "colors.h"

#include <array>

// Sound events: indexes into TOptions::SoundEnabled and TOptions::SoundFiles.
namespace SoundEvent {
enum : int { ComputerMove, HumanMove, Error, Win, Loss, Draw, New };
}
constexpr int SoundEventCount = 7;

using TColorScheme = std::array<TColor, ColorItemCount>;

struct TColorItemInfo {
    const char* IniKey;      // key in section Color
    const char* DialogName;  // what the Preferences dialog lists
};

struct TSoundEventInfo {
    const char* IniName;      // forms the keys <IniName>On and <IniName>File
    const char* DialogName;   // text of the event's row in the sound list
    const char* DefaultFile;  // empty: no default file, and off by default
};

extern const std::array<TColorItemInfo, ColorItemCount> ColorItems;
extern const std::array<TSoundEventInfo, SoundEventCount> SoundEvents;

// The scheme for screens below 16 bits per pixel and the one for 16 and more.
extern const TColorScheme ColorScheme8Bit;
extern const TColorScheme ColorScheme16Bit;

// The scheme that fits a screen of the given bits per pixel.
const TColorScheme& defaultColorScheme(int bitsPerPixel);
