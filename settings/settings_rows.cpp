#include "settings_rows.h"

#include <algorithm>
#include <type_traits>

namespace {

using TDefault = std::function<TSettingValue(int colourDepth)>;

TSettingValue toValue(std::int32_t value)
{
    return TSettingValue(std::in_place_type<std::int32_t>, value);
}
TSettingValue toValue(bool value)
{
    return TSettingValue(std::in_place_type<bool>, value);
}
TSettingValue toValue(const std::string& value)
{
    return TSettingValue(std::in_place_type<std::string>, value);
}
// The file holds a colour as the signed integer of its bits.
TSettingValue toValue(TColor value)
{
    return toValue(static_cast<std::int32_t>(value));
}

template <class T>
T fromValue(const TSettingValue& value)
{
    if constexpr (std::is_same_v<T, TColor>)
        return static_cast<TColor>(std::get<std::int32_t>(value));
    else
        return std::get<T>(value);
}

template <class T>
TDefault fixed(const T& defaultValue)
{
    return [value = toValue(defaultValue)](int) { return value; };
}

// Screens of 16 bits per pixel and more get lighting, no grid and the
// 16-bit colour scheme.
bool isDeepScreen(int colourDepth)
{
    return colourDepth >= 16;
}

template <class T>
TSettingRow fieldRow(const char* section, const char* key, TDefault byDepth, T TOptions::*field)
{
    return {section, key, std::move(byDepth),
            [field](TOptions& options, const TSettingValue& value) { options.*field = fromValue<T>(value); },
            [field](const TOptions& options, const TWindowGeometry&) { return toValue(options.*field); }};
}

template <class T>
TSettingRow fieldRow(const char* section, const char* key, const T& defaultValue, T TOptions::*field)
{
    return fieldRow(section, key, fixed(defaultValue), field);
}

template <class T, std::size_t N>
TSettingRow elementRow(const char* section, std::string key, TDefault byDepth, std::array<T, N> TOptions::*field,
                       int index)
{
    return {section, std::move(key), std::move(byDepth),
            [field, index](TOptions& options, const TSettingValue& value) {
                (options.*field)[std::size_t(index)] = fromValue<T>(value);
            },
            [field, index](const TOptions& options, const TWindowGeometry&) {
                return toValue((options.*field)[std::size_t(index)]);
            }};
}

// A switch the window shows at once: loading goes through its setter.
TSettingRow switchRow(const char* section, const char* key, bool defaultValue, bool TOptions::*field,
                      void (TOptions::*setter)(bool))
{
    TSettingRow row = fieldRow(section, key, defaultValue, field);
    row.Put = [setter](TOptions& options, const TSettingValue& value) { (options.*setter)(std::get<bool>(value)); };
    return row;
}

// The window's geometry: loaded into its field, saved from the live window.
TSettingRow geometryRow(const char* key, std::int32_t TOptions::*field, std::int32_t TWindowGeometry::*live)
{
    TSettingRow row = fieldRow("View", key, std::int32_t(-1), field);
    row.Get = [live](const TOptions&, const TWindowGeometry& geometry) { return toValue(geometry.*live); };
    return row;
}

std::vector<TSettingRow> makeRows()
{
    std::vector<TSettingRow> rows;

    // 1. The computer's play, within the levels and the thinking time the
    //    game offers, so a value typed by hand cannot stall it.
    TSettingRow delay = fieldRow("Logic", "Delay", std::int32_t(300), &TOptions::Delay);
    delay.Put = [](TOptions& options, const TSettingValue& value) {
        options.Delay = std::min(std::get<std::int32_t>(value), MaxDelay);
    };
    rows.push_back(std::move(delay));
    TSettingRow level = fieldRow("Logic", "Level", std::int32_t(3), &TOptions::Level);
    level.Put = [](TOptions& options, const TSettingValue& value) {
        options.Level = std::clamp(std::get<std::int32_t>(value), MinLevel, MaxLevel);
    };
    rows.push_back(std::move(level));
    rows.push_back(fieldRow("Logic", "FieldSize", ClassicFieldSize, &TOptions::FieldSize));
    rows.push_back(fieldRow("Logic", "InitPos", std::int32_t(0), &TOptions::InitPos));

    // 2. What the window shows; the move hint through its setter.
    rows.push_back(switchRow("View", "MoveHint", true, &TOptions::MoveHint, &TOptions::SetMoveHint));
    rows.push_back(fieldRow("View", "ToolBar", true, &TOptions::ToolBar));
    rows.push_back(fieldRow("View", "ToolTips", true, &TOptions::ToolTips));
    rows.push_back(fieldRow("View", "FlatButtons", true, &TOptions::FlatButtons));
    rows.push_back(fieldRow("View", "StatusBar", true, &TOptions::StatusBar));
    rows.push_back(fieldRow("View", "ScorePanel", true, &TOptions::ScorePanel));
    rows.push_back(fieldRow("View", "HistoryPanel", true, &TOptions::HistoryPanel));
    rows.push_back(fieldRow("View", "ButtonPanel", true, &TOptions::ButtonPanel));

    // 3. The global sound switch, through its setter.
    rows.push_back(switchRow("Sound", "Sound", true, &TOptions::SoundOn, &TOptions::SetSound));

    // 4. The drawing of the field; lighting and grid depend on the screen.
    rows.push_back(fieldRow("View", "Square", true, &TOptions::Square));
    rows.push_back(fieldRow("View", "CellMarks", false, &TOptions::CellMarks));
    rows.push_back(fieldRow(
        "View", "LightEffect", [](int depth) { return toValue(isDeepScreen(depth)); }, &TOptions::LightEffect));
    rows.push_back(fieldRow(
        "View", "FieldGrid", [](int depth) { return toValue(!isDeepScreen(depth)); }, &TOptions::FieldGrid));

    // 5. Each event's switch and file; an event is on by default exactly when
    //    it has a default file.
    for (int event = 0; event < SoundEventCount; ++event) {
        const TSoundEventInfo& info = SoundEvents[std::size_t(event)];
        const std::string file = info.DefaultFile;
        const std::string name = info.IniName;
        rows.push_back(elementRow("Sound", name + "On", fixed(!file.empty()), &TOptions::SoundEnabled, event));
        rows.push_back(elementRow("Sound", name + "File", fixed(file), &TOptions::SoundFiles, event));
    }

    // 6. The colours, each from the scheme that fits the screen.
    for (int item = 0; item < ColorItemCount; ++item) {
        const TDefault fromScheme = [item](int depth) { return toValue(defaultColorScheme(depth)[std::size_t(item)]); };
        rows.push_back(elementRow("Color", ColorItems[std::size_t(item)].IniKey, fromScheme, &TOptions::Colors, item));
    }

    // 7. The window's geometry.
    rows.push_back(geometryRow("Left", &TOptions::Left, &TWindowGeometry::Left));
    rows.push_back(geometryRow("Top", &TOptions::Top, &TWindowGeometry::Top));
    rows.push_back(geometryRow("Width", &TOptions::Width, &TWindowGeometry::Width));
    rows.push_back(geometryRow("Height", &TOptions::Height, &TWindowGeometry::Height));
    rows.push_back(geometryRow("RightWidth", &TOptions::RightWidth, &TWindowGeometry::RightWidth));
    rows.push_back(geometryRow("ScoreHeight", &TOptions::ScoreHeight, &TWindowGeometry::ScoreHeight));

    // 8. The extras of this game, in a section of their own after the colours
    //    so that the sections above keep their keys and order.
    rows.push_back(fieldRow("Extras", "ShowLastMove", true, &TOptions::ShowLastMove));
    rows.push_back(fieldRow("Extras", "AnimateMoves", false, &TOptions::AnimateMoves));
    rows.push_back(fieldRow("Extras", "ShowMoveValues", false, &TOptions::ShowMoveValues));
    return rows;
}

}  // namespace

const std::vector<TSettingRow>& SettingRows()
{
    static const std::vector<TSettingRow> rows = makeRows();
    return rows;
}
