/*
 * Builds small sound files byte by byte in a string, writes each in one go, and runs the tests'
 * event queue. The function from Poster() adds tasks under the queue's lock, and RunUntil takes
 * them off in the order posted and runs them on its caller's thread. That function holds a pointer
 * to the queue, so the queue has to outlive it.
 */
#include "sound_support.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <thread>

namespace {

void put(std::string& out, std::uint32_t value, int bytes, bool bigEndian = false)
{
    for (int i = 0; i < bytes; ++i) {
        // Picks the low byte first, or the high one if big-endian: 96 in two bytes is 60 00 or 00
        // 60 in hexadecimal.
        const int shift = 8 * (bigEndian ? bytes - 1 - i : i);
        out += static_cast<char>((value >> shift) & 0xFF);
    }
}

std::string written(const std::string& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

// A MIDI variable-length quantity.
void putQuantity(std::string& out, std::uint32_t value)
{
    std::string bytes(1, static_cast<char>(value & 0x7F));
    // Each further group of seven bits goes in front with its top bit set: 576 becomes 84 40 in
    // hexadecimal.
    while (value >>= 7)
        bytes.insert(bytes.begin(), static_cast<char>(0x80 | (value & 0x7F)));
    out += bytes;
}

}  // namespace

std::string WriteTestWave(const std::string& path, double seconds)
{
    const int rate = 22050;
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::string out = "RIFF";
    // Counts the bytes after this field: 3 seconds are 66150 frames, which gives 132336.
    put(out, 36 + frames * 2, 4);
    out += "WAVEfmt ";
    put(out, 16, 4);
    put(out, 1, 2);
    put(out, 1, 2);
    put(out, rate, 4);
    put(out, rate * 2, 4);
    put(out, 2, 2);
    put(out, 16, 2);
    out += "data";
    put(out, frames * 2, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double sample = 0.3 * std::sin(2 * 3.14159265 * 440 * i / rate);
        put(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(sample * 32767)), 2);
    }
    return written(path, out);
}

std::string WriteTestMidi(const std::string& path, double seconds)
{
    // 96 ticks a quarter note at the default 120 beats a minute: 192 a second.
    std::string track;
    putQuantity(track, 0);
    // The length is given because the zero byte would end a plain literal early.
    track += std::string("\xC0\x00", 2);  // piano
    putQuantity(track, 0);
    track += "\x90\x3C\x64";  // middle C on
    putQuantity(track, static_cast<std::uint32_t>(seconds * 192));
    track += "\x80\x3C\x40";  // and off
    putQuantity(track, 0);
    track += std::string("\xFF\x2F\x00", 3);  // end of track

    std::string out = "MThd";
    put(out, 6, 4, true);
    put(out, 0, 2, true);
    put(out, 1, 2, true);
    put(out, 96, 2, true);
    out += "MTrk";
    put(out, static_cast<std::uint32_t>(track.size()), 4, true);
    return written(path, out + track);
}

TMediaPlayer::TPostFunction UiQueue::Poster()
{
    return [this](TMediaPlayer::TTask task) {
        std::lock_guard<std::mutex> guard(m_lock);
        m_tasks.push_back(std::move(task));
    };
}

bool UiQueue::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        TMediaPlayer::TTask task;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            if (!m_tasks.empty()) {
                task = std::move(m_tasks.front());
                m_tasks.pop_front();
            }
        }
        // Runs with the lock released, so a task may post another one without a deadlock.
        if (task)
            task();
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}
