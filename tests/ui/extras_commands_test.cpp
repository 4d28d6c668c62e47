// The two extras switches (the last-move mark and the flip animation) as the
// user finds them: the Options menu's items, the Preferences View page's
// check boxes and the settings file, all in step.

#include "preferences_fixture.h"

#include "options.h"
#include "saved_shot.h"

#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>

namespace {

QMenu* OptionsMenu(TfrmMain& window)
{
    for (QAction* item : window.menuBar()->actions())
        if (item->text() == QStringLiteral("&Options"))
            return item->menu();
    return nullptr;
}

// The items stand in the Options menu with accelerators of their own there,
// and show the settings read from the file.
TEST_F(TPreferencesTest, MenuItemsShowTheFilesExtras)
{
    MoreIni = "[Extras]\nShowLastMove=0\nAnimateMoves=1\n";
    Start();
    QMenu* menu = OptionsMenu(*Window);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->actions().contains(Window->mnShowLastMove));
    EXPECT_TRUE(menu->actions().contains(Window->mnAnimateMoves));
    QSet<QChar> keys;
    for (QAction* item : menu->actions()) {
        const qsizetype amp = item->text().indexOf(QLatin1Char('&'));
        if (item->isSeparator() || amp < 0)
            continue;
        const QChar key = item->text().at(amp + 1).toLower();
        EXPECT_FALSE(keys.contains(key)) << item->text().toStdString();
        keys.insert(key);
    }
    Window->show();
    menu->popup(Window->mapToGlobal(QPoint(40, 20)));
    QCoreApplication::processEvents();
    saveShotIfAsked(menu->grab().toImage(), QStringLiteral("menu-options.png"));
    menu->close();
    EXPECT_TRUE(Window->mnShowLastMove->isCheckable());
    EXPECT_FALSE(Window->mnShowLastMove->isChecked());
    EXPECT_TRUE(Window->mnAnimateMoves->isChecked());
    TfrmOptions& d = Open();
    EXPECT_FALSE(d.chkShowLastMove->isChecked());
    EXPECT_TRUE(d.chkAnimateMoves->isChecked());
}

// The dialog edits a copy: its boxes reach the settings and the menu only
// with Apply; a menu click shows in the dialog the next time it opens, and
// the save writes what is in force.
TEST_F(TPreferencesTest, MenuDialogAndFileStayInStep)
{
    Start();
    TOptions& o = Window->Options();
    ASSERT_TRUE(o.ShowLastMove);
    ASSERT_FALSE(o.AnimateMoves);
    TfrmOptions& d = Open();
    d.chkShowLastMove->setChecked(false);
    d.chkAnimateMoves->setChecked(true);
    EXPECT_TRUE(o.ShowLastMove);
    EXPECT_FALSE(o.AnimateMoves);
    EXPECT_TRUE(Window->mnShowLastMove->isChecked());
    d.btnApply->click();
    EXPECT_FALSE(o.ShowLastMove);
    EXPECT_TRUE(o.AnimateMoves);
    EXPECT_FALSE(Window->mnShowLastMove->isChecked());
    EXPECT_TRUE(Window->mnAnimateMoves->isChecked());
    d.btnCancel->click();

    Window->mnAnimateMoves->trigger();
    EXPECT_FALSE(o.AnimateMoves);
    EXPECT_FALSE(Window->mnAnimateMoves->isChecked());
    Open();
    EXPECT_FALSE(d.chkAnimateMoves->isChecked());
    EXPECT_FALSE(d.chkShowLastMove->isChecked());
    d.btnCancel->click();

    Window->mnShowLastMove->trigger();
    Window->mnAnimateMoves->trigger();
    // The move values have no place on the dialog's full View page: the
    // menu's check alone sets them.
    ASSERT_FALSE(o.ShowMoveValues);
    Window->mnShowMoveValues->trigger();
    EXPECT_TRUE(o.ShowMoveValues);
    EXPECT_TRUE(Window->mnShowMoveValues->isChecked());
    Boxes.AnswerNext(true);  // in case the exit asks
    Window->close();
    const std::string saved = Folder.Read("reversi.ini");
    const std::string extras = "\n[Extras]\nShowLastMove=1\nAnimateMoves=1\nShowMoveValues=1\n";
    ASSERT_GE(saved.size(), extras.size());
    EXPECT_EQ(saved.substr(saved.size() - extras.size()), extras);
}

}  // namespace
