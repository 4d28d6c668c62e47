#include "sound_support.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <thread>

namespace {

void Put(std::string& Out, std::uint32_t Value, int Bytes, bool BigEndian = false)
{
    for (int I = 0; I < Bytes; ++I) {
        const int Shift = 8 * (BigEndian ? Bytes - 1 - I : I);
        Out += static_cast<char>((Value >> Shift) & 0xFF);
    }
}

std::string Written(const std::string& Path, const std::string& Content)
{
    std::ofstream(Path, std::ios::binary) << Content;
    return Path;
}

// A MIDI variable-length quantity.
void PutQuantity(std::string& Out, std::uint32_t Value)
{
    std::string Bytes(1, static_cast<char>(Value & 0x7F));
    while (Value >>= 7)
        Bytes.insert(Bytes.begin(), static_cast<char>(0x80 | (Value & 0x7F)));
    Out += Bytes;
}

}  // namespace

std::string WriteTestWave(const std::string& Path, double Seconds)
{
    const int Rate = 22050;
    const auto Frames = static_cast<std::uint32_t>(Seconds * Rate);
    std::string Out = "RIFF";
    Put(Out, 36 + Frames * 2, 4);
    Out += "WAVEfmt ";
    Put(Out, 16, 4);
    Put(Out, 1, 2);
    Put(Out, 1, 2);
    Put(Out, Rate, 4);
    Put(Out, Rate * 2, 4);
    Put(Out, 2, 2);
    Put(Out, 16, 2);
    Out += "data";
    Put(Out, Frames * 2, 4);
    for (std::uint32_t I = 0; I < Frames; ++I) {
        const double Sample = 0.3 * std::sin(2 * 3.14159265 * 440 * I / Rate);
        Put(Out, static_cast<std::uint16_t>(static_cast<std::int16_t>(Sample * 32767)), 2);
    }
    return Written(Path, Out);
}

std::string WriteTestMidi(const std::string& Path, double Seconds)
{
    // 96 ticks a quarter note at the default 120 beats a minute: 192 a second.
    std::string Track;
    PutQuantity(Track, 0);
    Track += std::string("\xC0\x00", 2);  // piano
    PutQuantity(Track, 0);
    Track += "\x90\x3C\x64";  // middle C on
    PutQuantity(Track, static_cast<std::uint32_t>(Seconds * 192));
    Track += "\x80\x3C\x40";  // and off
    PutQuantity(Track, 0);
    Track += std::string("\xFF\x2F\x00", 3);  // end of track

    std::string Out = "MThd";
    Put(Out, 6, 4, true);
    Put(Out, 0, 2, true);
    Put(Out, 1, 2, true);
    Put(Out, 96, 2, true);
    Out += "MTrk";
    Put(Out, static_cast<std::uint32_t>(Track.size()), 4, true);
    return Written(Path, Out + Track);
}

TMediaPlayer::TPostFunction UiQueue::Poster()
{
    return [this](TMediaPlayer::TTask Task) {
        std::lock_guard<std::mutex> Guard(FLock);
        FTasks.push_back(std::move(Task));
    };
}

bool UiQueue::RunUntil(const std::function<bool()>& Done, std::chrono::milliseconds Timeout)
{
    const auto End = std::chrono::steady_clock::now() + Timeout;
    while (!Done()) {
        if (std::chrono::steady_clock::now() > End)
            return false;
        TMediaPlayer::TTask Task;
        {
            std::lock_guard<std::mutex> Guard(FLock);
            if (!FTasks.empty()) {
                Task = std::move(FTasks.front());
                FTasks.pop_front();
            }
        }
        if (Task)
            Task();
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}
