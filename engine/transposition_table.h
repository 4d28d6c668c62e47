#pragma once

#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <memory>

// The fast search's table of positions already searched: 2^21 entries of 16
// bytes (32 MiB), in buckets of four that share one cache line. A search uses
// all of it on the larger boards, whose deep searches fill it, and its first
// quarter (8 MiB) on the others, whose searches fit there and run faster in
// less memory. Allocated once, on the first search that needs it, and never
// cleared: the keys carry
// the evaluation's weights and the board's side, so an earlier search's entry
// is found again only where it holds: a position searched again (after a
// take-back, or in the same opening) is answered at once, the next move of
// a game finds a little. Entries of earlier searches are the first to be
// replaced, then the shallowest.
class TTranspositionTable {
public:
    enum TBound : std::uint8_t { Exact, Lower, Upper };

    struct TEntry {
        std::uint64_t Key;
        std::int32_t Value;
        std::int16_t Move;   // the best move found, -1 for none
        std::uint8_t Depth;  // the depth the value holds for
        std::uint8_t Generation : 6;
        std::uint8_t Bound : 2;
    };

    TTranspositionTable() = default;
    TTranspositionTable(const TTranspositionTable&) = delete;
    TTranspositionTable& operator=(const TTranspositionTable&) = delete;

    static constexpr int BucketBits = 19;
    static constexpr int SmallBucketBits = 17;  // the part the smaller boards use
    static constexpr int BucketSize = 4;
    // The deepest depth an entry can hold.
    static constexpr int MaxDepth = 255;

    // A new search: its entries are told from older ones. It uses the whole
    // table, or only the first 2^SmallBucketBits buckets. An entry is found
    // only by its whole key, so what another part holds is never mistaken.
    void NextGeneration(bool whole)
    {
        m_generation = (m_generation + 1) & 63;
        m_usedBits = whole ? BucketBits : SmallBucketBits;
        if (m_entries != nullptr)
            m_mask = (std::uint64_t(1) << m_usedBits) - 1;
    }

    // Whether the entry was made by the running search.
    bool Current(const TEntry& e) const { return e.Generation == m_generation; }

    // The entry of the key, or nullptr.
    const TEntry* Find(std::uint64_t key)
    {
        TEntry* bucket = Bucket(key);
        for (int i = 0; i < BucketSize; ++i)
            if (bucket[i].Key == key)
                return &bucket[i];
        return nullptr;
    }

    void Prefetch(std::uint64_t key) { __builtin_prefetch(Bucket(key)); }

    void Store(std::uint64_t key, std::int32_t value, int move, int depth, TBound bound)
    {
        assert(depth >= 0 && depth <= MaxDepth && move >= -1 && move <= INT16_MAX);
        TEntry* bucket = Bucket(key);
        TEntry* slot = &bucket[0];
        for (int i = 0; i < BucketSize; ++i) {
            TEntry& e = bucket[i];
            if (e.Key == key) {
                slot = &e;
                break;
            }
            // An older search's entry first, then the shallowest.
            const bool eOld = e.Generation != m_generation;
            const bool slotOld = slot->Generation != m_generation;
            if (eOld > slotOld || (eOld == slotOld && e.Depth < slot->Depth))
                slot = &e;
        }
        slot->Key = key;
        slot->Value = value;
        slot->Move = static_cast<std::int16_t>(move);
        slot->Depth = static_cast<std::uint8_t>(depth);
        slot->Generation = m_generation;
        slot->Bound = bound;
    }

private:
    TEntry* Bucket(std::uint64_t key)
    {
        if (!m_allocated) {
            m_allocated = true;
            // Zeroed memory from the system, which hands it out page by page
            // as the search first touches it: clearing it all at once would
            // hold the first search up for milliseconds. One cache line more,
            // so that the buckets can start on a line.
            const std::size_t bytes = sizeof(TEntry) * BucketSize << BucketBits;
            void* p = std::calloc(bytes + 64, 1);
            if (p != nullptr) {
                m_memory.reset(p);
                const std::uintptr_t at = (reinterpret_cast<std::uintptr_t>(p) + 63) & ~std::uintptr_t(63);
                m_entries = reinterpret_cast<TEntry*>(at);
                m_mask = (std::uint64_t(1) << m_usedBits) - 1;
            }
        }
        // Without the memory the table is one bucket: slower, still right.
        return m_entries != nullptr ? m_entries + (key & m_mask) * BucketSize : m_fallback;
    }

    struct TFree {
        void operator()(void* p) const { std::free(p); }
    };
    std::unique_ptr<void, TFree> m_memory;
    TEntry* m_entries = nullptr;  // in m_memory, on a cache line
    bool m_allocated = false;
    std::uint64_t m_mask = 0;
    int m_usedBits = SmallBucketBits;
    std::uint8_t m_generation = 0;
    TEntry m_fallback[BucketSize] = {};
};

// A well-mixed 64-bit value from any 64-bit value (splitmix64's finaliser).
constexpr std::uint64_t Mix64(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}
