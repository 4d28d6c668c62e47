/*
 * Turns a game record into the text of a game file and reads such a text back. Reading goes in one
 * pass: size and content checks, then the header lines up to the empty one, then the keys, and
 * last the move list, which needs the board size from the header. The first fault ends the reading
 * with a translated message in Error. Both directions share FormatLine, so what the writer puts
 * first is exactly what the reader demands.
 */
#include "play/game_record.h"

#include "game_limits.h"
#include "text_translation.h"

#include <algorithm>
#include <optional>

namespace {

constexpr const char* FormatLine = "VelmoReversi 1";

constexpr const char* NotAGame = REVERSI_TRANSLATABLE("Records", "The file is not a Velmo Reversi game.");

// The pattern is looked up in its untranslated form and filled afterwards, so a translation may
// place %1 and %2 where its grammar needs them.
std::string recordText(const char* pattern, std::initializer_list<std::string> arguments = {})
{
    return fillText(translatedText("Records", pattern), arguments);
}

// Accepts an optional minus and digits, nothing else: "12" gives 12, while "+5", " 8" and "8x"
// give no value. Callers check the range themselves.
std::optional<int> wholeNumber(const std::string& text)
{
    // Three characters at most keep the result within -99 to 999, so std::stoi below can't
    // overflow and throw.
    if (text.empty() || text.size() > 3)
        return std::nullopt;
    std::size_t at = text[0] == '-' ? 1 : 0;
    // A lone "-" has no digits, and std::stoi would throw on it.
    if (at == text.size())
        return std::nullopt;
    for (std::size_t i = at; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
    return std::stoi(text);
}

}  // namespace

std::string gameRecordText(const TGameRecord& record)
{
    std::string text = std::string(FormatLine) + "\n";
    text += "Size=" + std::to_string(record.Size) + "\n";
    text += "InitialPosition=" + std::to_string(record.InitialPosition) + "\n";
    text += std::string("FirstMove=") + (record.ComputerMovedFirst ? "computer" : "user") + "\n";
    text += "Level=" + std::to_string(record.Level) + "\n";
    if (!record.Date.empty())
        text += "Date=" + record.Date + "\n";
    // The empty line is written even without moves, because the reader looks for moves only after
    // it.
    text += "\n" + moveListText(record.Moves) + "\n";
    return text;
}

TGameRecordReading readGameRecord(const std::string& text, int defaultLevel)
{
    TGameRecordReading reading;
    // Returns a copy of the reading with the error set. The record in it may be half filled, so
    // callers must look at Error first.
    const auto refuse = [&reading](std::string error) {
        reading.Error = std::move(error);
        return reading;
    };
    if (text.size() > MaxGameFileBytes)
        return refuse(recordText(REVERSI_TRANSLATABLE("Records", "The file is too large to be a game.")));
    if (text.find('\0') != std::string::npos)
        return refuse(recordText(NotAGame));
    // The lines up to the empty one; "\r\n" reads as "\n".
    std::size_t at = 0;
    std::vector<std::string> header;
    bool blankSeen = false;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(at, end - at);
        // Without a final newline this ends one past the text, which the loop condition tolerates.
        at = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty()) {
            blankSeen = true;
            break;
        }
        header.push_back(line);
    }
    // The comparison is exact, so another version number is refused too. A text that starts with
    // an empty line leaves the header empty, hence the test before header[0].
    if (header.empty() || header[0] != FormatLine)
        return refuse(recordText(NotAGame));
    TGameRecord& record = reading.Record;
    // Set before the keys are read, so a Level line overrides it.
    record.Level = defaultLevel;
    bool sizeSeen = false;
    bool firstMoveSeen = false;
    for (std::size_t i = 1; i < header.size(); ++i) {
        const std::string& line = header[i];
        const std::size_t equals = line.find('=');
        // Header index 1 is the file's second line, hence i + 1 in the message.
        if (equals == std::string::npos)
            return refuse(recordText(REVERSI_TRANSLATABLE("Records", "Line %1 of the file is not a key=value line."),
                                     {std::to_string(i + 1)}));
        // Nothing is trimmed: "Size = 8" yields the key "Size ", which is passed over as unknown,
        // and the file is then refused for lacking a size. If a key is repeated, the last value
        // stands.
        const std::string key = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        if (key == "Size") {
            const std::optional<int> size = wholeNumber(value);
            if (!size || *size < MinFieldSize || *size > MaxFieldSize)
                return refuse(
                    recordText(REVERSI_TRANSLATABLE("Records", "The board size \"%1\" is not one of %2 to %3."),
                               {value, std::to_string(MinFieldSize), std::to_string(MaxFieldSize)}));
            record.Size = *size;
            sizeSeen = true;
        } else if (key == "InitialPosition") {
            const std::optional<int> position = wholeNumber(value);
            if (!position || *position < 0 || *position > 1)
                return refuse(
                    recordText(REVERSI_TRANSLATABLE("Records", "The initial position \"%1\" is not 0 or 1."), {value}));
            record.InitialPosition = *position;
        } else if (key == "FirstMove") {
            if (value != "user" && value != "computer")
                return refuse(recordText(
                    REVERSI_TRANSLATABLE("Records", "FirstMove is \"%1\", not \"user\" or \"computer\"."), {value}));
            record.ComputerMovedFirst = value == "computer";
            firstMoveSeen = true;
        } else if (key == "Level") {
            const std::optional<int> level = wholeNumber(value);
            if (!level || *level < MinLevel || *level > MaxLevel)
                return refuse(recordText(REVERSI_TRANSLATABLE("Records", "The level \"%1\" is not one of %2 to %3."),
                                         {value, std::to_string(MinLevel), std::to_string(MaxLevel)}));
            record.Level = *level;
        } else if (key == "Date") {
            record.Date = value;
        }
    }
    if (!sizeSeen || !firstMoveSeen)
        return refuse(
            recordText(REVERSI_TRANSLATABLE("Records", "The file does not say the board size and who moved first.")));
    // A game saved before its first move has no moves: that is a fresh game.
    const std::string moves = blankSeen ? text.substr(std::min(at, text.size())) : std::string();
    // Returning here keeps a text of mere white space away from the move list reader.
    if (moves.find_first_not_of(" \t\r\n") == std::string::npos)
        return reading;
    TMoveListReading list = readMoveList(moves, record.Size);
    if (!list.Error.empty())
        return refuse(list.Error);
    record.Moves = std::move(list.Moves);
    return reading;
}
