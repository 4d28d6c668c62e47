#pragma once
// TOptions: every user setting of the game, kept in one object that the
// main window creates, loads at once from the INI file and saves when it
// closes. In between the settings live only here: every part of the game
// reads and writes the public fields directly.
//
// Loading and saving go through the rows of settings_rows.h, one per
// setting, with the key, its default and its field; the colour-depth-
// dependent defaults (lighting, grid and colour scheme) take the screen's
// bits per pixel, which the window measures first. Values are taken as read,
// with two exceptions that would stall the game: a Level outside -3..11 is
// brought to the nearer end of that range (a deeper search would keep the
// computer thinking for minutes, or for ever), and a Delay above 5000 ms is
// lowered to 5000. A negative Delay stays; it waits no more than 0 does.
//
// Saving writes the keys in a fixed order, so a first save creates the
// sections Logic, View, Sound, Color, Extras in that order; keys and sections
// the game does not know survive. A file written before Extras existed keeps
// its sections as they are and gets [Extras] added at its end. The save is atomic: when the system refuses it,
// the old file stays whole and the save reports "Unable to write to <path>".

#include <array>
#include <cstdint>
#include <string>

#include "game_limits.h"
#include "settings_tables.h"

class TMediaPlayer;
class TOptionsObserver;

// The main window's live geometry, which a save writes instead of the
// loaded geometry fields.
struct TWindowGeometry {
    std::int32_t Left = -1;
    std::int32_t Top = -1;
    std::int32_t Width = -1;
    std::int32_t Height = -1;
    std::int32_t RightWidth = -1;   // width of the right-hand panel
    std::int32_t ScoreHeight = -1;  // height of the score panel
};

class TOptions {
public:
    // Create: the INI file of this copy of the game (defaultIniFileName).
    TOptions();
    // The INI file named explicitly (tests, and the --ini command-line option).
    explicit TOptions(std::string fileName);

    // Fields, in the order of the settings
    std::string IniFileName;
    bool MoveHint = false;
    bool SoundOn = false;
    std::array<std::string, SoundEventCount> SoundFiles{};
    std::array<bool, SoundEventCount> SoundEnabled{};
    std::int32_t Delay = 0;
    std::int32_t Level = 0;
    std::int32_t FieldSize = 0;
    std::int32_t InitPos = 0;
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t RightWidth = 0;
    std::int32_t ScoreHeight = 0;
    std::array<TColor, ColorItemCount> Colors{};
    bool Square = false;
    bool FieldGrid = false;
    bool CellMarks = false;
    bool LightEffect = false;
    bool ToolTips = false;
    bool FlatButtons = false;
    bool ToolBar = false;
    bool StatusBar = false;
    bool ScorePanel = false;
    bool HistoryPanel = false;
    bool ButtonPanel = false;
    // Extras: the mark on the computer's last move, and pieces turning over
    // when a move captures them.
    bool ShowLastMove = false;
    bool AnimateMoves = false;
    bool ShowMoveValues = false;

    // The INI file
    void LoadFromIni(int colourDepth);
    // Writes every setting with the window's live geometry. Returns false when
    // the file could not be written; ErrorText then holds
    // "Unable to write to <IniFileName>" and the old file is unchanged.
    bool SaveToIni(const TWindowGeometry& live, std::string& errorText) const;

    // Labels
    static std::string FieldSizeText(int N);
    static std::string LevelText(int L);
    std::string CurrentFieldSizeText() const { return FieldSizeText(FieldSize); }
    std::string CurrentLevelText() const { return LevelText(Level); }

    // Setters that keep the main window in step
    void SetMoveHint(bool Value);
    void SetSound(bool Value);  // switching off stops a playing sound

    // Who is told: the window, and the player that SetSound(false) stops.
    // Either may be null.
    void SetObserver(TOptionsObserver* observer) { m_observer = observer; }
    void SetPlayer(TMediaPlayer* player) { m_player = player; }

private:
    TOptionsObserver* m_observer = nullptr;
    TMediaPlayer* m_player = nullptr;
};

// The sound toolbar button's hint: "Sound is on" or "Sound is off".
const char* soundHintText(bool soundOn);
