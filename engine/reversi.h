#pragma once

// The game engine: the board, the rules, the evaluation and the computer's
// move search, all in TReversi.
//
// The board. Field holds the position shown to the user, N x N cells with a
// ring of border cells (-2) around them, indexed [column][row] from 1 to N.
// A piece is 1 (the computer) or -1 (the user), an empty cell 0. Because the
// border differs from every piece and from empty, a scan that walks away from
// a cell always stops at the border and needs no bounds test.
//
// Moves. A move on an empty cell captures every run of opponent pieces that
// ends in an own piece, in any of the eight directions. PlayMove makes a move
// on Field for good. The search works on WorkField, a copy of Field made at its
// start: TryMove makes a move there and records the captured cells in the flip
// list of its ply (the remaining depth), UndoMove empties the cell and turns
// the recorded cells back. Every TryMove is matched by an UndoMove in reverse
// order, so WorkField equals Field again when the search ends.
//
// The evaluation scores WorkField for Side, the side the search chooses for:
// own corners count CornerWeight, own other edge cells EdgeWeight, an own
// interior piece +1 when all eight neighbours are occupied and -1 when it
// touches an empty cell (a frontier piece); the opponent's count the same with
// the opposite sign. The weights depend on the board side and on how far the
// game has gone (opening, middle game, late game). MaterialBalance is the plain
// piece difference, used where the game has ended. A root move next to an
// empty corner loses PenaltyWeight.
//
// The search. Level 0 plays a random legal move, level 1 the move with the
// best piece difference. From level 2 up a minimax search looks level - 1
// plies ahead (one less in the opening, one more when few moves are left, to
// the end of the game when few cells are empty), trying the moves in a fixed
// order: corners and edges first, the corners' diagonal neighbours last. Each
// node passes only its own running best to its children as the bound: a max
// node's child returns as soon as it falls to that best or below, a min node's
// child as soon as it reaches it. Ties between root moves are broken by a coin
// toss. Negative levels search |level| plies without cut-offs against the root
// and take the lowest value, playing to lose. The game searches with a faster
// search that gives every root move exactly this value (fast_search.h); the
// plain one stays as the reference for it (UsePlainSearch).
//
// The owner. The engine reports through hooks the owner sets: a new size was
// set (the owner starts a new game), pending window messages may be processed
// (once per min node), and the progress line after each root move. The owner's
// stop flag, read through StopFlag, makes every node return at once.

#include "field_state.h"
#include "game_limits.h"
#include "random.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TFastSearch;

// One root move of the last search with the value it was compared by.
struct TRootValue {
    std::int32_t Column;
    std::int32_t Row;
    std::int32_t Value;
};

class TReversi {
public:
    // Starts without a board: Size is -2 until the first SetSize.
    explicit TReversi(TRandom& random);
    ~TReversi();

    TReversi(const TReversi&) = delete;
    TReversi& operator=(const TReversi&) = delete;

    // Owner hooks
    std::function<void()> OnSizeChanged;                 // after SetSize changed the size
    std::function<void()> OnProcessMessages;             // once per min node of a search
    std::function<void(const std::string&)> OnProgress;  // "Computer is thinking... N%"
    const bool* StopFlag = nullptr;                      // set by the owner, only read here

    // Board
    void SetSize(std::int32_t NewSize);
    void SetInitialPosition(std::int32_t InitPos);
    void ClearField();
    std::int32_t GetCell(std::int32_t Column, std::int32_t Row) const { return Field[Column][Row]; }
    std::int32_t CountCells(std::int32_t Value) const;

    // Rules on the shown board
    bool IsLegalMove(std::int32_t Column, std::int32_t Row, std::int32_t Side) const;
    void PlayMove(std::int32_t Column, std::int32_t Row, std::int32_t Side);
    bool TryPlayMove(std::int32_t Column, std::int32_t Row, std::int32_t Side);
    bool HasLegalMove(std::int32_t Side) const;

    // Moves on the working board
    bool TryMove(std::int32_t Column, std::int32_t Row, std::int32_t Ply, std::int32_t Side);
    void UndoMove(std::int32_t Column, std::int32_t Row, std::int32_t Ply);
    static void CopyField(TFieldState& Target, const TFieldState& Source);

    // Evaluation of the working board, for Side
    void SetWeights(std::int32_t Level);
    std::int32_t Evaluate() const;
    std::int32_t MaterialBalance() const;
    void CornerPenalty(std::int32_t Column, std::int32_t Row, std::int32_t& Value) const;

    // Search
    bool FindMove(std::int32_t& Column, std::int32_t& Row, std::int32_t Level, std::int32_t Side);
    std::int32_t MaxValue(bool Passed, std::int32_t Depth, std::int32_t Bound);
    std::int32_t MinValue(bool Passed, std::int32_t Depth, std::int32_t Bound);
    void BuildMoveOrder();
    void AddToMoveOrder(std::int32_t Column, std::int32_t Row);

    // The value of each of Side's legal moves at Level (2 and above), for
    // Side: the value the thinking search compares its root moves by, corner
    // penalty and all, but each found to the full, with no bound from the
    // moves before it (move_values.cpp). The moves come in the search's order,
    // each handed to OnValue as soon as it is known; a stop ends the list
    // early. SearchDepth and SearchEndgame tell the depth, as after FindMove.
    // No random draws.
    std::vector<TRootValue> MoveValues(std::int32_t Level, std::int32_t Side,
                                       const std::function<void(const TRootValue&, int done, int legal)>& OnValue);

    // The fast search keeps what it found from one search to the next, where
    // it still holds (the same evaluation weights on a board of the same
    // side), for either side; the values are the same either way, only found
    // sooner. After ForgetSearches the next search runs as on a new engine.
    void ForgetSearches();

    // The threads a deep search (six plies or more below the root moves) on
    // a board of side 10 or more may use: 0 (the default) for one per core
    // the process may run on, at most 16; 1 for the calling thread alone; at
    // most 16. The values and the move are the same with any number; the
    // calling thread still calls OnProcessMessages every few milliseconds
    // and alone reads StopFlag.
    void SetSearchThreads(int threads);
    // The threads such a search uses with the current setting.
    int SearchThreads() const;

    // The plain search, kept as the reference for the fast one the game uses.
    bool UsePlainSearch = false;
    // The fast search on 8 x 8 uses the processor's vector instructions where
    // it has them; off, it takes the way every processor runs.
    bool UseVectorInstructions = true;

    // A node's value before it has found a move.
    static constexpr std::int32_t NoValue = 100000;

    // The last search
    // Its root moves at levels 2 and above and at the losing levels, in the
    // order searched, with the values they were compared by; at a thinking
    // level a move below the best before it, after its corner penalty, has
    // best - 1.
    std::vector<TRootValue> RootValues;
    std::int32_t SearchDepth = 0;  // the plies its root moves looked ahead
    bool SearchEndgame = false;    // it searched to the end of the game
    std::uint64_t NodeCount = 0;   // its MaxValue and MinValue calls

    // State, read directly by the window, the game flow and the tests
    std::int32_t Size = -2;
    TFieldState Field;
    TFieldState WorkField;
    std::int32_t CornerWeight = 0;
    std::int32_t PenaltyWeight = 0;
    std::int32_t EdgeWeight = 0;
    std::int32_t Side = 0;
    std::vector<std::vector<TCellPos>> FlipLists;  // per ply, 1-based
    std::vector<std::int32_t> FlipCounts;          // per ply
    std::vector<std::int32_t> OrderColumns;        // 1-based
    std::vector<std::int32_t> OrderRows;           // 1-based
    std::int32_t OrderCount = 0;

private:
    void AllocateFlipLists(std::int32_t Depth);
    bool FindLosingMove(std::int32_t& Column, std::int32_t& Row, std::int32_t Depth);
    bool FindRandomMove(std::int32_t& Column, std::int32_t& Row);
    bool FindGreedyMove(std::int32_t& Column, std::int32_t& Row);
    bool FindThinkingMove(std::int32_t& Column, std::int32_t& Row, std::int32_t Level);
    std::int32_t ThinkingDepth(std::int32_t Level, int& legal, bool& endgame) const;
    bool Stopped() const { return StopFlag != nullptr && *StopFlag; }
    void BeginFastSearch(std::int32_t Depth);

    TRandom& m_random;
    std::vector<bool> m_listed;  // cells already in the move-ordering list
    std::unique_ptr<TFastSearch> m_fast;
    bool m_fastChildren = false;     // the root's moves are valued by the fast search
    std::int32_t m_rootPenalty = 0;  // the corner penalty of the root move being valued
    std::string m_progress;          // the progress line
};
