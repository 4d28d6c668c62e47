#pragma once

#include "large_pages.h"
#include "processor_dispatch.h"

#include <atomic>
#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <type_traits>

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
//
// Several searches running at once share it without locks. An entry is two
// words, its data and its key mixed with the data, each read and written
// whole: an entry another search is rewriting at the same time shows a key
// that matches no position and is not found. Which of two searches' entries
// stays changes only how soon a value is found, never the value: every entry
// holds for its key.
//
// Where the system offers them the table lies in large pages
// (large_pages.h). The system finds and clears such a page on its first
// write, which takes a fifth of a millisecond, or two to three where the
// machine's memory had not been used for a while, and a search's first few
// hundred nodes write all over the table: made by the nodes, the pages held
// the first deep search on a large board up for 15 to 33 ms between two calls
// of its owner's hook. So the pages of the part a search uses are made before
// it, one at a time (MakePage), with the hook called in between.
class TTranspositionTable {
public:
    enum TBound : std::uint8_t { Exact, Lower, Upper };

    // An entry as Find hands it out.
    struct TEntry {
        std::uint64_t Key;
        std::int32_t Value;
        std::int16_t Move;   // the best move found, -1 for none
        std::uint8_t Depth;  // the depth the value holds for
        std::uint8_t Generation : 6;
        std::uint8_t Bound : 2;
    };

    explicit TTranspositionTable(bool largePages = LargePagesOffered()) : m_largePages(largePages) {}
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
    // Called while no search runs; the memory comes here the first time.
    void NextGeneration(bool whole)
    {
        Allocate();
        m_generation = (m_generation + 1) & 63;
        m_usedBits = whole ? BucketBits : SmallBucketBits;
        if (m_slots != nullptr)
            m_mask = (std::uint64_t(1) << m_usedBits) - 1;
    }

    // Whether a large page of the part the running search uses is still to
    // be made: none is in small pages, where the system hands the search
    // each page as it comes to it, in a few microseconds.
    bool PageDue() const { return m_largePages && m_slots != nullptr && m_pagesMade < PagesUsed(); }

    // Makes the next such page: one write has the system find it and clear
    // it. Called while no search runs.
    void MakePage()
    {
        assert(PageDue());
        // A store of what the word holds: an atomic "or 0", which changes
        // nothing either, is a plain read to some compilers, and a read of
        // memory never written makes no page.
        std::atomic<std::uint64_t>& word = m_slots[m_pagesMade * (LargePageBytes / sizeof(TSlot))].Check;
        word.store(word.load(std::memory_order_relaxed), std::memory_order_relaxed);
        ++m_pagesMade;
    }

    // Whether the entry was made by the running search.
    bool Current(const TEntry& e) const { return e.Generation == m_generation; }

    // The entry of the key, copied into `found`, or nullptr.
    const TEntry* Find(std::uint64_t key, TEntry& found) const
    {
        const TSlot* bucket = Bucket(key);
        for (int i = 0; i < BucketSize; ++i) {
            const std::uint64_t data = bucket[i].Data.load(std::memory_order_relaxed);
            if ((bucket[i].Check.load(std::memory_order_relaxed) ^ data) == key) {
                found = Decode(key, data);
                return &found;
            }
        }
        return nullptr;
    }

    // Starts loading the key's bucket into the cache. Always inlined: a call
    // of it would be one of a function with no effect, which the compiler
    // drops before it inlines the search's steps.
    REVERSI_INLINE void Prefetch(std::uint64_t key) const { __builtin_prefetch(Bucket(key)); }

    void Store(std::uint64_t key, std::int32_t value, int move, int depth, TBound bound)
    {
        assert(depth >= 0 && depth <= MaxDepth && move >= -1 && move <= INT16_MAX);
        TSlot* bucket = Bucket(key);
        TSlot* slot = &bucket[0];
        std::uint64_t slotData = slot->Data.load(std::memory_order_relaxed);
        for (int i = 0; i < BucketSize; ++i) {
            TSlot& e = bucket[i];
            const std::uint64_t data = e.Data.load(std::memory_order_relaxed);
            if ((e.Check.load(std::memory_order_relaxed) ^ data) == key) {
                slot = &e;
                break;
            }
            // An older search's entry first, then the shallowest.
            const bool eOld = GenerationOf(data) != m_generation;
            const bool slotOld = GenerationOf(slotData) != m_generation;
            if (eOld > slotOld || (eOld == slotOld && DepthOf(data) < DepthOf(slotData))) {
                slot = &e;
                slotData = data;
            }
        }
        const std::uint64_t data = static_cast<std::uint64_t>(static_cast<std::uint32_t>(value)) |
                                   static_cast<std::uint64_t>(static_cast<std::uint16_t>(move)) << 32 |
                                   static_cast<std::uint64_t>(depth) << 48 |
                                   static_cast<std::uint64_t>(m_generation) << 56 |
                                   static_cast<std::uint64_t>(bound) << 62;
        slot->Data.store(data, std::memory_order_relaxed);
        slot->Check.store(key ^ data, std::memory_order_relaxed);
    }

private:
    // Value in bits 0-31, move 32-47, depth 48-55, generation 56-61, bound
    // 62-63.
    struct TSlot {
        std::atomic<std::uint64_t> Check;  // the key xor Data
        std::atomic<std::uint64_t> Data;
    };
    static_assert(sizeof(TSlot) == 16 && std::atomic<std::uint64_t>::is_always_lock_free);
    static_assert(std::is_trivially_default_constructible_v<TSlot>);

    static unsigned GenerationOf(std::uint64_t data) { return static_cast<unsigned>(data >> 56) & 63; }
    static unsigned DepthOf(std::uint64_t data) { return static_cast<unsigned>(data >> 48) & 255; }
    static TEntry Decode(std::uint64_t key, std::uint64_t data)
    {
        TEntry e;
        e.Key = key;
        e.Value = static_cast<std::int32_t>(static_cast<std::uint32_t>(data));
        e.Move = static_cast<std::int16_t>(static_cast<std::uint16_t>(data >> 32));
        e.Depth = static_cast<std::uint8_t>(DepthOf(data));
        e.Generation = static_cast<std::uint8_t>(GenerationOf(data));
        e.Bound = static_cast<std::uint8_t>(data >> 62);
        return e;
    }

    void Allocate()
    {
        if (m_allocated)
            return;
        m_allocated = true;
        // Zeroed memory from the system, which hands it out page by page
        // as it is first written: clearing it all at once would hold the
        // first search up for milliseconds. One cache line more, so that the
        // buckets can start on a line, or one large page more, so that the
        // table starts on one (the part beyond is never written).
        const std::size_t align = m_largePages ? LargePageBytes : 64;
        void* p = std::calloc(TableBytes + align, 1);
        if (p != nullptr) {
            m_memory.reset(p);
            const std::uintptr_t at = (reinterpret_cast<std::uintptr_t>(p) + align - 1) & ~std::uintptr_t(align - 1);
            m_slots = reinterpret_cast<TSlot*>(at);
            if (m_largePages)
                AskForLargePages(m_slots, TableBytes);
        }
    }

    static constexpr std::size_t TableBytes = sizeof(TSlot) * BucketSize << BucketBits;
    static_assert(TableBytes % LargePageBytes == 0);
    std::size_t PagesUsed() const { return (sizeof(TSlot) * BucketSize << m_usedBits) / LargePageBytes; }

    TSlot* Bucket(std::uint64_t key) const
    {
        // Without the memory the table is one bucket: slower, still right.
        return m_slots != nullptr ? m_slots + (key & m_mask) * BucketSize : m_fallback;
    }

    struct TFree {
        void operator()(void* p) const { std::free(p); }
    };
    std::unique_ptr<void, TFree> m_memory;
    TSlot* m_slots = nullptr;  // in m_memory, on a cache line or a large page
    bool m_allocated = false;
    bool m_largePages;
    std::size_t m_pagesMade = 0;  // the large pages made, from the start
    std::uint64_t m_mask = 0;
    int m_usedBits = SmallBucketBits;
    std::uint8_t m_generation = 0;
    mutable TSlot m_fallback[BucketSize] = {};
};

// A well-mixed 64-bit value from any 64-bit value (splitmix64's finaliser).
constexpr std::uint64_t Mix64(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}
