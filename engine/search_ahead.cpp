#include "search_ahead.h"

#include "reversi.h"

#include <algorithm>
#include <chrono>
#include <system_error>

struct TSearchAhead::TWorker {
    explicit TWorker(TTranspositionTable& table) : Search(table) {}

    TExactSearch<TRowBoard> Search;
    std::atomic<bool> Cancel{false};
    // -1 while idle, else what it searches: a root move's index, or -2 - i
    // for the first root move's reply i.
    int Job = -1;
    std::int32_t Bound = 0;
    std::thread Thread;
};

TSearchAhead::TSearchAhead(TTranspositionTable& table, int threads)
{
    for (int i = 0; i < threads; ++i)
        m_workers.push_back(std::make_unique<TWorker>(table));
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
            worker->Cancel = true;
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
    for (int i = 1; i <= engine.OrderCount; ++i) {
        const std::int32_t c = engine.OrderColumns[i];
        const std::int32_t r = engine.OrderRows[i];
        if (engine.IsLegalMove(c, r, engine.Side))
            m_moves.push_back(static_cast<TRowBoard::TMove>(c * (n + 2) + r));
    }
    m_slots.assign(m_moves.size(), TSlot{});
    m_split = false;
    m_depth = depth;
    m_plies = depth;
    m_cells = n * n;
    m_key = evaluationKey;
    m_process = &engine.OnProcessMessages;
    m_stop = engine.StopFlag;
    m_next = 0;
    m_nodes = 0;
    m_active = true;
    for (auto& worker : m_workers) {
        TExactSearch<TRowBoard>& search = worker->Search;
        search.Board.Shape(n);
        search.Board.Begin(engine.Side, engine.CornerWeight, engine.EdgeWeight, engine.OrderColumns, engine.OrderRows,
                           engine.OrderCount);
        search.Begin(m_key, m_plies, m_cells, nullptr, nullptr, &worker->Cancel);
    }
    // The first root move's replies, on the first worker's board.
    m_replyCount = 0;
    if (!m_moves.empty() && !m_workers.empty()) {
        TRowBoard& board = m_workers.front()->Search.Board;
        if (m_replies.size() < static_cast<std::size_t>(m_cells))
            m_replies.resize(m_cells);
        board.Load(m_root);
        board.Make(m_moves.front(), +1);
        m_replyCount = board.GenerateMovesInOrder(-1, m_replies.data());
        m_replySlots.assign(m_replyCount, TReplySlot{});
    }
}

bool TSearchAhead::Answers(const TSlot& slot, std::int32_t bound)
{
    // A value above its bound is the exact minimum of the replies: no reply
    // reached the bound, and none reaches any bound below that minimum.
    return slot.State == TSlot::Done && (slot.Bound == bound || (slot.Value > slot.Bound && slot.Value > bound));
}

int TSearchAhead::NextJob() const
{
    if (!m_active)
        return -1;
    if (m_split) {
        // The first reply alone, then the others with its value as beta.
        if (m_replySlots[0].State == TSlot::Free)
            return -2;
        if (m_replySlots[0].State == TSlot::Done) {
            for (int i = 1; i < m_replyCount; ++i)
                if (m_replySlots[i].State == TSlot::Free)
                    return -2 - i;
            return -1;
        }
        // While the first reply is searched alone, the other workers
        // search root moves ahead with no bound: a value above the bound
        // the loop asks them with later holds then, and the table keeps
        // what they found.
    }
    for (int k = m_split ? 1 : m_next; k < static_cast<int>(m_slots.size()); ++k) {
        const TSlot& slot = m_slots[k];
        if (slot.State == TSlot::Free || (slot.State == TSlot::Done && !Answers(slot, m_bound)))
            return k;
    }
    return -1;
}

void TSearchAhead::CancelStale()
{
    // A reply's search never goes stale: its beta only needs to be at least
    // the least value found.
    for (auto& worker : m_workers)
        if (worker->Job != -1 && (!m_active || (worker->Job >= 0 && worker->Bound != m_bound)))
            worker->Cancel = true;
}

void TSearchAhead::Run(TWorker& worker)
{
    std::unique_lock<std::mutex> hold(m_lock);
    for (;;) {
        int job = -1;
        m_work.wait(hold, [&] { return m_quit || (job = NextJob()) != -1; });
        if (m_quit)
            return;
        const bool reply = job < 0;
        const int index = reply ? -2 - job : job;
        // For a root move the bound, for a reply beta.
        std::int32_t bound = 0;
        if (reply) {
            bound = index == 0 ? TExactSearch<TRowBoard>::Unbounded : m_least;
            m_replySlots[index].State = TSlot::Running;
            m_replySlots[index].Beta = bound;
        } else {
            bound = m_bound;
            m_slots[index].State = TSlot::Running;
            m_slots[index].Bound = bound;
        }
        worker.Job = job;
        worker.Bound = bound;
        worker.Cancel = false;
        const TRowBoard::TMove move = reply ? m_moves.front() : m_moves[index];
        const TRowBoard::TMove answer = reply ? m_replies[index] : 0;
        hold.unlock();

        TExactSearch<TRowBoard>& search = worker.Search;
        search.Begin(m_key, m_plies, m_cells, nullptr, nullptr, &worker.Cancel);
        search.Nodes = 0;
        search.Board.Load(m_root);
        search.Board.Make(move, +1);
        const std::int32_t value =
            reply ? search.ReplyValue(m_depth, answer, bound) : search.RootChildValue(m_depth, bound);
        const bool stopped = search.Stopped();

        hold.lock();
        m_nodes += search.Nodes;
        if (reply)
            ReplyDone(index, stopped, bound, value);
        else
            RootDone(index, stopped, bound, value);
        worker.Job = -1;
        m_done.notify_all();
    }
}

void TSearchAhead::RootDone(int k, bool stopped, std::int32_t bound, std::int32_t value)
{
    TSlot& slot = m_slots[k];
    slot.State = stopped ? TSlot::Free : TSlot::Done;
    slot.Bound = bound;
    slot.Value = value;
}

void TSearchAhead::ReplyDone(int i, bool stopped, std::int32_t beta, std::int32_t value)
{
    TReplySlot& slot = m_replySlots[i];
    if (stopped) {
        slot.State = TSlot::Free;
        return;
    }
    slot.State = TSlot::Done;
    slot.Beta = beta;
    slot.Value = value;
    // Below its beta the value is exact; at or above it the reply stays at
    // or above the least value found, which it cannot lower.
    if (i == 0 || value < beta)
        m_least = i == 0 ? value : std::min(m_least, value);
    if (i == 0) {
        // The root moves searched ahead meanwhile make room for the replies.
        for (auto& worker : m_workers)
            if (worker->Job >= 0)
                worker->Cancel = true;
        m_work.notify_all();
    }
    for (const TReplySlot& r : m_replySlots)
        if (r.State != TSlot::Done)
            return;
    // Every reply is known: the first root move's value.
    m_split = false;
    m_slots.front().State = TSlot::Done;
    m_slots.front().Bound = m_bound;
    m_slots.front().Value = m_least;
    m_work.notify_all();
}

std::int32_t TSearchAhead::Next(int depth, std::int32_t bound)
{
    (void)depth;
    std::unique_lock<std::mutex> hold(m_lock);
    assert(depth == m_depth && m_next < static_cast<int>(m_slots.size()));
    const int k = m_next;
    m_bound = bound;
    // The first root move with no bound: from its replies, where it has any.
    if (k == 0 && bound <= -TReversi::NoValue && m_replyCount > 0)
        m_split = true;
    CancelStale();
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
                    worker->Cancel = true;
            return 0;
        }
    }
    m_next = k + 1;
    return m_slots[k].Value;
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
