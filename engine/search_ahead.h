#pragma once

// The root's moves searched ahead on other threads. The root loop (search.cpp)
// values its moves one after the other, each with the best value so far as
// its bound, and a root move's value depends only on the position, the depth
// and that bound. So while the loop waits for move k, worker threads search
// moves k, k + 1, ... with the bound of the loop's latest request, each on a
// board of its own, all sharing the table. When the loop asks for a move with
// the bound its value was found for, the value is taken as it is; where the
// bound has risen since, a value at or above the new bound still holds (no
// reply reached the old one: it is the exact minimum of the replies), and so
// does one cut off by a reply that is again the first to reach the new bound
// (the replies before it showed values above it, as when it is the first):
// the move lies below the new bound. Any other is searched again with the
// new one. So the values, and the move chosen, are the same with any number
// of threads and whatever their timing; only the nodes searched vary.
//
// With eight workers or more, the move the loop waits for is searched by
// every worker that has nothing better to do (with fewer, only the first root
// move, below): its value with the bound B is the exact value of its first
// reply, in the fixed order, that reaches B, or else the exact minimum of its
// replies. The first reply is tested alone (it refutes most moves); then the
// others at the same time, each only as far as showing whether it stays above
// B; the first in order that does not gives the value (B where it is worth
// exactly B, else B - 1, as on one thread), whatever the timing.
// Where every reply stays above B (a new best), the replies' exact minimum
// follows: every reply at once, each only as far as it falls below the least
// so far and below a cap a little above the least value the tests showed;
// where all reach the cap, again with a higher one. The first root move has
// no bound, and is split with any number of workers: its first reply alone,
// then the others, each only as far as it falls below the least so far. The
// least of them, whatever their order and timing, is the move's value. A
// move that has no reply is searched whole by one worker. Beyond its first
// few replies the move waits for the root moves ahead: while B most likely
// holds, they use the workers better. Once the first few stay above B, the
// move most likely beats it, and the moves searched ahead with B make room
// for its replies.
//
// Below all that, a worker's search lets the others search a node's later
// moves once its first did not reach beta (split_point.h: young brothers
// wait), each worker with a split point of its own made once. A worker with
// nothing else to do, or before the moves ahead where the node belongs to
// what the loop waits for, takes the open split point with the most plies
// below its moves. Where the loop waits for a root move searched whole by
// one worker and none is free, a split point six plies or more above the
// leaves takes the worker searching furthest ahead from its move (the table
// keeps what it found): the loop goes on only once its move is done.
//
// The calling thread only hands out the moves and waits: every millisecond of
// its wait it calls the owner's hook and reads the owner's stop flag, and on
// a stop it cancels the workers' searches. The workers never see the hook or
// the flag: each reads a cancel flag of its own, set by the calling thread,
// which also cuts the worker's split point, so that its helpers stop too.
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

class TSearchAhead final : private TSplitHost<TRowBoard> {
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
    // or its Value with Bound, and where the value lies at or below Bound,
    // the least value the replies before the one that reached it showed.
    struct TSlot {
        enum TState { Free, Running, Done } State = Free;
        std::int32_t Bound = 0;
        std::int32_t Value = 0;
        std::int32_t Above = 0;
    };

    // One reply to the move the loop waits for: nothing, being searched
    // with Beta, or its Value with Beta (while testing, Beta is the bound
    // and the value ReplyTest's; else exact where below Beta).
    struct TReplySlot {
        TSlot::TState State = TSlot::Free;
        std::int32_t Beta = 0;
        std::int32_t Value = 0;
    };

    // How far the split of the move the loop waits for has come.
    enum TPhase {
        NoSplit,
        Testing,  // its replies tested, in order, against the bound
        Least,    // the least of its replies' exact values
        Whole,    // no reply: one worker searches the move
    };

    // Whether what a slot holds gives the move's value with `bound`, and
    // that value.
    static bool Answers(const TSlot& slot, std::int32_t bound);
    static std::int32_t Answer(const TSlot& slot, std::int32_t bound);
    void Run(TWorker& worker);
    void Help(TWorker& worker, TWorker& owner);
    // A worker's search stopped, with the split point it may have open.
    static void Cancel(TWorker& worker);
    // Whether a worker searches what the loop waits for, under the lock.
    bool Waited(const TWorker& worker) const;
    // The job that helps a worker's open split point, or -1 for none: those
    // of what the loop waits for where `waited`, else any.
    int HelpJob(bool waited) const;
    // Where no worker is free to help a deep split point of the move the
    // loop waits for, takes one from the moves ahead; under the lock.
    void ClaimHelper(const TSplitPoint<TRowBoard>& split);

    // The split points of the workers' searches (split_point.h).
    void Open(TSplitPoint<TRowBoard>& split, std::int32_t alpha, std::int32_t best, int bestMove) override;
    int Take(TSplitPoint<TRowBoard>& split, std::int32_t& alpha) override;
    void Report(TSplitPoint<TRowBoard>& split, int index, std::int32_t value) override;
    std::uint64_t Close(TSplitPoint<TRowBoard>& split) override;
    // The next job for a worker, or -1: a root move's index, -2 - i for
    // the split move's reply i, or HelpJobs - w to help worker w's split
    // point; under the lock.
    int NextJob() const;
    // The bound of a root move searched ahead now.
    std::int32_t AheadBound() const;
    // The bound root move k's child is asked with where the loop's is
    // `bound` (TExactSearch::PenalizedBound).
    std::int32_t MoveBound(int k, std::int32_t bound) const;
    // The bound the split move's replies are tested against while testing.
    std::int32_t TestBound() const;
    void CancelStale();
    void CancelAhead();
    void CancelReplies(int from);
    void StartSplit(int k, std::int32_t bound);
    void EndSplit(std::int32_t value, std::int32_t above);
    // Where a job ends, under the lock.
    void RootDone(int k, bool stopped, std::int32_t bound, std::int32_t value, std::int32_t above);
    void ReplyDone(int i, bool stopped, std::int32_t beta, std::int32_t value, std::int32_t above);
    void TestDone(int i, std::int32_t value);
    void LeastDone(int i, std::int32_t beta, std::int32_t value);

    std::vector<std::unique_ptr<TWorker>> m_workers;
    std::mutex m_lock;
    std::condition_variable m_work;  // workers wait here for a job
    std::condition_variable m_done;  // the calling thread waits here
    bool m_quit = false;

    // The running search, set by Begin while the workers are idle.
    TFieldState m_root;
    std::vector<TRowBoard::TMove> m_moves;  // the legal root moves in order
    std::vector<std::int32_t> m_penalties;  // their corner penalties, 0 for none
    std::vector<TSlot> m_slots;             // beside them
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

    // The split of the move the loop waits for, under the lock. Its replies
    // in the move order are generated by the worker that takes the first
    // job (m_replyCount is -1 until then).
    TPhase m_phase = NoSplit;
    int m_splitMove = 0;
    std::int32_t m_splitBound = 0;
    std::uint64_t m_serial = 0;  // counts the splits, so a late job is known
    std::vector<TRowBoard::TMove> m_replies;
    int m_replyCount = 0;
    std::vector<TReplySlot> m_replySlots;
    // While testing: the first reply in order known not to stay above the
    // bound (m_replyCount when none), and the least value the others showed.
    int m_failing = 0;
    std::int32_t m_low = 0;
    bool m_helped = false;  // the moves searched ahead made room
    // While finding the least: the reply searched first, alone, or -1; the
    // cap below which the replies' values are exact, how far it rises next,
    // and the least reply value found so far.
    int m_lead = 0;
    std::int32_t m_cap = 0;
    std::int32_t m_capStep = 0;
    std::int32_t m_least = 0;
    // The first replies that stay above the bound before the moves searched
    // ahead make room; the cap's first step above the least value shown.
    static constexpr int HelpAfter = 8;
    // The fewest workers with which the move the loop waits for is split
    // whatever its place: with two and four, searching the root moves ahead
    // alone waited less (16 x 16 level 11 and 20 x 20 level 10).
    static constexpr int SplitThreads = 8;
    static constexpr std::int32_t LeastStep = 16;
    static constexpr int HelpJobs = -1000;
    // The fewest plies below a split point's moves for which a worker leaves
    // a move ahead to help: with four threads 16 x 16 level 11 waited about
    // a tenth less than with none taken, seven plies about the same.
    static constexpr int ClaimDepth = 6;
};
