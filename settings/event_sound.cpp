#include "event_sound.h"

#include "media_player.h"
#include "options.h"

std::string SoundFileFullName(const std::string& Stored, const std::string& ExeFolder)
{
    if (Stored.empty() || Stored.find('/') != std::string::npos)
        return Stored;
    if (ExeFolder.empty() || ExeFolder.back() == '/')
        return ExeFolder + Stored;
    return ExeFolder + "/" + Stored;
}

void PlayEventSound(TOptions& Options, TMediaPlayer& Player, const std::string& ExeFolder, int Event)
{
    // 1. Silence everywhere.
    if (!Options.SoundOn)
        return;
    // 2. Silence for this event; an unknown event has no sound.
    if (Event < 0 || Event >= SoundEventCount || !Options.SoundEnabled[Event])
        return;
    // 3. The full name by the file-name rule.
    Player.SetFileName(SoundFileFullName(Options.SoundFiles[Event], ExeFolder));
    // 4. Open, then play; 5. a file that fails switches its event off.
    if (!Player.Open() || !Player.Play())
        Options.SoundEnabled[Event] = false;
}
