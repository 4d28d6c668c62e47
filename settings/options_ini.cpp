// Loading and saving TOptions: the keys, their defaults and their order.

#include <algorithm>
#include <filesystem>

#include "ini_file.h"
#include "options.h"

namespace {

std::string OnKey(int Event)
{
    return std::string(SoundEvents[Event].IniName) + "On";
}
std::string FileKey(int Event)
{
    return std::string(SoundEvents[Event].IniName) + "File";
}

}  // namespace

void TOptions::LoadFromIni(int ColourDepth)
{
    const bool DeepScreen = ColourDepth >= 16;
    const TColorScheme& Scheme = DefaultColorScheme(ColourDepth);

    // 1. Open the file; a missing one reads as empty.
    TIniFile Ini(IniFileName);
    Ini.Load();

    // 2. The computer's play, within the levels and the thinking time the
    //    game offers, so a value typed by hand cannot stall it.
    Delay = std::min(Ini.ReadInteger("Logic", "Delay", 300), MaxDelay);
    Level = std::clamp(Ini.ReadInteger("Logic", "Level", 3), MinLevel, MaxLevel);
    FieldSize = Ini.ReadInteger("Logic", "FieldSize", ClassicFieldSize);
    InitPos = Ini.ReadInteger("Logic", "InitPos", 0);

    // 3. What the window shows; the move hint through its setter.
    SetMoveHint(Ini.ReadBool("View", "MoveHint", true));
    ToolBar = Ini.ReadBool("View", "ToolBar", true);
    ToolTips = Ini.ReadBool("View", "ToolTips", true);
    FlatButtons = Ini.ReadBool("View", "FlatButtons", true);
    StatusBar = Ini.ReadBool("View", "StatusBar", true);
    ScorePanel = Ini.ReadBool("View", "ScorePanel", true);
    HistoryPanel = Ini.ReadBool("View", "HistoryPanel", true);
    ButtonPanel = Ini.ReadBool("View", "ButtonPanel", true);

    // 4. The global sound switch, through its setter.
    SetSound(Ini.ReadBool("Sound", "Sound", true));

    // 5. The drawing of the field; lighting and grid depend on the screen.
    Square = Ini.ReadBool("View", "Square", true);
    CellMarks = Ini.ReadBool("View", "CellMarks", false);
    LightEffect = Ini.ReadBool("View", "LightEffect", DeepScreen);
    FieldGrid = Ini.ReadBool("View", "FieldGrid", !DeepScreen);

    // 6. Each event's switch and file; an event is on by default exactly when
    //    it has a default file.
    for (int Event = 0; Event < SoundEventCount; ++Event) {
        const std::string DefaultFile = SoundEvents[Event].DefaultFile;
        SoundEnabled[Event] = Ini.ReadBool("Sound", OnKey(Event), !DefaultFile.empty());
        SoundFiles[Event] = Ini.ReadString("Sound", FileKey(Event), DefaultFile);
    }

    // 7. The colours, each missing one from the scheme that fits the screen.
    for (int Item = 0; Item < ColorItemCount; ++Item)
        Colors[Item] = static_cast<TColor>(
            Ini.ReadInteger("Color", ColorItems[Item].IniKey, static_cast<std::int32_t>(Scheme[Item])));

    // 8. The window geometry as last saved.
    Left = Ini.ReadInteger("View", "Left", -1);
    Top = Ini.ReadInteger("View", "Top", -1);
    Width = Ini.ReadInteger("View", "Width", -1);
    Height = Ini.ReadInteger("View", "Height", -1);
    RightWidth = Ini.ReadInteger("View", "RightWidth", -1);
    ScoreHeight = Ini.ReadInteger("View", "ScoreHeight", -1);
}

bool TOptions::SaveToIni(const TWindowGeometry& Live, std::string& ErrorText) const
{
    // 1. Open the file, keeping what the game does not know; a file that
    //    exists but cannot be read is not overwritten.
    TIniFile Ini(IniFileName);
    const bool Readable = Ini.Load();

    // 2. The computer's play.
    Ini.WriteInteger("Logic", "Delay", Delay);
    Ini.WriteInteger("Logic", "Level", Level);
    Ini.WriteInteger("Logic", "FieldSize", FieldSize);
    Ini.WriteInteger("Logic", "InitPos", InitPos);

    // 3. What the window shows.
    Ini.WriteBool("View", "MoveHint", MoveHint);
    Ini.WriteBool("View", "ToolBar", ToolBar);
    Ini.WriteBool("View", "ToolTips", ToolTips);
    Ini.WriteBool("View", "FlatButtons", FlatButtons);
    Ini.WriteBool("View", "StatusBar", StatusBar);
    Ini.WriteBool("View", "ScorePanel", ScorePanel);
    Ini.WriteBool("View", "HistoryPanel", HistoryPanel);
    Ini.WriteBool("View", "ButtonPanel", ButtonPanel);

    // 4. The global sound switch.
    Ini.WriteBool("Sound", "Sound", SoundOn);

    // 5. The drawing of the field.
    Ini.WriteBool("View", "Square", Square);
    Ini.WriteBool("View", "CellMarks", CellMarks);
    Ini.WriteBool("View", "LightEffect", LightEffect);
    Ini.WriteBool("View", "FieldGrid", FieldGrid);

    // 6. Each event's switch and file.
    for (int Event = 0; Event < SoundEventCount; ++Event) {
        Ini.WriteBool("Sound", OnKey(Event), SoundEnabled[Event]);
        Ini.WriteString("Sound", FileKey(Event), SoundFiles[Event]);
    }

    // 7. The colours.
    for (int Item = 0; Item < ColorItemCount; ++Item)
        Ini.WriteInteger("Color", ColorItems[Item].IniKey, static_cast<std::int32_t>(Colors[Item]));

    // 8. The window's live geometry.
    Ini.WriteInteger("View", "Left", Live.Left);
    Ini.WriteInteger("View", "Top", Live.Top);
    Ini.WriteInteger("View", "Width", Live.Width);
    Ini.WriteInteger("View", "Height", Live.Height);
    Ini.WriteInteger("View", "RightWidth", Live.RightWidth);
    Ini.WriteInteger("View", "ScoreHeight", Live.ScoreHeight);

    // 9. Replace the file as a whole.
    if (Readable && Ini.Save())
        return true;
    std::error_code Error;
    const std::filesystem::path FullPath = std::filesystem::absolute(IniFileName, Error);
    ErrorText = "Unable to write to " + (Error ? IniFileName : FullPath.string());
    return false;
}
