#pragma once

#include "random.h"

#include <cstdint>
#include <deque>

// A random source whose draws a test lays down in advance. Queued values are
// handed out first, in order; when the queue is empty it draws from the
// generator seeded at construction. Draws() counts every value handed out.
class TScriptedRandom : public TRandom {
public:
    explicit TScriptedRandom(std::uint64_t seed = 1) : TRandom(seed) {}

    void Queue(double value) { m_queued.push_back(value); }
    int Draws() const { return m_draws; }
    bool Exhausted() const { return m_queued.empty(); }

    double Random() override
    {
        ++m_draws;
        if (m_queued.empty())
            return TRandom::Random();
        const double value = m_queued.front();
        m_queued.pop_front();
        return value;
    }

private:
    std::deque<double> m_queued;
    int m_draws = 0;
};
