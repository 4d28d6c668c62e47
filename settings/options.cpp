#include "options.h"

#include "app_paths.h"
#include "media_player.h"
#include "options_observer.h"

TOptions::TOptions() : TOptions(DefaultIniFileName()) {}

TOptions::TOptions(std::string FileName) : IniFileName(std::move(FileName)) {}

// Labels

std::string TOptions::FieldSizeText(int N)
{
    const std::string Side = std::to_string(N);
    return Side + "x" + Side;
}

std::string TOptions::LevelText(int L)
{
    const std::string Number = std::to_string(L);
    if (L < 0)
        return Number + " (losing)";
    if (L == 0)
        return Number + " (not thinking)";
    return Number;
}

const char* SoundHintText(bool SoundOn)
{
    return SoundOn ? "Sound is on" : "Sound is off";
}

// Setters

void TOptions::SetMoveHint(bool Value)
{
    MoveHint = Value;
    if (FObserver)
        FObserver->MoveHintChanged(Value);
}

void TOptions::SetSound(bool Value)
{
    SoundOn = Value;
    if (FObserver)
        FObserver->SoundChanged(Value);
    if (!Value && FPlayer && FPlayer->IsPlaying())
        FPlayer->Stop();
}
