#pragma once

// How the fast search reaches the processor's faster instructions without
// requiring them. Each choice here is worth a good part of the search's speed,
// and none of them changes a value or a node count, so losing one in a later
// change would go unnoticed but for the benchmark. The reasons:
//
// REVERSI_POPCOUNT. Counting pieces is most of the 8 x 8 evaluation. The
// compiler's builtin becomes one instruction in code compiled for a processor
// that has it, and a library call otherwise.
//
// REVERSI_HOT (target clones). The exact search's node, its leaf scan and its
// move sorting are compiled three times: for processors with the x86-64-v3 instructions,
// for those with only the population count instruction, and for any other;
// the program picks one when it starts. So the distributed build runs on
// every x86-64 processor and still counts with one instruction where it can.
// A build told to assume the instruction anyway (-mpopcnt, -march=native)
// needs no clones and gets none; other compilers and processors build the
// search once, as they are told. TRowBoard::Make and MakeFound, which the
// node calls out of line, have clones of their own for the same reason: compiled once, it placed
// the piece and updated the sums with the plain processor's instructions.
//
// REVERSI_INLINE (always inlined). A function inlined into a clone is compiled
// with that clone's instructions; one left out of line is compiled once, for
// the plain processor, and counts pieces by the slow library call in every
// clone. The leaf scoring called from the node (TBitBoard::BestLeaf and its
// loop, TRowBoard's moves, scores and captures and the 3 x 3 windows they
// read and change) and the node's own steps (exact_search_node.h) must
// therefore always be inlined, whatever the compiler's own judgement of their
// size.
//
// One file per board's search. The compiler limits how much a file may grow
// by inlining, and a function not marked always-inline is left out of line
// once the file's budget is spent. With the 8 x 8 search and the row board's
// in one file, the 8 x 8 steps lost their inlining and the level-11 sample a
// tenth of its speed; so each board's search is compiled in a file of its own
// (exact_search_bits.cpp, exact_search_rows.cpp) and nowhere else.
//
// REVERSI_VECTOR_TARGET and REVERSI_VECTOR_WAYS. The 8 x 8 captures and moves
// can be found four directions at a time with 256-bit integer vectors (about
// two and a half times faster). Those functions, and the leaf loop that uses
// them, are compiled for x86-64-v3 alone, whatever the rest of the program
// is compiled for, and are kept out of line so that nothing compiled for
// another processor takes them in. Where the compiler cannot build them (not
// GCC, not x86-64) REVERSI_VECTOR_WAYS is 0 and the board uses plain
// stand-ins of the same results.
//
// The runtime vector flag. The vector functions may run only on a processor
// that has the instructions: ProcessorHasVectorInstructions asks the
// processor, and the board uses them only when that and the engine's
// UseVectorInstructions both say so. Switching them off lets the tests and
// the benchmark run the plain way on the same machine.

#if defined(__GNUC__)
#define REVERSI_POPCOUNT(x) __builtin_popcountll(x)
#define REVERSI_INLINE __attribute__((always_inline)) inline
#else
#include <bitset>
#define REVERSI_POPCOUNT(x) static_cast<int>(std::bitset<64>(x).count())
#define REVERSI_INLINE inline
#endif

#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && !defined(__POPCNT__)
#define REVERSI_HOT __attribute__((target_clones("arch=x86-64-v3", "popcnt", "default")))
#else
#define REVERSI_HOT
#endif

#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
#define REVERSI_VECTOR_WAYS 1
#define REVERSI_VECTOR_TARGET __attribute__((target("arch=x86-64-v3")))
#else
#define REVERSI_VECTOR_WAYS 0
#define REVERSI_VECTOR_TARGET
#endif

// Whether this processor runs the functions compiled for REVERSI_VECTOR_TARGET.
inline bool ProcessorHasVectorInstructions()
{
#if REVERSI_VECTOR_WAYS
    return __builtin_cpu_supports("x86-64-v3");
#else
    return false;
#endif
}
