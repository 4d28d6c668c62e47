#include "sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <cstdlib>

#include "text_translation.h"

namespace {

int Holders = 0;

// Debian's General MIDI soundfonts, for when neither the user (SDL_SOUNDFONTS)
// nor SDL_mixer's own search has found one.
const char* const SoundFonts[] = {
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};

void chooseSoundFont()
{
    if (std::getenv("SDL_SOUNDFONTS") || Mix_GetSoundFonts())
        return;
    for (const char* font : SoundFonts) {
        if (access(font, R_OK) == 0) {
            Mix_SetSoundFonts(font);
            return;
        }
    }
}

bool openDevice()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0)
        return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

bool acquireAudio(std::string& errorText)
{
    if (Holders > 0) {
        ++Holders;
        return true;
    }
    // 1. The system's audio device; without one, the silent driver, so files
    //    are still checked and played for their length.
    if (!openDevice()) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!openDevice()) {
            errorText =
                fillText(translatedText("Settings", REVERSI_TRANSLATABLE("Settings", "Unable to start audio: %1")),
                         {SDL_GetError()});
            return false;
        }
    }
    // 2. MIDI through FluidSynth with a General MIDI soundfont.
    chooseSoundFont();
    Mix_Init(MIX_INIT_MID);
    Mix_AllocateChannels(1);
    ++Holders;
    return true;
}

void releaseAudio()
{
    if (Holders == 0 || --Holders > 0)
        return;
    Mix_HookMusicFinished(nullptr);
    Mix_ChannelFinished(nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Nothing else of SDL in use: release its hints and state as well.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
        SDL_Quit();
}
