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
class Noise {
public:
    double Next()
    {
        State = State * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(State >> 11) / static_cast<double>(1ull << 53) * 2.0 - 1.0;
    }

private:
    std::uint64_t State = 0x5EED;
};

int Count(double Seconds)
{
    return static_cast<int>(Seconds * SampleRate);
}

// A click: a short tone with a knock of filtered noise, dying away fast,
// its edges faded so it starts and ends without a snap.
Samples Click(double Pitch, double Seconds)
{
    Samples Out(Count(Seconds));
    Noise Source;
    double Smoothed = 0;
    for (std::size_t I = 0; I < Out.size(); ++I) {
        const double T = static_cast<double>(I) / SampleRate;
        Smoothed += 0.25 * (Source.Next() - Smoothed);
        const double Body = std::sin(2 * Pi * Pitch * T) * std::exp(-T * 70);
        const double Knock = Smoothed * std::exp(-T * 400);
        const double Edges = std::min(1.0, T / 0.001) * std::min(1.0, (Seconds - T) / 0.01);
        Out[I] = (0.45 * Body + 0.35 * Knock) * Edges;
    }
    return Out;
}

// A note with a few harmonics, a quick attack and a gentle release.
Samples Note(double Pitch, double Seconds, double Harmonics, double Attack, double Release)
{
    Samples Out(Count(Seconds));
    for (std::size_t I = 0; I < Out.size(); ++I) {
        const double T = static_cast<double>(I) / SampleRate;
        double Wave = 0;
        for (int H = 1; H <= Harmonics; ++H)
            Wave += std::sin(2 * Pi * Pitch * H * T) / (H * H);
        const double Rise = std::min(1.0, T / Attack);
        const double Fall = std::min(1.0, (Seconds - T) / Release);
        Out[I] = Wave * Rise * Fall;
    }
    return Out;
}

// A low buzz: an odd-harmonic tone at a low pitch.
Samples Buzz(double Pitch, double Seconds)
{
    Samples Out(Count(Seconds));
    for (std::size_t I = 0; I < Out.size(); ++I) {
        const double T = static_cast<double>(I) / SampleRate;
        double Wave = 0;
        for (int H = 1; H <= 9; H += 2)
            Wave += std::sin(2 * Pi * Pitch * H * T) / H;
        const double Rise = std::min(1.0, T / 0.01);
        const double Fall = std::min(1.0, (Seconds - T) / 0.06);
        Out[I] = Wave * Rise * Fall;
    }
    return Out;
}

Samples Phrase(const std::vector<double>& Pitches, double NoteSeconds, double LastSeconds)
{
    Samples Out;
    for (std::size_t I = 0; I < Pitches.size(); ++I) {
        const bool Last = I + 1 == Pitches.size();
        const Samples One = Note(Pitches[I], Last ? LastSeconds : NoteSeconds, 4, 0.01, Last ? 0.2 : 0.05);
        Out.insert(Out.end(), One.begin(), One.end());
    }
    return Out;
}

// Scales the sound so its loudest sample stands at Peak of full scale.
Samples Normalised(Samples Sound, double Peak)
{
    double Loudest = 0;
    for (double S : Sound)
        Loudest = std::max(Loudest, std::fabs(S));
    if (Loudest > 0)
        for (double& S : Sound)
            S *= Peak / Loudest;
    return Sound;
}

void PutLittleEndian(std::string& Out, std::uint32_t Value, int Bytes)
{
    for (int I = 0; I < Bytes; ++I)
        Out += static_cast<char>((Value >> (8 * I)) & 0xFF);
}

bool WriteWave(const std::string& Path, const Samples& Sound)
{
    // 1. The RIFF header of mono 16-bit PCM.
    const std::uint32_t DataBytes = static_cast<std::uint32_t>(Sound.size() * 2);
    std::string Out = "RIFF";
    PutLittleEndian(Out, 36 + DataBytes, 4);
    Out += "WAVEfmt ";
    PutLittleEndian(Out, 16, 4);
    PutLittleEndian(Out, 1, 2);  // PCM
    PutLittleEndian(Out, 1, 2);  // mono
    PutLittleEndian(Out, SampleRate, 4);
    PutLittleEndian(Out, SampleRate * 2, 4);
    PutLittleEndian(Out, 2, 2);
    PutLittleEndian(Out, 16, 2);
    Out += "data";
    PutLittleEndian(Out, DataBytes, 4);
    // 2. The samples, rounded to 16 bits.
    for (double S : Sound) {
        const long Value = std::lround(std::max(-1.0, std::min(1.0, S)) * 32767);
        PutLittleEndian(Out, static_cast<std::uint32_t>(static_cast<std::int16_t>(Value)), 2);
    }
    // 3. Written in one go.
    std::FILE* File = std::fopen(Path.c_str(), "wb");
    if (!File)
        return false;
    const bool Written = std::fwrite(Out.data(), 1, Out.size(), File) == Out.size();
    return std::fclose(File) == 0 && Written;
}

}  // namespace

int main(int Count, char** Arguments)
{
    if (Count != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", Arguments[0]);
        return 2;
    }
    const std::string Folder = std::string(Arguments[1]) + "/";
    // C5 E5 G5 up for a win; G4 E-flat4 C4 down for a loss.
    const struct {
        const char* Name;
        Samples Sound;
    } Sounds[] = {
        {ComputerMoveSoundFile, Normalised(Click(1400, 0.06), 0.5)},
        {HumanMoveSoundFile, Normalised(Click(950, 0.07), 0.5)},
        {ErrorSoundFile, Normalised(Buzz(98, 0.32), 0.35)},
        {WinSoundFile, Normalised(Phrase({523.25, 659.26, 783.99}, 0.16, 0.42), 0.6)},
        {LossSoundFile, Normalised(Phrase({392.00, 311.13, 261.63}, 0.2, 0.45), 0.6)},
    };
    for (const auto& Sound : Sounds) {
        if (!WriteWave(Folder + Sound.Name, Sound.Sound)) {
            std::fprintf(stderr, "Unable to write to %s%s\n", Folder.c_str(), Sound.Name);
            return 1;
        }
    }
    return 0;
}
