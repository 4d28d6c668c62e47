#pragma once
// The root moves of a search as one line of text, "(3,4)=12 (5,6)=-4 ", so a
// test compares two searches' ordered (move, value) lists in one assertion and
// a failure prints both.

#include "reversi.h"

#include <sstream>
#include <string>
#include <vector>

inline std::string RootText(const std::vector<TRootValue>& roots)
{
    std::ostringstream text;
    for (const TRootValue& r : roots)
        text << "(" << r.Column << "," << r.Row << ")=" << r.Value << " ";
    return text.str();
}
