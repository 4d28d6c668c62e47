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
#include "text_translation.h"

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

bool isMidiName(const std::string& name)
{
    const auto dot = name.rfind('.');
    if (dot == std::string::npos || name.find('/', dot) != std::string::npos)
        return false;
    std::string extension = name.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == "mid" || extension == "midi";
}

bool isPlayableMidi(const std::string& name)
{
    std::ifstream file(name, std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return isStandardMidi(content);
}

}  // namespace

// End of playback

std::shared_ptr<TMediaPlayer::TShared> TMediaPlayer::ActivePlayer()
{
    std::lock_guard<std::mutex> guard(ActiveLock);
    return std::static_pointer_cast<TShared>(Active.lock());
}

void TMediaPlayer::SetActivePlayer(const std::shared_ptr<TShared>& shared)
{
    std::lock_guard<std::mutex> guard(ActiveLock);
    Active = shared;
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

void TMediaPlayer::PlaybackEnded(const std::shared_ptr<TShared>& shared)
{
    if (!shared)
        return;
    const std::uint64_t playback = shared->Running.exchange(0);
    if (playback == 0 || !shared->Post)
        return;
    std::weak_ptr<TShared> weak = shared;
    shared->Post([weak] {
        const auto alive = weak.lock();
        if (!alive || !alive->Owner || !alive->Owner->m_onNotify)
            return;
        const TTask handler = alive->Owner->m_onNotify;  // the handler may detach itself
        handler();
    });
}

// Player

TMediaPlayer::TMediaPlayer(TPostFunction post) : m_shared(std::make_shared<TShared>())
{
    m_shared->Post = std::move(post);
    m_shared->Owner = this;
}

TMediaPlayer::~TMediaPlayer()
{
    Close();
    m_shared->Owner = nullptr;
    if (ActivePlayer() == m_shared)
        SetActivePlayer(nullptr);
    if (m_shared->AudioHeld)
        releaseAudio();
}

bool TMediaPlayer::Open()
{
    // 1. Cut off what plays and let go of the open sound.
    Stop();
    m_shared->Wave = nullptr;
    m_shared->Music = nullptr;
    m_errorText.clear();

    // 2. The file must exist and hold something.
    struct stat info {};
    if (m_fileName.empty()) {
        m_errorText = translatedText("Settings", REVERSI_TRANSLATABLE("Settings", "No sound file is given."));
        return false;
    }
    if (stat(m_fileName.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        m_errorText =
            fillText(translatedText("Settings", REVERSI_TRANSLATABLE("Settings", "The sound file %1 does not exist.")),
                     {m_fileName});
        return false;
    }
    if (info.st_size == 0) {
        m_errorText = fillText(
            translatedText("Settings", REVERSI_TRANSLATABLE("Settings", "The sound file %1 is empty.")), {m_fileName});
        return false;
    }

    // 3. Audio starts with the first file opened.
    if (!m_shared->AudioHeld) {
        if (!acquireAudio(m_errorText))
            return false;
        m_shared->AudioHeld = true;
    }
    SetActivePlayer(m_shared);
    Mix_ChannelFinished(ChannelEnded);
    Mix_HookMusicFinished(MusicEnded);

    // 4. A sound read before serves again while its file is unchanged, so a
    //    long file is not read and decoded anew at every event.
    const TSound* sound = m_shared->Sounds.Find(m_fileName, info);
    if (!sound) {
        // 5. MIDI by its extension, everything else as a wave sample.
        TSound read;
        if (isMidiName(m_fileName)) {
            if (!isPlayableMidi(m_fileName)) {
                m_errorText = fillText(
                    translatedText("Settings",
                                   REVERSI_TRANSLATABLE("Settings", "The sound file %1 is not a valid MIDI file.")),
                    {m_fileName});
                return false;
            }
            read.Music = Mix_LoadMUS(m_fileName.c_str());
        } else {
            // The file is closed here, not by the mixer, which leaks it when
            // the content is no sound it knows.
            SDL_RWops* file = SDL_RWFromFile(m_fileName.c_str(), "rb");
            if (file) {
                read.Wave = Mix_LoadWAV_RW(file, 0);
                SDL_RWclose(file);
            }
        }
        ++m_shared->Loads;
        if (!read.Music && !read.Wave) {
            m_errorText = fillText(
                translatedText("Settings", REVERSI_TRANSLATABLE("Settings", "The sound file %1 cannot be played: %2")),
                {m_fileName, Mix_GetError()});
            return false;
        }
        sound = &m_shared->Sounds.Add(m_fileName, info, read);
    }
    m_shared->Wave = sound->Wave;
    m_shared->Music = sound->Music;
    return true;
}

int TMediaPlayer::LoadCount() const
{
    return m_shared->Loads;
}

bool TMediaPlayer::Play()
{
    m_errorText.clear();
    if (!m_shared->Wave && !m_shared->Music) {
        m_errorText = translatedText("Settings", REVERSI_TRANSLATABLE("Settings", "No sound file is open."));
        return false;
    }
    // 1. A playback still running ends first, with its own notice.
    Stop();
    // 2. Number the new playback before SDL can report its end.
    m_shared->Running = ++m_shared->LastStarted;
    const int result =
        m_shared->Music ? Mix_PlayMusic(m_shared->Music, 1) : Mix_PlayChannel(Channel, m_shared->Wave, 0);
    if (result < 0) {
        m_shared->Running = 0;
        m_errorText = fillText(
            translatedText("Settings", REVERSI_TRANSLATABLE("Settings", "The sound file %1 cannot be played: %2")),
            {m_fileName, Mix_GetError()});
        return false;
    }
    return true;
}

void TMediaPlayer::Stop()
{
    if (!m_shared->AudioHeld)
        return;
    if (Mix_Playing(Channel))
        Mix_HaltChannel(Channel);
    if (Mix_PlayingMusic())
        Mix_HaltMusic();
    // A playback that ended just now without its hook having run yet.
    PlaybackEnded(m_shared);
}

void TMediaPlayer::Close()
{
    Stop();
    m_shared->Wave = nullptr;
    m_shared->Music = nullptr;
    m_shared->Sounds.Clear();
}

TPlayerMode TMediaPlayer::Mode() const
{
    if (!m_shared->Wave && !m_shared->Music)
        return TPlayerMode::NotOpen;
    const bool sounding = m_shared->Music ? Mix_PlayingMusic() != 0 : Mix_Playing(Channel) != 0;
    return sounding ? TPlayerMode::Playing : TPlayerMode::Stopped;
}
