#pragma once
// Helpers of the sound tests: small sound files written by the tests
// themselves, and a stand-in for the window's event queue that the media
// player posts its notices to.

#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <string>

#include "media_player.h"

// A sine tone of the given length as mono 16-bit PCM at 22050 Hz.
std::string WriteTestWave(const std::string& path, double seconds);
// A format-0 MIDI file holding one piano note of the given length.
std::string WriteTestMidi(const std::string& path, double seconds);

// The user-interface thread's queue: notices posted from any thread run only
// when the test thread runs the queue.
class UiQueue {
public:
    TMediaPlayer::TPostFunction Poster();
    // Runs posted tasks on the calling thread until Done() holds or the time
    // is up; returns Done().
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // Runs what is posted within the given time.
    void RunFor(std::chrono::milliseconds time)
    {
        RunUntil([] { return false; }, time);
    }

private:
    std::mutex m_lock;
    std::deque<TMediaPlayer::TTask> m_tasks;
};
