// Loading and saving TOptions, row by row of the settings table.

#include <filesystem>
#include <type_traits>

#include "ini_file.h"
#include "options.h"
#include "settings_rows.h"
#include "text_translation.h"

namespace {

// Reads a row's key as the type of its default.
TSettingValue readSetting(const TIniFile& ini, const TSettingRow& row, const TSettingValue& defaultValue)
{
    return std::visit(
        [&](const auto& fallback) {
            using T = std::decay_t<decltype(fallback)>;
            if constexpr (std::is_same_v<T, bool>)
                return TSettingValue(std::in_place_type<bool>, ini.ReadBool(row.Section, row.Key, fallback));
            else if constexpr (std::is_same_v<T, std::int32_t>)
                return TSettingValue(std::in_place_type<std::int32_t>, ini.ReadInteger(row.Section, row.Key, fallback));
            else
                return TSettingValue(std::in_place_type<std::string>, ini.ReadString(row.Section, row.Key, fallback));
        },
        defaultValue);
}

void writeSetting(TIniFile& ini, const TSettingRow& row, const TSettingValue& value)
{
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>)
                ini.WriteBool(row.Section, row.Key, v);
            else if constexpr (std::is_same_v<T, std::int32_t>)
                ini.WriteInteger(row.Section, row.Key, v);
            else
                ini.WriteString(row.Section, row.Key, v);
        },
        value);
}

}  // namespace

void TOptions::LoadFromIni(int colourDepth)
{
    // 1. Open the file; a missing one reads as empty.
    TIniFile ini(IniFileName);
    ini.Load();

    // 2. Every setting in the table's order, each with its default for this
    //    screen.
    for (const TSettingRow& row : SettingRows())
        row.Put(*this, readSetting(ini, row, row.Default(colourDepth)));
}

bool TOptions::SaveToIni(const TWindowGeometry& live, std::string& errorText) const
{
    // 1. Open the file, keeping what the game does not know; a file that
    //    exists but cannot be read is not overwritten.
    TIniFile ini(IniFileName);
    const bool readable = ini.Load();

    // 2. Every setting in the table's order, the geometry from the live
    //    window.
    for (const TSettingRow& row : SettingRows())
        writeSetting(ini, row, row.Get(*this, live));

    // 3. Replace the file as a whole.
    if (readable && ini.Save())
        return true;
    std::error_code error;
    const std::filesystem::path fullPath = std::filesystem::absolute(IniFileName, error);
    errorText = fillText(translatedText("Settings", REVERSI_TRANSLATABLE("Settings", "Unable to write to %1")),
                         {error ? IniFileName : fullPath.string()});
    return false;
}
