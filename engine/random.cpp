#include "random.h"

#include <chrono>

TRandom::TRandom()
    : m_generator(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()))
{}

TRandom::TRandom(std::uint64_t seed) : m_generator(seed) {}

void TRandom::Seed(std::uint64_t seed)
{
    m_generator.seed(seed);
}

double TRandom::Random()
{
    // The top 53 bits make a double with every value equally likely.
    return static_cast<double>(m_generator() >> 11) * 0x1.0p-53;
}

int TRandom::Random(int n)
{
    if (n < 1)
        return 0;
    const int k = static_cast<int>(Random() * n);
    return k < n ? k : n - 1;
}
