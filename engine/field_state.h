#pragma once

#include "piece_values.h"

#include <cstdint>
#include <vector>

// A board of side N with its border ring: (N + 2) x (N + 2) cells indexed
// [column][row], index 0 and N + 1 being the border. The cells of one column
// lie next to each other, so [column] gives a pointer to the whole column.
class TFieldState {
public:
    TFieldState() = default;

    // (dim x dim) cells, all 0; dim = N + 2.
    void Allocate(int dim);

    // The number of cells along one side, border included (N + 2); 0 before
    // the first allocation.
    int Dim() const { return m_dim; }

    std::int32_t* operator[](int column) { return m_cells.data() + column * m_dim; }
    const std::int32_t* operator[](int column) const { return m_cells.data() + column * m_dim; }

    bool operator==(const TFieldState& other) const { return m_dim == other.m_dim && m_cells == other.m_cells; }
    bool operator!=(const TFieldState& other) const { return !(*this == other); }

private:
    int m_dim = 0;
    std::vector<std::int32_t> m_cells;
};

// One cell, column first.
struct TCellPos {
    std::int32_t Column;
    std::int32_t Row;
};

// The eight directions, always visited in this order: the column steps, then
// the row steps. Scans and the neighbour test of the evaluation use it.
constexpr std::int8_t Directions[16] = {
    -1, -1, -1, 0,  0,  +1, +1, +1,  // column steps
    -1, 0,  +1, -1, +1, -1, 0,  +1,  // row steps
};
