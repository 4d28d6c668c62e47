// Synthesises the game's default sounds into the folder given as the only
// argument: a soft click for each side's move, a low buzz for a refused
// move and a short three-note phrase rising for a win and falling for a
// loss. Mono 16-bit PCM at 44100 Hz, each well under a second and peaking
// well below full scale, so nothing clips.

#include "default_sounds.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int SampleRate = 44100;
constexpr double Pi = 3.14159265358979323846;

using Samples = std::vector<double>;

// A fixed noise source, so every build writes the same files.
class TNoise {
public:
    double Next()
    {
        State = State * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(State >> 11) / static_cast<double>(1ull << 53) * 2.0 - 1.0;
    }

private:
    std::uint64_t State = 0x5EED;
};

int count(double seconds)
{
    return static_cast<int>(seconds * SampleRate);
}

// A click: a short tone with a knock of filtered noise, dying away fast,
// its edges faded so it starts and ends without a snap.
Samples click(double pitch, double seconds)
{
    Samples out(count(seconds));
    TNoise source;
    double smoothed = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        smoothed += 0.25 * (source.Next() - smoothed);
        const double body = std::sin(2 * Pi * pitch * t) * std::exp(-t * 70);
        const double knock = smoothed * std::exp(-t * 400);
        const double edges = std::min(1.0, t / 0.001) * std::min(1.0, (seconds - t) / 0.01);
        out[i] = (0.45 * body + 0.35 * knock) * edges;
    }
    return out;
}

// A note with a few harmonics, a quick attack and a gentle release.
Samples note(double pitch, double seconds, double harmonics, double attack, double release)
{
    Samples out(count(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        double wave = 0;
        for (int h = 1; h <= harmonics; ++h)
            wave += std::sin(2 * Pi * pitch * h * t) / (h * h);
        const double rise = std::min(1.0, t / attack);
        const double fall = std::min(1.0, (seconds - t) / release);
        out[i] = wave * rise * fall;
    }
    return out;
}

// A low buzz: an odd-harmonic tone at a low pitch.
Samples buzz(double pitch, double seconds)
{
    Samples out(count(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        double wave = 0;
        for (int h = 1; h <= 9; h += 2)
            wave += std::sin(2 * Pi * pitch * h * t) / h;
        const double rise = std::min(1.0, t / 0.01);
        const double fall = std::min(1.0, (seconds - t) / 0.06);
        out[i] = wave * rise * fall;
    }
    return out;
}

Samples phrase(const std::vector<double>& pitches, double noteSeconds, double lastSeconds)
{
    Samples out;
    for (std::size_t i = 0; i < pitches.size(); ++i) {
        const bool last = i + 1 == pitches.size();
        const Samples one = note(pitches[i], last ? lastSeconds : noteSeconds, 4, 0.01, last ? 0.2 : 0.05);
        out.insert(out.end(), one.begin(), one.end());
    }
    return out;
}

// Scales the sound so its loudest sample stands at Peak of full scale.
Samples normalised(Samples sound, double peak)
{
    double loudest = 0;
    for (double s : sound)
        loudest = std::max(loudest, std::fabs(s));
    if (loudest > 0)
        for (double& s : sound)
            s *= peak / loudest;
    return sound;
}

void putLittleEndian(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

bool writeWave(const std::string& path, const Samples& sound)
{
    // 1. The RIFF header of mono 16-bit PCM.
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(sound.size() * 2);
    std::string out = "RIFF";
    putLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2);  // PCM
    putLittleEndian(out, 1, 2);  // mono
    putLittleEndian(out, SampleRate, 4);
    putLittleEndian(out, SampleRate * 2, 4);
    putLittleEndian(out, 2, 2);
    putLittleEndian(out, 16, 2);
    out += "data";
    putLittleEndian(out, dataBytes, 4);
    // 2. The samples, rounded to 16 bits.
    for (double s : sound) {
        const long value = std::lround(std::max(-1.0, std::min(1.0, s)) * 32767);
        putLittleEndian(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)), 2);
    }
    // 3. Written in one go.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int Count, char** Arguments)
{
    if (Count != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", Arguments[0]);
        return 2;
    }
    const std::string folder = std::string(Arguments[1]) + "/";
    // C5 E5 G5 up for a win; G4 E-flat4 C4 down for a loss.
    const struct {
        const char* Name;
        Samples Sound;
    } sounds[] = {
        {ComputerMoveSoundFile, normalised(click(1400, 0.06), 0.5)},
        {HumanMoveSoundFile, normalised(click(950, 0.07), 0.5)},
        {ErrorSoundFile, normalised(buzz(98, 0.32), 0.35)},
        {WinSoundFile, normalised(phrase({523.25, 659.26, 783.99}, 0.16, 0.42), 0.6)},
        {LossSoundFile, normalised(phrase({392.00, 311.13, 261.63}, 0.2, 0.45), 0.6)},
    };
    for (const auto& sound : sounds) {
        if (!writeWave(folder + sound.Name, sound.Sound)) {
            std::fprintf(stderr, "Unable to write to %s%s\n", folder.c_str(), sound.Name);
            return 1;
        }
    }
    return 0;
}
