#pragma once
// TFlipAnimation: the captured pieces of the last move turning over on the
// board, for about a quarter of a second after the move.
//
// It only paints. The move has changed the game at once (the board, the
// counts, the flags); the animation keeps which cells turned and the side
// each had before, and a timer asks the board for a repaint about every
// 16 ms until the turn is over, then once more for the still board. The
// board asks it for the phase and the sides before (flip_picture.h draws
// them). A new move's animation replaces the running one, whose pieces jump
// to their end; a new game, a new board side, a new layout or a take-back
// ends it at once. The timer fires inside the computer's search and its
// thinking-time wait too, which only schedule a paint: the repaint request
// coalesces with the ones pending and never reaches the game flow.

#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <vector>

struct TTurnedCell {
    int Column = 0;
    int Row = 0;
    int SideBefore = 0;  // 1 computer, -1 user
};

inline bool operator==(const TTurnedCell& a, const TTurnedCell& b)
{
    return a.Column == b.Column && a.Row == b.Row && a.SideBefore == b.SideBefore;
}

// The cells a move turned over: occupied before it and holding the other
// side after. Both boards are n x n cell values, row by row from the top.
std::vector<TTurnedCell> turnedCells(int n, const std::vector<int>& before, const std::vector<int>& after);

class TFlipAnimation {
public:
    static constexpr int DurationMs = 250;
    static constexpr int FrameMs = 16;
    using TClock = std::function<qint64()>;  // milliseconds, never running backwards

    // repaint schedules a repaint of the board; it must not paint at once.
    explicit TFlipAnimation(std::function<void()> repaint);
    TFlipAnimation(const TFlipAnimation&) = delete;
    TFlipAnimation& operator=(const TFlipAnimation&) = delete;

    // The animation of these cells starts now; nothing runs for none.
    void start(std::vector<TTurnedCell> cells);
    // Ends it at once; the caller repaints.
    void stop();

    bool isRunning() const { return !m_cells.empty(); }
    // How far the turn has got, 0..1; 1 when nothing turns.
    double phase() const;
    // The side a turning cell had before the move; 0 for a still cell.
    int sideBefore(int column, int row) const;
    const std::vector<TTurnedCell>& cells() const { return m_cells; }

    // Tests set the time the animation sees; by default a monotonic clock.
    void setClock(TClock clock) { m_clock = std::move(clock); }

private:
    void tick();

    std::function<void()> m_repaint;
    TClock m_clock;
    QElapsedTimer m_monotonic;
    QTimer m_timer;
    qint64 m_startedAt = 0;
    std::vector<TTurnedCell> m_cells;
};
