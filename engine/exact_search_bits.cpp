// The search on the 8 x 8 bit sets, in a file of its own (fast_search.h).
#include "bit_board.h"
#include "exact_search.h"

template class TExactSearch<TBitBoard>;
