// Without libFuzzer (g++ builds): feeds the fuzz target randomly mutated
// settings files for the given number of seconds (default 60).

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size);

namespace {

const std::vector<std::string> Seeds = {
    "[Logic]\r\nDelay=300\r\nLevel=3\r\n[View]\r\nMoveHint=1\r\n",
    "\xEF\xBB\xBF[Sound]\nSound=1\nWinFile=Win.wav\n[Color]\nComputer=13157557\n",
    "; comment\n[logic]\nlevel = $A\nLEVEL=0x0A\n[Logic]\nLevel=-3\n",
    "Level=5\r[View]\rLeft=10\r\n\r\nTop=\"20\"\n",
};

const std::vector<std::string> Pieces = {
    "[",      "]",      "=",        "\r",         "\n",         "\r\n",     std::string(1, '\0'), " ",       "\t",
    "0x",     "$",      "-",        "x",          "'",          "\"",       "\xEF\xBB\xBF",       "[Logic]", "[View]",
    "Level=", "Sound=", "WinFile=", "4294967295", "2147483648", "ffffffff",
};

std::string Mutate(std::string Text, std::mt19937_64& Random)
{
    const int Steps = 1 + static_cast<int>(Random() % 8);
    for (int Step = 0; Step < Steps; ++Step) {
        const std::size_t At = Text.empty() ? 0 : Random() % (Text.size() + 1);
        switch (Random() % 5) {
        case 0: Text.insert(At, Pieces[Random() % Pieces.size()]); break;
        case 1:
            if (At < Text.size())
                Text[At] = static_cast<char>(Random());
            break;
        case 2:
            if (At < Text.size())
                Text.erase(At, 1 + Random() % 16);
            break;
        case 3: Text.insert(At, std::string(Random() % 4096, static_cast<char>(Random()))); break;
        default: Text.insert(At, Text.substr(Random() % (Text.size() + 1), Random() % 64)); break;
        }
    }
    return Text.substr(0, 1 << 20);
}

}  // namespace

int main(int Count, char** Arguments)
{
    const int Seconds = Count > 1 ? std::atoi(Arguments[1]) : 60;
    std::mt19937_64 Random(Count > 2 ? std::strtoull(Arguments[2], nullptr, 10) : 1);
    const auto End = std::chrono::steady_clock::now() + std::chrono::seconds(Seconds);
    std::vector<std::string> Pool = Seeds;
    std::uint64_t Runs = 0;
    while (std::chrono::steady_clock::now() < End) {
        std::string Input = Mutate(Pool[Random() % Pool.size()], Random);
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(Input.data()), Input.size());
        if (Pool.size() < 256 && Input.size() < 65536)
            Pool.push_back(std::move(Input));
        ++Runs;
    }
    std::printf("%llu inputs, no broken promise\n", static_cast<unsigned long long>(Runs));
    return 0;
}
