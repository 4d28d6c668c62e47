// The game flow's texts in another language: every text built from pieces
// asks the installed translator for its whole pattern and fills in the
// pieces, and without a translator the English stays as it was.

#include "piece_values.h"
#include "play/game_result.h"
#include "play/game_texts.h"
#include "play/history_lines.h"
#include "play/size_level_steps.h"
#include "play/spoken_texts.h"
#include "text_translation.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace {

// A small catalogue in a made-up language; a text it lacks stays English.
std::string catalogue(const char* context, const char* sourceText)
{
    // The key is the context, a bar and the exact English pattern, so a changed word or a missing
    // trailing space, as in "Game is over. ", makes the lookup miss and the text stay English.
    static const std::map<std::string, std::string> words = {
        {"Game|%1 - Illegal move...", "%1 - zug falsch"},
        {"Game|Hint: %1", "Tipp %1"},
        {"Game|Computer is thinking...", "Rechner denkt"},
        {"Game|Delay: %1", "Warten %1 s"},
        {"Game|Level: %1", "Stufe %1"},
        {"Game|Game field: %1", "Feld %1"},
        {"Game|Computer moves first", "Rechner zuerst"},
        {"Game|Pass", "passt"},
        {"Game|Human won (%1:%2)", "(%2 gegen %1) Mensch"},
        {"Game|Game is over. ", "Aus. "},
        {"Game|You have won. You are a good player!", "Gewonnen!"},
        {"Game|To resize the game field it's necessary to start a new game.", "Neu anfangen."},
        {"Game|Break this game?", "Abbrechen?"},
        {"Game|%1 is the maximal game field size. It cannot be increased any more.", "Hoechstens %1."},
        {"Game|Computer: %1", "Rechner %1"},
        {"Game|You: pass", "Sie passen"},
        {"Game|%1, your piece", "%1 Ihr Stein"},
        {"Game|Game over. %1, %2.", "Ende: %1 / %2"},
    };
    const auto found = words.find(std::string(context) + "|" + sourceText);
    return found == words.end() ? sourceText : found->second;
}

// Build is a function rather than a finished string because the same text has to be made twice,
// once before and once after the translator is installed.
struct TTextRow {
    const char* Name;
    std::function<std::string()> Build;
    std::string English;
    std::string Translated;
};

class TTranslatedTexts : public ::testing::TestWithParam<TTextRow> {
protected:
    // The translator is a global, so it is removed after each test; otherwise the next row's
    // English check would get translated text.
    void TearDown() override { TextTranslator = nullptr; }
};

TEST_P(TTranslatedTexts, FollowTheTranslatorAndStayEnglishWithoutOne)
{
    const TTextRow& row = GetParam();
    // The English text must be checked first, while no translator is installed.
    EXPECT_EQ(row.Build(), row.English);
    TextTranslator = catalogue;
    EXPECT_EQ(row.Build(), row.Translated);
}

const TTextRow Rows[] = {
    {"IllegalMove", [] { return illegalMoveText(4, 3); }, "D3 - Illegal move...", "D3 - zug falsch"},
    {"Hint", [] { return hintText(24, 24); }, "Hint: X24", "Tipp X24"},
    {"ProgressKeepsItsFigure", [] { return progressText("Computer is thinking... 42%"); },
     "Computer is thinking... 42%", "Rechner denkt 42%"},
    {"OtherProgressStaysAsItIs", [] { return progressText("Computer is"); }, "Computer is", "Computer is"},
    {"Delay", [] { return delayText(0.35, ","); }, "Delay: 0,3", "Warten 0,3 s"},
    {"LevelStatus", [] { return levelStatusText("2"); }, "Level: 2", "Stufe 2"},
    {"LevelLine", [] { return levelLine(-3); }, "Level: -3", "Stufe -3"},
    {"FieldSize", [] { return fieldSizeLine("8x8"); }, "Game field: 8x8", "Feld 8x8"},
    {"FirstMover", [] { return firstMoverLine(true); }, "Computer moves first", "Rechner zuerst"},
    {"UntranslatedStaysEnglish", [] { return firstMoverLine(false); }, "Human moves first", "Human moves first"},
    {"PassOpeningAPair", [] { return moveEntry(true, 0, 0); }, "Pass", "passt"},
    {"PassSecond", [] { return moveEntry(false, 0, 0); }, " Pass", " passt"},
    {"MoveStaysACell", [] { return moveEntry(false, 4, 3); }, "  D3", "  D3"},
    {"ResultInTheLanguagesOrder", [] { return resultLine(31, 33); }, "Human won (33:31)", "(31 gegen 33) Mensch"},
    {"ResultMessage", [] { return resultMessage(TGameResult::HumanWon, 6); },
     "Game is over. You have won. You are a good player!", "Aus. Gewonnen!"},
    {"ResizeQuestion", [] { return resizeQuestion(); }, ResizeQuestion, "Neu anfangen.\r\nAbbrechen?"},
    {"SizeLimit", [] { return maximalFieldSizeMessage(); },
     "24x24 is the maximal game field size. It cannot be increased any more.", "Hoechstens 24x24."},
    {"SpokenMove", [] { return moveSpokenText(true, 3, 4); }, "Computer: C4", "Rechner C4"},
    {"SpokenPass", [] { return moveSpokenText(false, 0, 0); }, "You: pass", "Sie passen"},
    {"SpokenCell", [] { return cellSpokenText(4, 3, UserPiece, false); }, "D3, your piece", "D3 Ihr Stein"},
    {"SpokenEndWithItsCounts", [] { return gameEndSpokenText(40, 24); }, "Game over. Computer: 40, You: 24.",
     "Ende: Rechner 40 / You: 24"},
};

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Texts, TTranslatedTexts, ::testing::ValuesIn(Rows),
                         [](const ::testing::TestParamInfo<TTextRow>& row) { return row.param.Name; });

TEST(FillText, ReplacesEachNumberedMarkerAndLeavesOthers)
{
    // Markers are matched by number, not by position, so a piece can come out of order or more
    // than once.
    EXPECT_EQ(fillText("%2 before %1, %1 again", {"a", "b"}), "b before a, a again");
    // With one piece given, %3 has nothing to stand for it and remains, as does a percent sign
    // with no number after it.
    EXPECT_EQ(fillText("100% and %3 and %", {"a"}), "100% and %3 and %");
}

}  // namespace
