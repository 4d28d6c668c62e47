/*
 * Formats the lines of the history and keeps the list they form. recordEntry changes only the
 * counters and returns what is to be written; the new lines must be added before the entry is
 * appended, so that the entry lands on its own pair line.
 */
#include "play/history_lines.h"

#include <cstdio>

std::string fieldSizeLine(const std::string& fieldSizeText)
{
    return fillText(translatedText("Game", REVERSI_TRANSLATABLE("Game", "Game field: %1")), {fieldSizeText});
}

std::string firstMoverLine(bool computerMovedFirst)
{
    return computerMovedFirst ? translatedText("Game", REVERSI_TRANSLATABLE("Game", "Computer moves first"))
                              : translatedText("Game", REVERSI_TRANSLATABLE("Game", "Human moves first"));
}

std::string levelLine(int level)
{
    return fillText(translatedText("Game", REVERSI_TRANSLATABLE("Game", "Level: %1")), {std::to_string(level)});
}

std::string movePairLine(int movePairNumber)
{
    char text[16];
    std::snprintf(text, sizeof text, "%3d.", movePairNumber);
    return text;
}

std::string CellName(int column, int row)
{
    // Columns count from 1 and 64 is the code just before 'A', so column 4 gives 68, 'D'.
    return std::string(1, static_cast<char>(64 + column)) + std::to_string(row);
}

std::string moveEntry(bool beginsPair, int column, int row)
{
    if (column < 1) {
        const std::string pass = translatedText("Game", REVERSI_TRANSLATABLE("Game", "Pass"));
        return beginsPair ? pass : " " + pass;
    }
    char text[16];
    // Right-aligned to four characters, "D3" becomes "  D3" and "X24" becomes " X24", which keeps
    // a gap before either.
    std::snprintf(text, sizeof text, "%4s", CellName(column, row).c_str());
    return text;
}

void THistoryLog::AppendToLastLine(const std::string& text)
{
    // back() on an empty vector is undefined, so an empty log first gets a line to append to.
    if (m_lines.empty())
        m_lines.emplace_back();
    m_lines.back() += text;
}

std::string THistoryLog::FileText() const
{
    std::string text;
    for (const std::string& line : m_lines)
        text += line + "\r\n";
    return text;
}

TRecordedEntry recordEntry(THistoryCounters& counters, bool beginsPair, int column, int row, bool computerMovedFirst,
                           int level)
{
    TRecordedEntry recorded;
    if (beginsPair) {
        // 1. A new pair: its number, the first-mover line for the first pair
        //    and the level whenever it differs from the one last written.
        ++counters.MovePairNumber;
        if (counters.MovePairNumber == 1)
            recorded.NewLines.push_back(firstMoverLine(computerMovedFirst));
        // Compared only when a pair begins: a level changed between the two entries of a pair is
        // written before the next pair.
        if (level != counters.HistoryLevel) {
            recorded.NewLines.push_back(levelLine(level));
            counters.HistoryLevel = level;
        }
        recorded.NewLines.push_back(movePairLine(counters.MovePairNumber));
    }
    // 2. The entry itself, appended to whatever line is last.
    recorded.Entry = moveEntry(beginsPair, column, row);
    return recorded;
}
