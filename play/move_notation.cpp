/*
 * Writes moves as lower-case cells with nothing between them, and reads such a list back,
 * accepting capitals and blanks between moves. Reading is all or nothing: the first move that
 * cannot be read or lies off the board empties the list and leaves an error with its number,
 * counted from 1. Only the form and the board's side are checked, not whether a move is legal in
 * the game.
 */
#include "play/move_notation.h"

#include "text_translation.h"

#include <algorithm>
#include <cctype>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A refusal quotes at most this much of what it could not read.
constexpr std::size_t QuotedLength = 12;

}  // namespace

std::string notationCell(const TNotationMove& move)
{
    return std::string(1, static_cast<char>('a' + move.Column - 1)) + std::to_string(move.Row);
}

std::string moveListText(const std::vector<TNotationMove>& moves)
{
    std::string text;
    for (const TNotationMove& move : moves)
        text += notationCell(move);
    return text;
}

std::string refusedMove(const char* pattern, std::size_t number, const std::string& written)
{
    return fillText(translatedText("Records", pattern), {std::to_string(number), written});
}

TMoveListReading readMoveList(const std::string& text, int side)
{
    TMoveListReading reading;
    std::size_t at = 0;
    const auto refuse = [&reading](std::string error) {
        reading.Moves.clear();
        reading.Error = std::move(error);
        return reading;
    };
    while (true) {
        while (at < text.size() && isBlank(text[at]))
            ++at;
        if (at == text.size())
            break;
        const std::size_t number = reading.Moves.size() + 1;
        const std::size_t start = at;
        // A letter, then every digit that follows it: the next move begins
        // with a letter, so "a10b2" reads a10 then b2 on any board.
        if (isLetter(text[at])) {
            ++at;
            // Takes at most three digits after the letter, so std::stoi below never sees more than
            // 999 and cannot overflow.
            while (at < text.size() && isDigit(text[at]) && at - start <= 3)
                ++at;
        }
        const std::string written = text.substr(start, at - start);
        // Without a letter at the start, written is empty and the size test fails before
        // written[1] is read. A leading zero is refused, and so is a fourth digit: "a1000" stops
        // after "a100" with a digit still waiting.
        const bool readable = written.size() >= 2 && written[1] != '0' && (at == text.size() || !isDigit(text[at]));
        if (!readable) {
            std::size_t end = start;
            // The quotation runs on to the next blank or the length limit, beyond the part that
            // was read, so "d?4 e3" is quoted as "d?4".
            while (end < text.size() && !isBlank(text[end]) && end - start < QuotedLength)
                ++end;
            std::string quoted;
            for (std::size_t i = start; i < std::max(end, start + 1) && i < text.size(); ++i)
                quoted += std::isprint(static_cast<unsigned char>(text[i])) ? text[i] : '?';
            return refuse(refusedMove(REVERSI_TRANSLATABLE("Records", "Move %1, \"%2\", cannot be read as a move."),
                                      number, quoted));
        }
        TNotationMove move;
        move.Column = std::tolower(static_cast<unsigned char>(written[0])) - 'a' + 1;
        move.Row = std::stoi(written.substr(1));
        // Only the upper bounds need a test: a letter gives at least column 1, and the refused
        // leading zero keeps the row at 1 or more. On a board of side 8, "i1" gives column 9 and
        // is refused.
        if (move.Column > side || move.Row > side) {
            // The first fill puts %1 and %2 back as themselves and settles only %3, leaving a
            // pattern for the second fill.
            const std::string pattern = fillText(
                translatedText("Records",
                               REVERSI_TRANSLATABLE("Records", "Move %1, \"%2\", is not a cell of the %3 board.")),
                {"%1", "%2", std::to_string(side) + " x " + std::to_string(side)});
            return refuse(fillText(pattern, {std::to_string(number), written}));
        }
        reading.Moves.push_back(move);
    }
    if (reading.Moves.empty())
        return refuse(translatedText("Records", REVERSI_TRANSLATABLE("Records", "There are no moves in the list.")));
    return reading;
}
