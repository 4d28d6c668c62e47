// Without libFuzzer (g++ builds): feeds the fuzz target randomly mutated
// settings files for the given number of seconds (default 60).

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

// Defined by the fuzz target, which has to be linked with this driver.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// The seeds mix line endings, a byte order mark, repeated keys in different cases and several
// number notations, so mutations start near the reader's special cases.
const std::vector<std::string> Seeds = {
    "[Logic]\r\nDelay=300\r\nLevel=3\r\n[View]\r\nMoveHint=1\r\n",
    "\xEF\xBB\xBF[Sound]\nSound=1\nWinFile=Win.wav\n[Color]\nComputer=13157557\n",
    "; comment\n[logic]\nlevel = $A\nLEVEL=0x0A\n[Logic]\nLevel=-3\n",
    "Level=5\r[View]\rLeft=10\r\n\r\nTop=\"20\"\n",
};

// The zero byte needs the counted constructor, because a literal "\0" would become an empty
// string.
const std::vector<std::string> Pieces = {
    "[",      "]",      "=",        "\r",         "\n",         "\r\n",     std::string(1, '\0'), " ",       "\t",
    "0x",     "$",      "-",        "x",          "'",          "\"",       "\xEF\xBB\xBF",       "[Logic]", "[View]",
    "Level=", "Sound=", "WinFile=", "4294967295", "2147483648", "ffffffff",
};

std::string Mutate(std::string text, std::mt19937_64& random)
{
    const int steps = 1 + static_cast<int>(random() % 8);
    for (int step = 0; step < steps; ++step) {
        // The position may equal the length, which suits an insertion at the end; overwriting and
        // erasing check for it.
        const std::size_t at = text.empty() ? 0 : random() % (text.size() + 1);
        switch (random() % 5) {
        case 0: text.insert(at, Pieces[random() % Pieces.size()]); break;
        case 1:
            if (at < text.size())
                text[at] = static_cast<char>(random());
            break;
        case 2:
            if (at < text.size())
                text.erase(at, 1 + random() % 16);
            break;
        // Up to 4095 copies of one byte, enough to pass the 2047-character limit on values.
        case 3: text.insert(at, std::string(random() % 4096, static_cast<char>(random()))); break;
        default: text.insert(at, text.substr(random() % (text.size() + 1), random() % 64)); break;
        }
    }
    return text.substr(0, 1 << 20);
}

}  // namespace

int main(int Count, char** Arguments)
{
    const int seconds = Count > 1 ? std::atoi(Arguments[1]) : 60;
    // The second argument seeds the generator; without it each run starts from seed 1.
    std::mt19937_64 random(Count > 2 ? std::strtoull(Arguments[2], nullptr, 10) : 1);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    std::vector<std::string> pool = Seeds;
    std::uint64_t runs = 0;
    while (std::chrono::steady_clock::now() < end) {
        std::string input = Mutate(pool[random() % pool.size()], random);
        // A broken promise aborts the process inside this call, so the closing message is reached
        // only when all inputs passed.
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
        // Kept inputs are mutated further in later rounds; the two limits hold the pool to about
        // 16 MiB.
        if (pool.size() < 256 && input.size() < 65536)
            pool.push_back(std::move(input));
        ++runs;
    }
    std::printf("%llu inputs, no broken promise\n", static_cast<unsigned long long>(runs));
    return 0;
}
