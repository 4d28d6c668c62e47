#pragma once

#include <cstdint>
#include <random>

// The program's one random generator. The main window creates it once, seeded
// from the clock, and hands it to everything that draws: the engine's
// tie-breaks and random moves, the face animation, the remark after a game.
// Tests seed it, or derive from it and script Random() to fix every draw.
class TRandom {
public:
    // Seeded from the clock.
    TRandom();
    explicit TRandom(std::uint64_t seed);
    virtual ~TRandom() = default;

    TRandom(const TRandom&) = delete;
    TRandom& operator=(const TRandom&) = delete;

    void Seed(std::uint64_t seed);

    // A uniform number in [0, 1). Every draw of the program goes through
    // here, so a scripted double only needs to replace this one.
    virtual double Random();

    // A uniform integer in 0 .. n-1, made from one Random() draw; 0 when n < 1.
    int Random(int n);

private:
    std::mt19937_64 m_generator;
};
