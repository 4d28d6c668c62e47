#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// One position of positions.txt: a label, the board side and the rows.
struct TBenchPosition {
    std::string Label;
    int Size = 0;
    std::string Rows;
};

// Reads the positions file: one position a line, '#' lines are comments.
inline std::vector<TBenchPosition> LoadBenchPositions(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read the positions file " + path);
    std::vector<TBenchPosition> positions;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        TBenchPosition p;
        if (fields >> p.Label >> p.Size >> p.Rows)
            positions.push_back(p);
    }
    return positions;
}
