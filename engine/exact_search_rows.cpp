// The search on the row board of every other size, in a file of its own
// (fast_search.h).
#include "exact_search.h"
#include "row_board.h"

template class TExactSearch<TRowBoard>;
