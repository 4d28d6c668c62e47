#include "media_player.h"

#include <SDL_mixer.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <mutex>

#include "midi_check.h"
#include "sdl_audio.h"
#include "sound_cache.h"

// What the player shares with SDL's audio thread. The thread only reads the
// running playback's number and posts; everything else stays on the UI thread.
struct TMediaPlayer::TShared {
    TPostFunction Post;
    TMediaPlayer* Owner = nullptr;          // null once the player is gone
    std::atomic<std::uint64_t> Running{0};  // number of the running playback, 0 for none
    std::uint64_t LastStarted = 0;
    Mix_Chunk* Wave = nullptr;  // the open sound, held by Sounds
    Mix_Music* Music = nullptr;
    bool AudioHeld = false;
    TSoundCache Sounds;
    int Loads = 0;
};

namespace {

constexpr int Channel = 0;

std::mutex ActiveLock;
std::weak_ptr<void> Active;

bool IsMidiName(const std::string& Name)
{
    const auto Dot = Name.rfind('.');
    if (Dot == std::string::npos || Name.find('/', Dot) != std::string::npos)
        return false;
    std::string Extension = Name.substr(Dot + 1);
    std::transform(Extension.begin(), Extension.end(), Extension.begin(),
                   [](unsigned char C) { return static_cast<char>(std::tolower(C)); });
    return Extension == "mid" || Extension == "midi";
}

bool IsPlayableMidi(const std::string& Name)
{
    std::ifstream File(Name, std::ios::binary);
    const std::string Content((std::istreambuf_iterator<char>(File)), std::istreambuf_iterator<char>());
    return IsStandardMidi(Content);
}

}  // namespace

// End of playback

std::shared_ptr<TMediaPlayer::TShared> TMediaPlayer::ActivePlayer()
{
    std::lock_guard<std::mutex> Guard(ActiveLock);
    return std::static_pointer_cast<TShared>(Active.lock());
}

void TMediaPlayer::SetActivePlayer(const std::shared_ptr<TShared>& Shared)
{
    std::lock_guard<std::mutex> Guard(ActiveLock);
    Active = Shared;
}

// SDL calls these on its audio thread at the end of a file, and inside
// Mix_HaltChannel and Mix_HaltMusic on the UI thread.
void TMediaPlayer::ChannelEnded(int)
{
    PlaybackEnded(ActivePlayer());
}
void TMediaPlayer::MusicEnded()
{
    PlaybackEnded(ActivePlayer());
}

void TMediaPlayer::PlaybackEnded(const std::shared_ptr<TShared>& Shared)
{
    if (!Shared)
        return;
    const std::uint64_t Playback = Shared->Running.exchange(0);
    if (Playback == 0 || !Shared->Post)
        return;
    std::weak_ptr<TShared> Weak = Shared;
    Shared->Post([Weak] {
        const auto Alive = Weak.lock();
        if (!Alive || !Alive->Owner || !Alive->Owner->FOnNotify)
            return;
        const TTask Handler = Alive->Owner->FOnNotify;  // the handler may detach itself
        Handler();
    });
}

// Player

TMediaPlayer::TMediaPlayer(TPostFunction Post) : FShared(std::make_shared<TShared>())
{
    FShared->Post = std::move(Post);
    FShared->Owner = this;
}

TMediaPlayer::~TMediaPlayer()
{
    Close();
    FShared->Owner = nullptr;
    if (ActivePlayer() == FShared)
        SetActivePlayer(nullptr);
    if (FShared->AudioHeld)
        ReleaseAudio();
}

bool TMediaPlayer::Open()
{
    // 1. Cut off what plays and let go of the open sound.
    Stop();
    FShared->Wave = nullptr;
    FShared->Music = nullptr;
    FErrorText.clear();

    // 2. The file must exist and hold something.
    struct stat Info {};
    if (FFileName.empty()) {
        FErrorText = "No sound file is given.";
        return false;
    }
    if (stat(FFileName.c_str(), &Info) != 0 || !S_ISREG(Info.st_mode)) {
        FErrorText = "The sound file " + FFileName + " does not exist.";
        return false;
    }
    if (Info.st_size == 0) {
        FErrorText = "The sound file " + FFileName + " is empty.";
        return false;
    }

    // 3. Audio starts with the first file opened.
    if (!FShared->AudioHeld) {
        if (!AcquireAudio(FErrorText))
            return false;
        FShared->AudioHeld = true;
    }
    SetActivePlayer(FShared);
    Mix_ChannelFinished(ChannelEnded);
    Mix_HookMusicFinished(MusicEnded);

    // 4. A sound read before serves again while its file is unchanged, so a
    //    long file is not read and decoded anew at every event.
    const TSound* Sound = FShared->Sounds.Find(FFileName, Info);
    if (!Sound) {
        // 5. MIDI by its extension, everything else as a wave sample.
        TSound Read;
        if (IsMidiName(FFileName)) {
            if (!IsPlayableMidi(FFileName)) {
                FErrorText = "The sound file " + FFileName + " is not a valid MIDI file.";
                return false;
            }
            Read.Music = Mix_LoadMUS(FFileName.c_str());
        } else {
            // The file is closed here, not by the mixer, which leaks it when
            // the content is no sound it knows.
            SDL_RWops* File = SDL_RWFromFile(FFileName.c_str(), "rb");
            if (File) {
                Read.Wave = Mix_LoadWAV_RW(File, 0);
                SDL_RWclose(File);
            }
        }
        ++FShared->Loads;
        if (!Read.Music && !Read.Wave) {
            FErrorText = "The sound file " + FFileName + " cannot be played: " + Mix_GetError();
            return false;
        }
        Sound = &FShared->Sounds.Add(FFileName, Info, Read);
    }
    FShared->Wave = Sound->Wave;
    FShared->Music = Sound->Music;
    return true;
}

int TMediaPlayer::LoadCount() const
{
    return FShared->Loads;
}

bool TMediaPlayer::Play()
{
    FErrorText.clear();
    if (!FShared->Wave && !FShared->Music) {
        FErrorText = "No sound file is open.";
        return false;
    }
    // 1. A playback still running ends first, with its own notice.
    Stop();
    // 2. Number the new playback before SDL can report its end.
    FShared->Running = ++FShared->LastStarted;
    const int Result = FShared->Music ? Mix_PlayMusic(FShared->Music, 1) : Mix_PlayChannel(Channel, FShared->Wave, 0);
    if (Result < 0) {
        FShared->Running = 0;
        FErrorText = "The sound file " + FFileName + " cannot be played: " + Mix_GetError();
        return false;
    }
    return true;
}

void TMediaPlayer::Stop()
{
    if (!FShared->AudioHeld)
        return;
    if (Mix_Playing(Channel))
        Mix_HaltChannel(Channel);
    if (Mix_PlayingMusic())
        Mix_HaltMusic();
    // A playback that ended just now without its hook having run yet.
    PlaybackEnded(FShared);
}

void TMediaPlayer::Close()
{
    Stop();
    FShared->Wave = nullptr;
    FShared->Music = nullptr;
    FShared->Sounds.Clear();
}

TPlayerMode TMediaPlayer::Mode() const
{
    if (!FShared->Wave && !FShared->Music)
        return TPlayerMode::NotOpen;
    const bool Sounding = FShared->Music ? Mix_PlayingMusic() != 0 : Mix_Playing(Channel) != 0;
    return Sounding ? TPlayerMode::Playing : TPlayerMode::Stopped;
}
