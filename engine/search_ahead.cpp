#include "search_ahead.h"

#include "reversi.h"

#include <algorithm>
#include <chrono>
#include <system_error>

struct TSearchAhead::TWorker {
    explicit TWorker(TTranspositionTable& table) : Search(table) {}

    TExactSearch<TRowBoard> Search;
    std::atomic<bool> Cancel{false};
    // Where its search lets other workers search a node's later moves.
    TSplitPoint<TRowBoard> Split;
    bool Helping = false;  // searching another worker's split point
    // -1 while idle, else what it searches: a root move's index, or -2 - i
    // for the split move's reply i.
    int Job = -1;
    std::int32_t Bound = 0;
    std::uint64_t Serial = 0;  // the split a reply job belongs to
    std::thread Thread;
};

TSearchAhead::TSearchAhead(TTranspositionTable& table, int threads)
{
    for (int i = 0; i < threads; ++i) {
        m_workers.push_back(std::make_unique<TWorker>(table));
        m_workers.back()->Search.SetHelpers(this, &m_workers.back()->Split);
    }
    // A system that refuses a thread (a limit on threads or on memory) gets
    // the workers it allowed; with none the owner searches on its own thread.
    std::size_t started = 0;
    try {
        for (; started < m_workers.size(); ++started) {
            TWorker* worker = m_workers[started].get();
            worker->Thread = std::thread([this, worker] { Run(*worker); });
        }
    } catch (const std::system_error&) {
        std::lock_guard<std::mutex> hold(m_lock);
        m_workers.resize(started);
    }
}

TSearchAhead::~TSearchAhead()
{
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_quit = true;
        for (auto& worker : m_workers)
            Cancel(*worker);
    }
    m_work.notify_all();
    for (auto& worker : m_workers)
        worker->Thread.join();
}

void TSearchAhead::Begin(const TReversi& engine, int depth, std::uint64_t evaluationKey)
{
    std::lock_guard<std::mutex> hold(m_lock);
    const int n = engine.Field.Dim() - 2;
    // The position is copied: the owner's hook may change the shown board
    // while the workers still read it.
    TReversi::CopyField(m_root, engine.Field);
    m_moves.clear();
    m_penalties.clear();
    for (int i = 1; i <= engine.OrderCount; ++i) {
        const std::int32_t c = engine.OrderColumns[i];
        const std::int32_t r = engine.OrderRows[i];
        if (engine.IsLegalMove(c, r, engine.Side)) {
            m_moves.push_back(static_cast<TRowBoard::TMove>(c * (n + 2) + r));
            // A move leaves every corner as it was (it takes none but its
            // own cell, and a corner is never captured): its penalty on the
            // root board is the one the loop takes off after it.
            std::int32_t penalty = 0;
            if (!engine.SearchEndgame)
                engine.CornerPenalty(c, r, penalty);
            m_penalties.push_back(-penalty);
        }
    }
    m_slots.assign(m_moves.size(), TSlot{});
    m_depth = depth;
    m_plies = depth;
    m_cells = n * n;
    m_key = evaluationKey;
    m_process = &engine.OnProcessMessages;
    m_stop = engine.StopFlag;
    m_next = 0;
    m_nodes = 0;
    m_active = true;
    m_phase = NoSplit;
    if (m_replies.size() < static_cast<std::size_t>(m_cells)) {
        m_replies.resize(m_cells);
        m_replySlots.resize(m_cells);
    }
    // The loop asks for the first root move with no bound: its split starts
    // at once.
    m_bound = -TReversi::NoValue;
    if (!m_moves.empty())
        StartSplit(0, m_bound);
    for (auto& worker : m_workers) {
        TExactSearch<TRowBoard>& search = worker->Search;
        search.Board.Shape(n);
        // The copy of a node the worker opens to helpers is made into
        // storage of this size, so that making it allocates nothing.
        worker->Split.Board.Shape(n);
        search.Board.Begin(engine.Side, engine.CornerWeight, engine.EdgeWeight, engine.OrderColumns, engine.OrderRows,
                           engine.OrderCount);
        search.Begin(m_key, m_plies, m_cells, nullptr, nullptr, &worker->Cancel);
    }
}

bool TSearchAhead::Answers(const TSlot& slot, std::int32_t bound)
{
    // A value above its bound is the exact minimum of the replies: no reply
    // reaches any bound at or below it. One at or below its bound came from
    // the first reply that reached that bound; with a higher bound below what
    // the replies before it showed, that reply is again the first, and the
    // value lies below the higher bound too.
    if (slot.State != TSlot::Done)
        return false;
    if (slot.Bound == bound)
        return true;
    if (slot.Value > slot.Bound)
        return slot.Value >= bound;
    return slot.Bound < bound && slot.Above > bound;
}

std::int32_t TSearchAhead::Answer(const TSlot& slot, std::int32_t bound)
{
    // As RootChildValue with `bound` gives it: the value where it lies at or
    // above the bound, bound - 1 where it lies below.
    if (slot.Bound == bound || slot.Value >= bound)
        return slot.Value;
    return bound - 1;
}

std::int32_t TSearchAhead::AheadBound() const
{
    // Once every reply of the split move stays above the loop's bound, the
    // move is the new best, worth at least the least value they showed, less
    // its penalty: a move searched ahead with that bound holds for the new
    // one where its value lies above both, or where the two are the same.
    return m_phase == Least && m_splitBound > -TReversi::NoValue ? m_low - m_penalties[m_splitMove] : m_bound;
}

std::int32_t TSearchAhead::TestBound() const
{
    // A penalized move's replies are tested against the loop's best itself,
    // as on one thread (TExactSearch::RootChildValue): any that reaches it
    // settles the move; where none does, the least of their exact values
    // tells.
    const std::int32_t penalty = m_penalties[m_splitMove];
    return penalty > 0 && m_splitBound > -TReversi::NoValue ? m_splitBound - penalty + 1 : m_splitBound;
}

std::int32_t TSearchAhead::MoveBound(int k, std::int32_t bound) const
{
    return TExactSearch<TRowBoard>::PenalizedBound(bound, m_penalties[k]);
}

int TSearchAhead::NextJob() const
{
    if (!m_active)
        return -1;
    // The root moves ahead of the move the loop waits for, with the bound
    // they will most likely be asked with; the table keeps what they found
    // either way.
    int ahead = -1;
    const std::int32_t bound = AheadBound();
    for (int k = m_next; k < static_cast<int>(m_slots.size()) && ahead == -1; ++k) {
        const TSlot& slot = m_slots[k];
        if ((m_phase == NoSplit || k != m_splitMove) &&
            (slot.State == TSlot::Free || (slot.State == TSlot::Done && !Answers(slot, MoveBound(k, bound)))))
            ahead = k;
    }
    switch (m_phase) {
    case Testing:
        // The first reply alone: it refutes most moves. Then the others up
        // to the first known not to stay above the bound; until the first
        // few stay above it, those after them only where no root move
        // ahead is left to search: while the bound most likely holds, those
        // use the workers better.
        if (m_replySlots[0].State == TSlot::Free)
            return -2;
        if (m_replySlots[0].State == TSlot::Done)
            for (int i = 1; i < std::min(m_failing, m_replyCount); ++i)
                if (m_replySlots[i].State == TSlot::Free && (i < HelpAfter || m_helped || ahead == -1))
                    return -2 - i;
        break;
    case Least:
        // With no bound, the first reply alone, then the others with its
        // value as beta; else every reply at once.
        if (m_lead >= 0 && m_replySlots[m_lead].State != TSlot::Done) {
            if (m_replySlots[m_lead].State == TSlot::Free)
                return -2 - m_lead;
            break;
        }
        for (int i = 0; i < m_replyCount; ++i)
            if (m_replySlots[i].State == TSlot::Free)
                return -2 - i;
        break;
    case Whole:
        if (m_replySlots[0].State == TSlot::Free)
            return -2;
        break;
    case NoSplit: break;
    }
    // The nodes of what the loop waits for before the moves ahead: the
    // loop can go on only once those are done. Other nodes only where
    // nothing else is left.
    const int help = HelpJob(true);
    if (help != -1)
        return help;
    return ahead != -1 ? ahead : HelpJob(false);
}

bool TSearchAhead::Waited(const TWorker& worker) const
{
    if (worker.Job >= 0)
        return m_active && worker.Job == m_next;
    return worker.Job <= -2 && m_phase != NoSplit && worker.Serial == m_serial;
}

int TSearchAhead::HelpJob(bool waited) const
{
    // The split point with the most plies below its moves: its moves take
    // longest.
    int found = -1;
    int depth = 0;
    for (std::size_t w = 0; w < m_workers.size(); ++w) {
        const TWorker& owner = *m_workers[w];
        const TSplitPoint<TRowBoard>& split = owner.Split;
        if (split.Open && split.Next < split.Count && !split.Cut.load(std::memory_order_relaxed) &&
            split.Depth > depth && (!waited || Waited(owner))) {
            found = HelpJobs - static_cast<int>(w);
            depth = split.Depth;
        }
    }
    return found;
}

void TSearchAhead::Cancel(TWorker& worker)
{
    worker.Cancel = true;
    // Helpers read only the split point's flag; the split point takes it
    // back when it opens next.
    worker.Split.Cut = true;
}

void TSearchAhead::ClaimHelper(const TSplitPoint<TRowBoard>& split)
{
    // A deep node of the root move the loop waits for, searched by one
    // worker while the others search moves ahead: the loop goes on only once
    // that move is done, and the moves ahead, searched with a bound that a
    // new best makes stale, are worth less. So where no worker is free or
    // about to be, the one searching furthest ahead leaves its move (the
    // table keeps what it found) to help. The split move's replies (the
    // first root move's with any number of workers, every waited-for move's
    // with eight or more) have rules of their own and take none.
    if (split.Depth < ClaimDepth)
        return;
    const TWorker* owner = nullptr;
    for (const auto& worker : m_workers)
        if (&worker->Split == &split)
            owner = worker.get();
    if (owner == nullptr || owner->Job < 0 || !Waited(*owner))
        return;
    TWorker* furthest = nullptr;
    for (auto& worker : m_workers) {
        const bool stopping = worker->Job != -1 && worker->Cancel;
        if ((worker->Job == -1 && !worker->Helping) || stopping)
            return;
        if (worker->Job > m_next && (furthest == nullptr || worker->Job > furthest->Job))
            furthest = worker.get();
    }
    if (furthest != nullptr)
        Cancel(*furthest);
}

void TSearchAhead::Open(TSplitPoint<TRowBoard>& split, std::int32_t alpha, std::int32_t best, int bestMove)
{
    {
        std::lock_guard<std::mutex> hold(m_lock);
        split.Next = 0;
        split.Alpha = alpha;
        split.Best = best;
        split.BestMove = bestMove;
        split.Helpers = 0;
        split.Nodes = 0;
        split.Cut = false;
        split.Open = true;
        ClaimHelper(split);
    }
    m_work.notify_all();
}

int TSearchAhead::Take(TSplitPoint<TRowBoard>& split, std::int32_t& alpha)
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (split.Cut.load(std::memory_order_relaxed) || split.Next >= split.Count)
        return -1;
    alpha = split.Alpha;
    return split.Next++;
}

void TSearchAhead::Report(TSplitPoint<TRowBoard>& split, int index, std::int32_t value)
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (value > split.Best) {
        split.Best = value;
        split.BestMove = split.Moves[index];
        if (value > split.Alpha) {
            split.Alpha = value;
            if (value >= split.Beta)
                split.Cut = true;
        }
    }
}

std::uint64_t TSearchAhead::Close(TSplitPoint<TRowBoard>& split)
{
    std::unique_lock<std::mutex> hold(m_lock);
    split.Open = false;
    split.Left.wait(hold, [&] { return split.Helpers == 0; });
    return split.Nodes;
}

void TSearchAhead::CancelStale()
{
    for (auto& worker : m_workers) {
        const int job = worker->Job;
        if (job == -1)
            continue;
        const bool stale =
            job >= 0 ? worker->Bound != m_bound || job < m_next : m_phase == NoSplit || worker->Serial != m_serial;
        if (!m_active || stale)
            Cancel(*worker);
    }
}

void TSearchAhead::CancelAhead()
{
    // The split move itself, searched whole on some worker, may still end
    // first.
    for (auto& worker : m_workers)
        if (worker->Job >= 0 && worker->Job != m_splitMove)
            Cancel(*worker);
}

void TSearchAhead::CancelReplies(int from)
{
    for (auto& worker : m_workers)
        if (worker->Job <= -2 - from && (worker->Serial == m_serial || m_phase == NoSplit))
            Cancel(*worker);
}

void TSearchAhead::Run(TWorker& worker)
{
    std::unique_lock<std::mutex> hold(m_lock);
    for (;;) {
        int job = -1;
        m_work.wait(hold, [&] { return m_quit || (job = NextJob()) != -1; });
        if (m_quit)
            return;
        if (job <= HelpJobs) {
            // A node of another worker's search: its split point stays open
            // until this worker leaves it.
            TSplitPoint<TRowBoard>& split = m_workers[HelpJobs - job]->Split;
            ++split.Helpers;
            worker.Cancel = false;
            worker.Helping = true;
            hold.unlock();
            TExactSearch<TRowBoard>& helper = worker.Search;
            helper.Begin(m_key, m_plies, m_cells, nullptr, nullptr, &worker.Cancel);
            helper.Nodes = 0;
            helper.Help(split);
            hold.lock();
            split.Nodes += helper.Nodes;
            worker.Helping = false;
            if (--split.Helpers == 0)
                split.Left.notify_all();
            continue;
        }
        const bool reply = job < 0;
        const int index = reply ? -2 - job : job;
        TExactSearch<TRowBoard>& search = worker.Search;
        // For a root move the bound, for a reply beta.
        std::int32_t bound = 0;
        if (reply) {
            if (m_replyCount < 0) {
                // The split move's replies, once, by the first worker to
                // take part in it: a few microseconds under the lock.
                search.Board.Load(m_root);
                search.Board.Make(m_moves[m_splitMove], +1);
                m_replyCount = search.Board.GenerateMovesInOrder(-1, m_replies.data());
                m_failing = m_replyCount;
                if (m_replyCount == 0)
                    m_phase = Whole;
            }
            if (m_phase == Testing)
                bound = TestBound();
            else if (m_phase == Least)
                bound = index == m_lead ? TExactSearch<TRowBoard>::Unbounded : std::min(m_cap, m_least);
            else
                bound = m_splitBound;
            m_replySlots[index].State = TSlot::Running;
            m_replySlots[index].Beta = bound;
            worker.Serial = m_serial;
        } else {
            bound = AheadBound();
            m_slots[index].State = TSlot::Running;
            m_slots[index].Bound = MoveBound(index, bound);
        }
        const TPhase phase = reply ? m_phase : NoSplit;
        // The root move's child is asked with its own bound (its penalty's);
        // the worker keeps the loop's, which tells a stale job.
        const int rootMove = reply ? m_splitMove : index;
        const std::int32_t penalty = m_penalties[rootMove];
        const std::int32_t asked = reply ? bound : MoveBound(index, bound);
        worker.Job = job;
        worker.Bound = bound;
        worker.Cancel = false;
        const TRowBoard::TMove move = m_moves[rootMove];
        const TRowBoard::TMove answer = reply && phase != Whole ? m_replies[index] : 0;
        hold.unlock();

        search.Begin(m_key, m_plies, m_cells, nullptr, nullptr, &worker.Cancel);
        search.Nodes = 0;
        search.Board.Load(m_root);
        search.Board.Make(move, +1);
        std::int32_t above = TExactSearch<TRowBoard>::Unbounded;
        const std::int32_t value = !reply || phase == Whole ? search.RootChildValue(m_depth, asked, &above, penalty)
                                   : phase == Testing       ? search.ReplyTest(m_depth, answer, bound, penalty > 0)
                                                            : search.ReplyValue(m_depth, answer, bound);
        const bool stopped = search.Stopped();

        hold.lock();
        m_nodes += search.Nodes;
        if (!reply)
            RootDone(index, stopped, asked, value, above);
        else if (m_phase == phase && worker.Serial == m_serial)
            ReplyDone(index, stopped, bound, value, above);
        worker.Job = -1;
        m_done.notify_all();
    }
}

void TSearchAhead::RootDone(int k, bool stopped, std::int32_t bound, std::int32_t value, std::int32_t above)
{
    TSlot& slot = m_slots[k];
    // The split may have found the value meanwhile: what the loop asks for
    // is kept.
    if (stopped) {
        if (slot.State != TSlot::Done)
            slot.State = TSlot::Free;
        return;
    }
    const TSlot found{TSlot::Done, bound, value, above};
    const std::int32_t asked = MoveBound(k, m_bound);
    if (slot.State == TSlot::Done && Answers(slot, asked) && !Answers(found, asked))
        return;
    slot = found;
}

void TSearchAhead::ReplyDone(int i, bool stopped, std::int32_t beta, std::int32_t value, std::int32_t above)
{
    TReplySlot& slot = m_replySlots[i];
    if (stopped) {
        slot.State = TSlot::Free;
        return;
    }
    slot.State = TSlot::Done;
    slot.Beta = beta;
    slot.Value = value;
    if (m_phase == Whole)
        EndSplit(value, above);
    else if (m_phase == Testing)
        TestDone(i, value);
    else
        LeastDone(i, beta, value);
}

void TSearchAhead::TestDone(int i, std::int32_t value)
{
    // A reply's test that does not stay above the bound gives the bound or
    // bound - 1, as RootChildValue's; the move's value is that of the first
    // such reply in order, and the replies after it no longer matter. For a
    // penalized move any such reply settles it: it loses whatever the
    // others show, and does with any higher bound.
    if (value <= TestBound() && m_penalties[m_splitMove] > 0) {
        EndSplit(value, TExactSearch<TRowBoard>::Unbounded);
        return;
    }
    if (value <= TestBound()) {
        if (i < m_failing) {
            m_failing = i;
            CancelReplies(i + 1);
        }
    } else {
        m_low = std::min(m_low, value);
        // Once its first few replies stay above the bound the move most
        // likely beats it: the root moves searched ahead with the old bound
        // make room for its replies.
        if (!m_helped && i < HelpAfter) {
            int passed = 0;
            while (passed < std::min(HelpAfter, m_replyCount) && m_replySlots[passed].State == TSlot::Done &&
                   m_replySlots[passed].Value > TestBound())
                ++passed;
            if (passed == std::min(HelpAfter, m_replyCount)) {
                m_helped = true;
                CancelAhead();
            }
        }
    }
    for (int j = 0; j < m_failing; ++j)
        if (m_replySlots[j].State != TSlot::Done)
            return;
    if (m_failing < m_replyCount) {
        std::int32_t above = TExactSearch<TRowBoard>::Unbounded;
        for (int j = 0; j < m_failing; ++j)
            above = std::min(above, m_replySlots[j].Value);
        EndSplit(m_replySlots[m_failing].Value, above);
        return;
    }
    // Every reply stays above the bound: the move's value is their exact
    // minimum, found below a cap a little above the least they showed.
    m_phase = Least;
    m_lead = -1;
    m_capStep = LeastStep;
    m_cap = m_low + m_capStep;
    m_least = TExactSearch<TRowBoard>::Unbounded;
    std::fill(m_replySlots.begin(), m_replySlots.begin() + m_replyCount, TReplySlot{});
    CancelAhead();
    m_work.notify_all();
}

void TSearchAhead::LeastDone(int i, std::int32_t beta, std::int32_t value)
{
    // Below its beta a reply's value is exact; at or above it the reply
    // stays at or above the least value found, which it cannot lower.
    if (i == m_lead || value < beta)
        m_least = std::min(m_least, value);
    if (i == m_lead) {
        // The root moves searched ahead meanwhile make room for the replies.
        CancelAhead();
        m_work.notify_all();
    }
    for (int j = 0; j < m_replyCount; ++j)
        if (m_replySlots[j].State != TSlot::Done)
            return;
    // Each reply searched with a beta at or above the least found is exact
    // below it, or at or above it, so the least is the exact minimum. Where
    // every reply reached the cap, the minimum lies above it: again with a
    // higher one.
    if (m_least < TExactSearch<TRowBoard>::Unbounded) {
        EndSplit(m_least, TExactSearch<TRowBoard>::Unbounded);
        return;
    }
    m_capStep *= 2;
    m_cap = std::min(m_cap + m_capStep, TExactSearch<TRowBoard>::Unbounded);
    std::fill(m_replySlots.begin(), m_replySlots.begin() + m_replyCount, TReplySlot{});
    m_work.notify_all();
}

void TSearchAhead::StartSplit(int k, std::int32_t bound)
{
    ++m_serial;
    m_phase = bound <= -TReversi::NoValue ? Least : Testing;
    m_splitMove = k;
    m_splitBound = bound;
    m_replyCount = -1;
    m_failing = 0;
    m_low = TExactSearch<TRowBoard>::Unbounded;
    m_helped = false;
    m_lead = 0;
    m_cap = TExactSearch<TRowBoard>::Unbounded;
    m_least = TExactSearch<TRowBoard>::Unbounded;
    std::fill(m_replySlots.begin(), m_replySlots.end(), TReplySlot{});
}

void TSearchAhead::EndSplit(std::int32_t value, std::int32_t above)
{
    TSlot& slot = m_slots[m_splitMove];
    slot.State = TSlot::Done;
    slot.Bound = m_splitBound;
    slot.Value = value;
    slot.Above = above;
    CancelReplies(0);
    m_phase = NoSplit;
    m_work.notify_all();
}

std::int32_t TSearchAhead::Next(int depth, std::int32_t bound)
{
    (void)depth;
    std::unique_lock<std::mutex> hold(m_lock);
    assert(depth == m_depth && m_next < static_cast<int>(m_slots.size()));
    const int k = m_next;
    m_bound = bound;
    // The move's own bound, its penalty's: the values the slots and the
    // split hold for it are found with that.
    bound = MoveBound(k, bound);
    CancelStale();
    const bool splitting = m_phase != NoSplit && m_splitMove == k && m_splitBound == bound;
    // With few workers the moves searched ahead keep them busy with little
    // thrown away, and a split's replies after the refuting one would be:
    // there only the first root move is split.
    const bool split = k == 0 || static_cast<int>(m_workers.size()) >= SplitThreads;
    if (!Answers(m_slots[k], bound) && !splitting && split)
        StartSplit(k, bound);
    m_work.notify_all();
    while (!Answers(m_slots[k], bound)) {
        m_done.wait_for(hold, std::chrono::milliseconds(1));
        if (m_process != nullptr && *m_process) {
            hold.unlock();
            (*m_process)();
            hold.lock();
        }
        if (m_stop != nullptr && *m_stop) {
            for (auto& worker : m_workers)
                if (worker->Job != -1)
                    Cancel(*worker);
            m_phase = NoSplit;
            return 0;
        }
    }
    // Found by a worker that searched the move whole: the split is over.
    if (m_phase != NoSplit) {
        CancelReplies(0);
        m_phase = NoSplit;
    }
    m_next = k + 1;
    // Whatever still searches this move has no more use.
    CancelStale();
    return Answer(m_slots[k], bound);
}

std::uint64_t TSearchAhead::End()
{
    std::unique_lock<std::mutex> hold(m_lock);
    m_active = false;
    CancelStale();
    m_done.wait(hold, [&] {
        for (const auto& worker : m_workers)
            if (worker->Job != -1)
                return false;
        return true;
    });
    return m_nodes;
}
