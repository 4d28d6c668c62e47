// The history panel's Copy and Save commands.

#include "window_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <filesystem>

namespace {

// Drives the history's save and copy commands through their actions and checks the resulting file,
// message boxes, clipboard and text selection. The save dialog is answered by a script, which has
// to be in place before the command is triggered: it fills in a file name and accepts, or returns
// false to cancel. The saved text ends its lines, the last one too, with "\r\n", while the copied
// text has a plain "\n" between lines and none at the end.
void saveAs(TfrmMain& window, const std::string& fileName)
{
    window.SaveDialog.Script = [fileName](TSaveDialog& dialog) {
        dialog.FileName = QString::fromStdString(fileName);
        return true;
    };
    FindCommand(window, "mnpSaveHistory")->trigger();
}

TEST_F(TWindowTest, SavedFileOfAFreshGame)
{
    Start();
    // The old text has 46 characters and the new one 43, so a save that did not truncate would
    // leave a tail of three.
    Folder.Write("history.txt", "an older and much longer file that is replaced");
    saveAs(*Window, Folder.File("history.txt"));
    EXPECT_EQ(Folder.Read("history.txt"), "Velmo Reversi. New game.\r\nGame field: 4x4\r\n");
    EXPECT_TRUE(Boxes.Shown().empty());
    EXPECT_EQ(Window->SaveDialog.DefaultExt, "txt");
}

TEST_F(TWindowTest, SavedFileOfAGameInProgress)
{
    Start();
    Window->UserMove(1, 2);
    saveAs(*Window, Folder.File("game.txt"));
    EXPECT_EQ(Folder.Read("game.txt"), "Velmo Reversi. New game.\r\nGame field: 4x4\r\nHuman moves first\r\n"
                                       "Level: 1\r\n  1.  A2  A1\r\n");
}

TEST_F(TWindowTest, SaveCancelledOrRefused)
{
    Start();
    Window->SaveDialog.Script = [](TSaveDialog&) { return false; };
    FindCommand(*Window, "mnpSaveHistory")->trigger();
    EXPECT_TRUE(Boxes.Shown().empty());

    const std::string blocked = Folder.File("no such folder/history.txt");
    saveAs(*Window, blocked);
    // Must be an ASSERT, because the next line indexes the first box.
    ASSERT_EQ(Boxes.Shown().size(), 1u);
    const QString message = Boxes.Shown()[0].Text;
    EXPECT_TRUE(message.startsWith("Cannot save the history to \"" + QString::fromStdString(blocked) + "\": "))
        << message.toStdString();
    // The fixed wording around the path takes 31 characters, so passing 32 requires at least two
    // characters of reason.
    EXPECT_GT(message.size(), QString::fromStdString(blocked).size() + 32);  // the system's reason follows
    EXPECT_FALSE(std::filesystem::exists(Folder.Path() / "no such folder"));
    EXPECT_EQ(History().size(), 2u);
}

TEST_F(TWindowTest, CopyTakesTheSelectionOrEverything)
{
    Start();
    // Nothing is selected yet, so the command takes the whole text and leaves it selected.
    FindCommand(*Window, "mnpCopyHistory")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Velmo Reversi. New game.\nGame field: 4x4");
    EXPECT_TRUE(Window->memHistory->textCursor().hasSelection());

    QTextCursor cursor(Window->memHistory->document());
    // NextWord stops at the start of the following word, so the selection includes the space after
    // "Velmo".
    cursor.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
    Window->memHistory->setTextCursor(cursor);
    FindCommand(*Window, "mnpCopyHistory")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Velmo ");
    EXPECT_EQ(Window->memHistory->textCursor().selectedText(), "Velmo ");
}

}  // namespace
