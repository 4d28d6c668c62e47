// Help from a question: while a question or notice with a Help button waits
// for its answer, the help window it opened takes the user's input (it
// scrolls and follows its links), and the main window behind the box still
// takes none. Real boxes, real input through the window system.

#include "temporary_folder.h"
#include "ui/event_widgets.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/message_boxes.h"

#include "field_layout.h"
#include "help_topics.h"
#include "play/game_texts.h"
#include "reversi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

class TQuestionHelpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::copy_file(REVERSI_HELP_FILE, Folder.File("Reversi.hlp"));
        TMainWindowSetup setup;  // the real message boxes
        setup.IniFileName = Folder.Write("reversi.ini", "[Logic]\nDelay=0\nLevel=1\nFieldSize=8\n");
        setup.ExeFolder = Folder.Path().string() + "/";
        setup.Today = QDate(2026, 6, 1);
        Window = std::make_unique<TfrmMain>(setup);
        Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    }

    // The centre of a board cell, in the main window's coordinates.
    QPoint CellPoint(int column, int row) const
    {
        const QWidget* box = Window->pbGameField;
        const TFieldLayout f = computeFieldLayout(box->width(), box->height(), Window->Reversi().Size);
        const TPixelPoint centre = cellCentre(f, column, row);
        return box->mapTo(Window.get(), QPoint(centre.X, centre.Y));
    }

    // While the box waits: Help, then real input to the help window and the
    // main window; the box is answered with `answer`.
    void WhileTheBoxWaits(QMessageBox::StandardButton answer)
    {
        QTimer::singleShot(0, [this, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            box->button(QMessageBox::Help)->click();
            THelpWindow* help = Window->HelpWindow();
            ASSERT_NE(help, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
            HelpBefore = help->ShownText();
            auto* browser = help->findChild<QTextBrowser*>();
            help->resize(320, 140);  // small enough for the topic to scroll
            QCoreApplication::processEvents();

            // Scroll: a click in the text gives it the focus, Page Down moves it on.
            QWindow* helpWindow = help->windowHandle();
            const QPoint inText = browser->viewport()->mapTo(help, QPoint(5, 5));
            QTest::mouseClick(helpWindow, Qt::LeftButton, {}, inText);
            QTest::keyClick(helpWindow, Qt::Key_PageDown);
            Scrolled = browser->verticalScrollBar()->value();

            // Follow the topic's first link.
            QTextCursor link;
            for (QTextBlock block = browser->document()->begin(); block.isValid() && link.isNull();
                 block = block.next())
                for (auto it = block.begin(); !it.atEnd(); ++it)
                    if (!it.fragment().charFormat().anchorHref().isEmpty()) {
                        link = QTextCursor(browser->document());
                        link.setPosition(it.fragment().position() + 1);
                        break;
                    }
            ASSERT_FALSE(link.isNull());
            browser->setTextCursor(link);
            browser->ensureCursorVisible();
            QCoreApplication::processEvents();
            const QPoint onLink = browser->viewport()->mapTo(help, browser->cursorRect(link).center());

            QTest::mouseClick(helpWindow, Qt::LeftButton, {}, onLink);
            HelpAfter = help->ShownText();

            // The main window behind the box takes no move.
            BoardBefore = Window->Reversi().CountCells(UserPiece);
            QTest::mouseClick(Window->windowHandle(), Qt::LeftButton, {}, CellPoint(LegalColumn, LegalRow));
            BoxStillOpen = box->isVisible() && QApplication::activeModalWidget() == box;
            box->button(answer)->click();
        });
    }

    // The first legal move of the user in scan order.
    void FindLegalMove()
    {
        TReversi& reversi = Window->Reversi();
        for (int cell = 0; cell < reversi.Size * reversi.Size; ++cell) {
            LegalColumn = cell % reversi.Size + 1;
            LegalRow = cell / reversi.Size + 1;
            if (reversi.IsLegalMove(LegalColumn, LegalRow, UserPiece))
                return;
        }
        FAIL() << "no legal move";
    }

    TemporaryFolder Folder;
    std::unique_ptr<TfrmMain> Window;
    int LegalColumn = 0, LegalRow = 0;
    QString HelpBefore, HelpAfter;
    int Scrolled = 0;
    int BoardBefore = -1;
    bool BoxStillOpen = false;
};

TEST_F(TQuestionHelpTest, TheBreakQuestionWaitsWhileItsHelpIsReadAndFollowed)
{
    FindLegalMove();
    Window->UserMove(LegalColumn, LegalRow);  // the computer replies; the game is under way
    const std::vector<std::string> history = Window->HistoryLines();
    FindLegalMove();
    WhileTheBoxWaits(QMessageBox::No);
    Window->mnNewGame->trigger();  // asks "Break this game?"

    EXPECT_TRUE(HelpBefore.startsWith("The rules of Reversi")) << HelpBefore.toStdString();
    EXPECT_GT(Scrolled, 0);
    EXPECT_NE(HelpAfter.toStdString(), HelpBefore.toStdString());  // the link led to another topic
    EXPECT_TRUE(BoxStillOpen);
    EXPECT_EQ(Window->Reversi().CountCells(UserPiece), BoardBefore);
    // No: the game goes on as it was, and the click that the box held off
    // is a move once the box has gone.
    EXPECT_EQ(Window->HistoryLines(), history);
    QTest::mouseClick(Window->windowHandle(), Qt::LeftButton, {}, CellPoint(LegalColumn, LegalRow));
    EXPECT_GT(Window->HistoryLines().size(), history.size());
}

struct TBoxRow {
    const char* Name;
    bool Question;
    const char* Text;
    int HelpTopic;
    const char* Title;
};

class TBoxHelpTest : public TQuestionHelpTest, public ::testing::WithParamInterface<TBoxRow> {};

TEST_P(TBoxHelpTest, TheHelpWindowTakesInputWhileTheBoxWaits)
{
    const TBoxRow& row = GetParam();
    FindLegalMove();
    // The boxes as the window makes them: over the main window, help through it.
    TQtMessageBoxes boxes([this](int topic) { Window->OpenHelp(topic); }, Window.get());
    WhileTheBoxWaits(row.Question ? QMessageBox::Yes : QMessageBox::Ok);
    if (row.Question)
        EXPECT_TRUE(boxes.Confirm(QString::fromLatin1(row.Text), row.HelpTopic));
    else
        boxes.Inform(QString::fromLatin1(row.Text), row.HelpTopic);

    EXPECT_TRUE(HelpBefore.startsWith(QString::fromLatin1(row.Title))) << HelpBefore.toStdString();
    EXPECT_GT(Scrolled, 0);
    EXPECT_NE(HelpAfter.toStdString(), HelpBefore.toStdString());
    EXPECT_TRUE(BoxStillOpen);
    EXPECT_EQ(Window->Reversi().CountCells(UserPiece), BoardBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, TBoxHelpTest,
    ::testing::Values(TBoxRow{"PassQuestion", true, PassInsteadQuestion, PassingHelpTopic, "Passing"},
                      TBoxRow{"PassNotice", false, MustPassNotice, PassingHelpTopic, "Passing"},
                      TBoxRow{"BreakQuestion", true, BreakGameQuestion, RulesHelpTopic, "The rules of Reversi"}),
    [](const ::testing::TestParamInfo<TBoxRow>& row) { return std::string(row.param.Name); });

}  // namespace
