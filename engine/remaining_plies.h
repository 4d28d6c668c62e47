#pragma once

// The depth at which a node of the search sees every line of play to its end,
// for a node with `empty` empty cells, `passed` when the move before it was a
// pass. A node of depth 1 is a leaf, scored whatever the position; each move
// and each pass takes one ply. Each empty cell takes one move, a pass can come
// before every move but not right after another pass, and a node after two
// passes in a row scores the finished game. So the longest line from a node
// that has not passed is: pass, move, ... pass, move (2·empty plies), a last
// pass, and the node that finds the game over, which must not be a leaf:
// 2·empty + 3. After a pass the first pass is gone: 2·empty + 2. Searching a
// node deeper than this changes no value.
constexpr int RemainingPlies(int empty, bool passed)
{
    return 2 * empty + (passed ? 2 : 3);
}
