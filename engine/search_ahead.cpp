#include "search_ahead.h"

#include "reversi.h"

#include <chrono>

struct TSearchAhead::TWorker {
    explicit TWorker(TTranspositionTable& table) : Search(table) {}

    TExactSearch<TRowBoard> Search;
    std::atomic<bool> Cancel{false};
    int Job = -1;  // the root move it searches, -1 while idle
    std::int32_t Bound = 0;
    std::thread Thread;
};

TSearchAhead::TSearchAhead(TTranspositionTable& table, int threads) : m_table(table)
{
    for (int i = 0; i < threads; ++i)
        m_workers.push_back(std::make_unique<TWorker>(table));
    for (auto& worker : m_workers)
        worker->Thread = std::thread([this, w = worker.get()] { Run(*w); });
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
    for (int k = m_next; k < static_cast<int>(m_slots.size()); ++k) {
        const TSlot& slot = m_slots[k];
        if (slot.State == TSlot::Free || (slot.State == TSlot::Done && !Answers(slot, m_bound)))
            return k;
    }
    return -1;
}

void TSearchAhead::CancelStale()
{
    for (auto& worker : m_workers)
        if (worker->Job >= 0 && (!m_active || worker->Bound != m_bound))
            worker->Cancel = true;
}

void TSearchAhead::Run(TWorker& worker)
{
    std::unique_lock<std::mutex> hold(m_lock);
    for (;;) {
        int job = -1;
        m_work.wait(hold, [&] { return m_quit || (job = NextJob()) >= 0; });
        if (m_quit)
            return;
        const std::int32_t bound = m_bound;
        m_slots[job].State = TSlot::Running;
        m_slots[job].Bound = bound;
        worker.Job = job;
        worker.Bound = bound;
        worker.Cancel = false;
        const TRowBoard::TMove move = m_moves[job];
        hold.unlock();

        TExactSearch<TRowBoard>& search = worker.Search;
        search.Begin(m_key, m_plies, m_cells, nullptr, nullptr, &worker.Cancel);
        search.Board.Load(m_root);
        search.Board.Make(move, +1);
        const std::int32_t value = search.RootChildValue(m_depth, bound);
        const bool stopped = search.Stopped();

        hold.lock();
        m_nodes += search.Nodes;
        TSlot& slot = m_slots[job];
        if (stopped) {
            slot.State = TSlot::Free;
        } else {
            slot.State = TSlot::Done;
            slot.Value = value;
        }
        worker.Job = -1;
        m_done.notify_all();
    }
}

std::int32_t TSearchAhead::Next(int depth, std::int32_t bound)
{
    (void)depth;
    std::unique_lock<std::mutex> hold(m_lock);
    assert(depth == m_depth && m_next < static_cast<int>(m_slots.size()));
    const int k = m_next;
    m_bound = bound;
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
                if (worker->Job >= 0)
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
            if (worker->Job >= 0)
                return false;
        return true;
    });
    return m_nodes;
}
