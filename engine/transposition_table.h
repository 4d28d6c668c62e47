#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>

// The fast search's table of positions already searched. Allocated once, on
// the first search that needs it, and never cleared: every search mixes its
// own number into the keys, so an entry of an earlier search (other weights,
// another side) is never found again.
class TTranspositionTable {
public:
    enum TBound : std::uint8_t { Exact, Lower, Upper };

    struct TEntry {
        std::uint64_t Key;
        std::int32_t Value;
        std::int16_t Move;   // the best move found, -1 for none
        std::uint8_t Depth;  // the depth the value holds for
        TBound Bound;
    };

    // 2^21 entries of 16 bytes: 32 MiB.
    static constexpr int Bits = 19;

    // The deepest depth an entry can hold.
    static constexpr int MaxDepth = 255;

    TEntry* Slot(std::uint64_t key)
    {
        if (!m_allocated) {
            m_allocated = true;
            m_entries.reset(static_cast<TEntry*>(std::calloc(std::size_t(1) << Bits, sizeof(TEntry))));
            // Without the memory the table has one slot: slower, still right.
            m_mask = m_entries ? (std::uint64_t(1) << Bits) - 1 : 0;
        }
        return m_entries ? &m_entries.get()[key & m_mask] : &m_fallback;
    }

private:
    struct TFree {
        void operator()(TEntry* p) const { std::free(p); }
    };
    std::unique_ptr<TEntry, TFree> m_entries;
    bool m_allocated = false;
    std::uint64_t m_mask = 0;
    TEntry m_fallback{};
};

// A well-mixed 64-bit value from any 64-bit value (splitmix64's finaliser).
constexpr std::uint64_t Mix64(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}
