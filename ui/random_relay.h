#pragma once
// The random source the engine is given: it passes every draw on to another
// source, which the window switches for one search. So a hint's search takes
// its tie-breaks from a source of its own, and the game's sequence of draws
// stays as if no hint had been asked.

#include "random.h"

class TRandomRelay final : public TRandom {
public:
    explicit TRandomRelay(TRandom& target) : TRandom(0), m_target(&target) {}

    void SetTarget(TRandom& target) { m_target = &target; }
    TRandom& Target() const { return *m_target; }

    using TRandom::Random;
    double Random() override { return m_target->Random(); }

private:
    TRandom* m_target;
};
