#pragma once
// The rows of the settings file: one per setting of TOptions, with its
// section, its key, its default and its field, in the order a load reads
// them and a save writes them. That order is also the layout of a file the
// first save creates: the sections stand in the order of their first rows
// (Logic, View, Sound, Color, Extras) and each section's keys in the order of
// its rows. A section missing from an existing file is added at its end. A new setting is one row here and its field in
// TOptions.
//
// The type of a row's default says how its key is read and written: an
// integer, a boolean ("1" or "0") or a text. Colours are integers in the
// file. Defaults may depend on the screen's bits per pixel.

#include "options.h"

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

using TSettingValue = std::variant<std::int32_t, bool, std::string>;

struct TSettingRow {
    const char* Section;
    std::string Key;
    // What a missing or unreadable key gives on a screen of this many bits
    // per pixel.
    std::function<TSettingValue(int colourDepth)> Default;
    // Puts a value read from the file into the settings; the move hint and
    // the sound switch go through their setters, and the level and the delay
    // are brought within what the game offers.
    std::function<void(TOptions&, const TSettingValue&)> Put;
    // What a save writes: the field, or for the window's geometry its live
    // value.
    std::function<TSettingValue(const TOptions&, const TWindowGeometry&)> Get;
};

// Every setting, in the order of loading and saving.
const std::vector<TSettingRow>& SettingRows();
