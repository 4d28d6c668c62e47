#include "event_sound.h"

#include "media_player.h"
#include "options.h"

std::string soundFileFullName(const std::string& stored, const std::string& exeFolder)
{
    if (stored.empty() || stored.find('/') != std::string::npos)
        return stored;
    if (exeFolder.empty() || exeFolder.back() == '/')
        return exeFolder + stored;
    return exeFolder + "/" + stored;
}

void PlayEventSound(TOptions& options, TMediaPlayer& player, const std::string& exeFolder, int Event)
{
    // 1. Silence everywhere.
    if (!options.SoundOn)
        return;
    // 2. Silence for this event; an unknown event has no sound.
    if (Event < 0 || Event >= SoundEventCount || !options.SoundEnabled[Event])
        return;
    // 3. The full name by the file-name rule.
    player.SetFileName(soundFileFullName(options.SoundFiles[Event], exeFolder));
    // 4. Open, then play; 5. a file that fails switches its event off.
    if (!player.Open() || !player.Play())
        options.SoundEnabled[Event] = false;
}
