#pragma once

// The root's moves searched ahead on other threads. The root loop (search.cpp)
// values its moves one after the other, each with the best value so far as
// its bound, and a root move's value depends only on the position, the depth
// and that bound. So while the loop waits for move k, worker threads search
// moves k, k + 1, ... with the bound of the loop's latest request, each on a
// board of its own, all sharing the table. When the loop asks for a move with
// the bound its value was found for, the value is taken as it is; where the
// bound has risen since, only a value above the new bound still holds (no
// reply reached either bound: it is the exact minimum of the replies), and
// any other is searched again with the new one. So the values, and the move
// chosen, are the same with any number of threads and whatever their timing;
// only the nodes searched vary.
//
// The first root move has no bound: its value is the least of its replies'
// values, and once the first reply's value is known, the others are searched
// at the same time, each only as far as it falls below the least so far.
// The least of them, whatever their order and timing, is the move's value.
//
// The calling thread only hands out the moves and waits: every millisecond of
// its wait it calls the owner's hook and reads the owner's stop flag, and on
// a stop it cancels the workers' searches. The workers never see the hook or
// the flag: each reads a cancel flag of its own, set by the calling thread.
// The threads and their boards are made on the first search that uses them
// and kept for the engine's life; a search allocates nothing.

#include "exact_search.h"
#include "field_state.h"
#include "row_board.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

extern template class TExactSearch<TRowBoard>;

class TReversi;

class TSearchAhead {
public:
    TSearchAhead(TTranspositionTable& table, int threads);
    ~TSearchAhead();
    TSearchAhead(const TSearchAhead&) = delete;
    TSearchAhead& operator=(const TSearchAhead&) = delete;

    int Threads() const { return static_cast<int>(m_workers.size()); }

    // A search of the engine's legal root moves in its move order, each at
    // `depth` for the root child, with the evaluation key of the search.
    // Called while no search runs.
    void Begin(const TReversi& engine, int depth, std::uint64_t evaluationKey);

    // The value of the next root move with `bound`, as
    // TExactSearch::RootChildValue gives it; waits for it while calling the
    // hook. Any value once the owner's stop flag is set.
    std::int32_t Next(int depth, std::int32_t bound);

    // Ends the search: cancels what still runs and waits for every worker.
    // The nodes every worker searched since Begin.
    std::uint64_t End();

private:
    struct TWorker;
    // What is known of one root move: nothing, being searched with Bound,
    // or its Value with Bound.
    struct TSlot {
        enum TState { Free, Running, Done } State = Free;
        std::int32_t Bound = 0;
        std::int32_t Value = 0;
    };

    // One reply to the first root move: nothing, being searched with Beta,
    // or its Value with Beta (exact where below it).
    struct TReplySlot {
        TSlot::TState State = TSlot::Free;
        std::int32_t Beta = 0;
        std::int32_t Value = 0;
    };

    static bool Answers(const TSlot& slot, std::int32_t bound);
    void Run(TWorker& worker);
    // The next job for a worker, or -1: a root move's index, or -2 - i for
    // the first root move's reply i; under the lock.
    int NextJob() const;
    void CancelStale();
    // Where a job ends, under the lock.
    void RootDone(int k, bool stopped, std::int32_t bound, std::int32_t value);
    void ReplyDone(int i, bool stopped, std::int32_t beta, std::int32_t value);

    std::vector<std::unique_ptr<TWorker>> m_workers;
    std::mutex m_lock;
    std::condition_variable m_work;  // workers wait here for a job
    std::condition_variable m_done;  // the calling thread waits here
    bool m_quit = false;

    // The running search, set by Begin while the workers are idle.
    TFieldState m_root;
    std::vector<TRowBoard::TMove> m_moves;  // the legal root moves in order
    std::vector<TSlot> m_slots;             // beside them
    // The first root move's replies in the move order, and what is known of
    // them while its value with no bound is being found.
    std::vector<TRowBoard::TMove> m_replies;
    int m_replyCount = 0;
    std::vector<TReplySlot> m_replySlots;
    bool m_split = false;
    std::int32_t m_least = 0;  // the least reply value found so far
    int m_depth = 0;
    int m_plies = 0;
    int m_cells = 0;
    std::uint64_t m_key = 0;
    const std::function<void()>* m_process = nullptr;
    const bool* m_stop = nullptr;
    // The loop's progress, under the lock.
    bool m_active = false;
    int m_next = 0;  // the root move the loop asks for next
    std::int32_t m_bound = 0;
    std::uint64_t m_nodes = 0;
};
