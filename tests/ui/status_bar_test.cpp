// The status bar: every panel shows the whole of each text it can hold and
// keeps its given width where its texts fit.

#include "window_fixture.h"

#include "game_limits.h"
#include "options.h"
#include "saved_shot.h"

#include <QLabel>
#include <QStatusBar>
#include <QTest>

namespace {

class TStatusBarTest : public TWindowTest {
protected:
    void StartShown()
    {
        Start("Delay=0\nLevel=1\nFieldSize=8\n");
        Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    }
    QLabel* Panel(int index) const
    {
        return Window->statusBar()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly).at(index);
    }
};

// The width a label needs to show a text whole.
int needed(QLabel* label, const QString& text)
{
    const QString shown = label->text();
    label->setText(text);
    const int width = label->sizeHint().width();
    label->setText(shown);
    return width;
}

TEST_F(TStatusBarTest, EveryPanelShowsItsWidestTextWhole)
{
    StartShown();
    const QStringList texts[] = {
        {"Welcome to Velmo Reversi", "Computer is thinking... 100%", "X24 - Illegal move...", "Delay: 5.0",
         "Game is over. "},
        {"4x4", "8x8", "10x10", "24x24"},
        {"2:2", "288:288", "575:1"},
        {"Level: -3 (losing)", "Level: -1 (losing)", "Level: 0 (not thinking)", "Level: 11"},
    };
    const int given[] = {200, 50, 50, 100};
    for (int i = 0; i < 4; ++i) {
        QLabel* label = Panel(i);
        int widest = 0;
        for (const QString& text : texts[i]) {
            widest = std::max(widest, needed(label, text));
            EXPECT_LE(needed(label, text), label->width()) << text.toStdString();
        }
        // A panel whose texts all fit keeps its width; none is narrower.
        if (widest <= given[i])
            EXPECT_EQ(label->width(), given[i]) << i;
        else
            EXPECT_GT(label->width(), given[i]) << i;
    }
}

TEST_F(TStatusBarTest, TheLevelPanelShowsEveryLevelWhole)
{
    StartShown();
    QLabel* levels = Panel(3);
    for (int level = MinLevel; level <= MaxLevel; ++level) {
        Window->Options().Level = level;
        Window->ShowStatus();
        EXPECT_EQ(levels->text().toStdString(), "Level: " + TOptions::LevelText(level));
        EXPECT_LE(levels->sizeHint().width(), levels->width()) << level;
    }

    // In the picture, the text of the longest level ends inside its panel.
    Window->Options().Level = MinLevel;
    Window->ShowStatus();
    QCoreApplication::processEvents();
    const QImage bar = Window->statusBar()->grab().toImage();
    saveShotIfAsked(bar, QStringLiteral("status-level-3.png"));
    const QRect panel = levels->geometry();
    const QRgb background = bar.pixel(panel.center().x(), panel.top() + 3);
    int lastInk = -1;
    for (int x = panel.left() + 2; x < panel.right() - 1; ++x)
        for (int y = panel.top() + 2; y < panel.bottom() - 1; ++y)
            if (qGray(bar.pixel(x, y)) + 80 < qGray(background))
                lastInk = x;
    EXPECT_GT(lastInk, panel.left());
    EXPECT_LT(lastInk, panel.right() - 4) << "the text reaches the panel's edge";
}

}  // namespace
