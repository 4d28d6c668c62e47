// The production message boxes: title, buttons, a Help button that opens
// its topic and leaves the box open, and the line breaks of their texts.

#include "ui/message_boxes.h"

#include "saved_shot.h"
#include "temporary_folder.h"
#include "ui/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Acts on the box once it is open.
void whenOpen(std::function<void(QMessageBox&)> act)
{
    // Must be called before the code that opens the box: the modal box blocks its caller, and the
    // zero timer fires in the event loop the box itself runs. The act is copied into the lambda
    // because this function has returned by then.
    QTimer::singleShot(0, [act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failed check leaves just this lambda, so act is not run on a null box.
        ASSERT_NE(box, nullptr);
        act(*box);
    });
}

TEST(MessageBoxes, QuestionWithHelp)
{
    std::vector<int> topics;
    TQtMessageBoxes boxes([&topics](int topic) { topics.push_back(topic); });
    bool stillOpenAfterHelp = false;
    // The lambda can hold references to the test's locals because it runs inside the Confirm call
    // below, while they are still alive.
    whenOpen([&](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "Velmo Reversi");
        EXPECT_EQ(box.text(), "Resize?\nBreak?");
        EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Help);
        // Help is clicked first and the visibility read at once; the click on Yes is what then
        // ends the modal box and lets Confirm return.
        box.button(QMessageBox::Help)->click();
        stillOpenAfterHelp = box.isVisible();
        box.button(QMessageBox::Yes)->click();
    });
    // The text goes in with "\r\n" and the box is expected to hold a single "\n".
    EXPECT_TRUE(boxes.Confirm("Resize?\r\nBreak?", 1000));
    EXPECT_TRUE(stillOpenAfterHelp);
    EXPECT_EQ(topics, std::vector<int>{1000});

    whenOpen([](QMessageBox& box) {
        EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
        // defaultButton() gives a QPushButton pointer and button() a QAbstractButton pointer, so
        // the cast makes both sides the same type.
        EXPECT_EQ(static_cast<QAbstractButton*>(box.defaultButton()), box.button(QMessageBox::Yes));
        // Escape stands for No, so dismissing a question counts as a refusal.
        EXPECT_EQ(box.escapeButton(), box.button(QMessageBox::No));
        box.button(QMessageBox::No)->click();
    });
    EXPECT_FALSE(boxes.Confirm("Start?", NoHelpTopic));
}

TEST(MessageBoxes, NoticeAndInformation)
{
    std::vector<int> topics;
    TQtMessageBoxes boxes([&topics](int topic) { topics.push_back(topic); });
    whenOpen([](QMessageBox& box) {
        EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
        EXPECT_EQ(box.windowTitle(), "Velmo Reversi");
        box.button(QMessageBox::Ok)->click();
    });
    boxes.ShowMessage("I have to pass.");

    whenOpen([](QMessageBox& box) {
        EXPECT_EQ(box.standardButtons(), QMessageBox::Ok | QMessageBox::Help);
        box.button(QMessageBox::Help)->click();
        box.button(QMessageBox::Ok)->click();
    });
    boxes.Inform("You have to pass.", 2200);
    // One entry, although two boxes were shown: the first had no Help button, and the click on Ok
    // adds no topic.
    EXPECT_EQ(topics, std::vector<int>{2200});
}

// A text as the caller passes it, and the same text as the box should show it.
struct TBreakRow {
    const char* Text;
    const char* Shown;
};

class TBoxTextTest : public ::testing::TestWithParam<TBreakRow> {};

// "\r\n" and "\n\r" each count as one break, a lone "\r" or "\n" as one too. So "a\n\r\rb" is a
// pair and a lone "\r", two breaks, and "a\n\nb" also keeps its two.
TEST_P(TBoxTextTest, ShowsOneLineBreakForEachPair)
{
    EXPECT_EQ(boxText(QString::fromLatin1(GetParam().Text)).toStdString(), GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(Breaks, TBoxTextTest,
                         ::testing::Values(TBreakRow{"a\r\nb", "a\nb"}, TBreakRow{"a\n\rb", "a\nb"},
                                           TBreakRow{"a\r\n\r\nb", "a\n\nb"}, TBreakRow{"a\n\r\rb", "a\n\nb"},
                                           TBreakRow{"a\n\nb", "a\n\nb"}, TBreakRow{"a\rb\n", "a\nb\n"},
                                           TBreakRow{"no break", "no break"}));

// The rows of a picture that hold text darker than the box's background.
std::vector<bool> inkedRows(const QImage& picture)
{
    std::vector<bool> rows;
    // The top left pixel is taken as the background, so the picture needs a margin free of text
    // there. A pixel counts as ink when its grey value is more than 60 below it, which leaves out
    // faint smoothing at the edges of letters.
    const QRgb background = picture.pixel(0, 0);
    for (int y = 0; y < picture.height(); ++y) {
        bool inked = false;
        for (int x = 0; x < picture.width() && !inked; ++x)
            inked = qGray(picture.pixel(x, y)) + 60 < qGray(background);
        rows.push_back(inked);
    }
    return rows;
}

// Runs of inked rows (lines of text) and of blank rows between them.
std::vector<int> runs(const std::vector<bool>& rows, bool inked)
{
    // Rows before the first inked one are skipped, and a blank run at the end is dropped, so
    // margins do not count as gaps. With blank, blank, ink, ink, blank, ink, blank the inked runs
    // are 2 and 1, and the single blank run is 1.
    std::vector<int> lengths;
    int length = 0;
    bool started = false;
    for (bool row : rows) {
        started = started || row;
        if (started && row == inked)
            ++length;
        else if (length > 0) {
            lengths.push_back(length);
            length = 0;
        }
    }
    if (length > 0 && inked)
        lengths.push_back(length);
    return lengths;
}

TEST(MessageBoxes, ChristmasGreetingHasOneBlankLineBeforeItsThanks)
{
    TemporaryFolder folder;
    TMainWindowSetup setup;
    setup.IniFileName = folder.Write("reversi.ini", "[Logic]\nFieldSize=8\n");
    setup.ExeFolder = folder.Path().string() + "/";
    // A fixed date keeps the greeting independent of the day the test runs.
    setup.Today = QDate(2026, 12, 25);
    QString shown;
    std::vector<int> lines, gaps;
    // Set up before the window is built, since the greeting opens during the constructor.
    whenOpen([&](QMessageBox& box) {
        shown = box.text();
        // The name Qt gives the text label inside a message box; grabbing the label alone keeps
        // the buttons and icon out of the row count.
        QLabel* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        const QImage picture = label->grab().toImage();
        saveShotIfAsked(box.grab().toImage(), QStringLiteral("greeting.png"));
        lines = runs(inkedRows(picture), true);
        gaps = runs(inkedRows(picture), false);
        box.button(QMessageBox::Ok)->click();
    });
    TfrmMain window(setup);
    EXPECT_EQ(shown.toStdString(), "Dear User!\nMerry Christmas!\n\nThank you for using the Velmo Reversi.");
    // Three lines of text: no blank line between the first two, one before the thanks.
    ASSERT_EQ(lines.size(), 3u);
    ASSERT_EQ(gaps.size(), 2u);
    // The height of the first line of text is the measure: ordinary line spacing is smaller than
    // it, a whole blank line larger. This holds for whatever font the test machine uses.
    EXPECT_LT(gaps[0], lines[0]);
    EXPECT_GT(gaps[1], lines[0]);
}

}  // namespace
