#pragma once
// TMediaPlayer: the one hidden player that sounds the game's events and the
// Preferences dialog's Test button, over SDL2_mixer.
//
// A file is named, then opened and played. Opening is synchronous and checks
// that the file can be played: a missing, empty or unplayable file fails with
// an error text. Files ending in ".mid" or ".midi" are opened as MIDI music
// (synthesised with the General MIDI soundfont), all others as wave samples. Opening closes the file opened before,
// which cuts its sound off, so at most one sound plays at a time and the newest wins. Play starts from the beginning
// and returns at once.
//
// The player keeps the sounds it has read while their files stay unchanged on
// disk (sound_cache.h): opening such a file again reads nothing, so a long
// file does not hold up the window at every event. Close lets go of them all.
//
// When a playback started by Play ends, at the end of the file or because it
// was stopped or cut off, a completion notice follows. SDL reports the end on
// its own audio thread; the player hands the notice to the posting function
// that its owner gives, which must run it later on the user-interface thread
// (the window queues it into its event loop). The handler therefore always
// runs on that thread, never inside a call to the player.
//
// SDL audio starts once, with the first player, and ends with the last. A
// machine without a usable audio device gets SDL's silent driver: files are
// still checked when opened and "play" for their length, but nothing is heard.

#include <functional>
#include <memory>
#include <string>

enum class TPlayerMode { NotOpen, Stopped, Playing };

class TMediaPlayer {
public:
    using TTask = std::function<void()>;
    // Called from any thread; must run the task later on the UI thread.
    using TPostFunction = std::function<void(TTask)>;

    explicit TMediaPlayer(TPostFunction post);
    ~TMediaPlayer();
    TMediaPlayer(const TMediaPlayer&) = delete;
    TMediaPlayer& operator=(const TMediaPlayer&) = delete;

    // File
    void SetFileName(const std::string& name) { m_fileName = name; }
    const std::string& FileName() const { return m_fileName; }

    // Playback. Open and Play return false on failure; ErrorText says why.
    bool Open();
    bool Play();
    void Stop();
    void Close();
    TPlayerMode Mode() const;
    bool IsPlaying() const { return Mode() == TPlayerMode::Playing; }
    const std::string& ErrorText() const { return m_errorText; }
    // How many times Open has read a sound file from disk.
    int LoadCount() const;

    // Completion notice: the handler runs on the UI thread after a playback
    // started by Play has ended or been interrupted. An empty function
    // detaches the handler.
    void SetOnNotify(TTask handler) { m_onNotify = std::move(handler); }

private:
    struct TShared;
    // Posts the completion notice of the running playback, once.
    static void PlaybackEnded(const std::shared_ptr<TShared>& shared);
    // The player whose sound the mixer plays; SDL's end-of-playback hooks
    // carry no user data, so they find it here.
    static std::shared_ptr<TShared> ActivePlayer();
    static void SetActivePlayer(const std::shared_ptr<TShared>& shared);
    static void ChannelEnded(int channel);
    static void MusicEnded();

    std::string m_fileName;
    std::string m_errorText;
    TTask m_onNotify;
    std::shared_ptr<TShared> m_shared;
};
