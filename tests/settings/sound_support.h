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
std::string WriteTestWave(const std::string& Path, double Seconds);
// A format-0 MIDI file holding one piano note of the given length.
std::string WriteTestMidi(const std::string& Path, double Seconds);

// The user-interface thread's queue: notices posted from any thread run only
// when the test thread runs the queue.
class UiQueue {
public:
    TMediaPlayer::TPostFunction Poster();
    // Runs posted tasks on the calling thread until Done() holds or the time
    // is up; returns Done().
    bool RunUntil(const std::function<bool()>& Done, std::chrono::milliseconds Timeout = std::chrono::seconds(5));
    // Runs what is posted within the given time.
    void RunFor(std::chrono::milliseconds Time)
    {
        RunUntil([] { return false; }, Time);
    }

private:
    std::mutex FLock;
    std::deque<TMediaPlayer::TTask> FTasks;
};
