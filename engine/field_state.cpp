/*
 * Gives the board its size and sets every cell to 0.
 */
#include "field_state.h"

void TFieldState::Allocate(int dim)
{
    m_dim = dim;
    m_cells.assign(static_cast<std::size_t>(dim) * dim, 0);
}
