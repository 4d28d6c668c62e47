/*
 * Builds display labels for settings and applies the two switches that others must hear about.
 * Each setter stores the value before calling the observer, so a callback that reads the field
 * finds the new state.
 */
#include "options.h"

#include "app_paths.h"
#include "media_player.h"
#include "options_observer.h"
#include "text_translation.h"

TOptions::TOptions() : TOptions(defaultIniFileName()) {}

TOptions::TOptions(std::string fileName) : IniFileName(std::move(fileName)) {}

// Labels

std::string TOptions::FieldSizeText(int N)
{
    const std::string side = std::to_string(N);
    return side + "x" + side;
}

// For example, -2 gives "-2 (losing)", while 3 stays the bare "3".
std::string TOptions::LevelText(int L)
{
    const std::string number = std::to_string(L);
    if (L < 0)
        return fillText(translatedText("Settings", REVERSI_TRANSLATABLE("Settings", "%1 (losing)")), {number});
    if (L == 0)
        return fillText(translatedText("Settings", REVERSI_TRANSLATABLE("Settings", "%1 (not thinking)")), {number});
    return number;
}

// Unlike LevelText, this does not call translatedText on the text it returns.
const char* soundHintText(bool soundOn)
{
    return soundOn ? REVERSI_TRANSLATABLE("Settings", "Sound is on") : REVERSI_TRANSLATABLE("Settings", "Sound is off");
}

// Setters

void TOptions::SetMoveHint(bool Value)
{
    MoveHint = Value;
    if (m_observer)
        m_observer->MoveHintChanged(Value);
}

void TOptions::SetSound(bool Value)
{
    SoundOn = Value;
    if (m_observer)
        m_observer->SoundChanged(Value);
    // Stop still posts the completion notice for the sound cut off here.
    if (!Value && m_player && m_player->IsPlaying())
        m_player->Stop();
}
