// The Preferences dialog as laid out: every text fits its control within the
// fixed client area, and the keyboard visits each page from top to bottom.

#include "preferences_fixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

class TPreferencesLayoutTest : public TPreferencesTest, public ::testing::WithParamInterface<int> {
protected:
    TfrmOptions& OpenAtPage()
    {
        StartWithIni("");
        TfrmOptions& d = Open();
        d.PageControl1->setCurrentIndex(GetParam());
        return d;
    }
};

TEST_P(TPreferencesLayoutTest, NothingIsClipped)
{
    TfrmOptions& d = OpenAtPage();
    const QRect client = d.rect();
    for (QWidget* w : d.findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        const QRect box(w->mapTo(&d, QPoint(0, 0)), w->size());
        EXPECT_TRUE(client.contains(box)) << w->metaObject()->className();
        const QString text = w->property("text").toString();
        if (text.isEmpty() || !(qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)))
            continue;
        // A push button's text needs its width and a small margin; the style
        // would like 80 pixels in any case, which the 75-pixel buttons ignore.
        const int needed = qobject_cast<QPushButton*>(w)
                               ? w->fontMetrics().horizontalAdvance(QString(text).remove(QLatin1Char('&'))) + 8
                               : w->sizeHint().width();
        EXPECT_GE(w->width(), needed) << w->metaObject()->className() << " " << text.toStdString();
    }
}

TEST_P(TPreferencesLayoutTest, TabOrderRunsTopToBottom)
{
    TfrmOptions& d = OpenAtPage();
    const QWidget* page = d.PageControl1->currentWidget();
    std::vector<QWidget*> visited;
    for (QWidget* w = d.nextInFocusChain(); w != &d; w = w->nextInFocusChain())
        if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus) && page->isAncestorOf(w))
            visited.push_back(w);
    ASSERT_GE(visited.size(), 2u);
    for (std::size_t i = 1; i < visited.size(); ++i) {
        const int above = visited[i - 1]->mapTo(&d, visited[i - 1]->rect().center()).y();
        const int below = visited[i]->mapTo(&d, visited[i]->rect().center()).y();
        EXPECT_GE(below, above - 8) << i;  // controls on one row may differ by a few pixels
    }
    // The buttons follow the page.
    QWidget* after = visited.back()->nextInFocusChain();
    while (!(after->focusPolicy() & Qt::TabFocus) || !after->isVisible())
        after = after->nextInFocusChain();
    EXPECT_EQ(after, d.btnOK);
}

INSTANTIATE_TEST_SUITE_P(Pages, TPreferencesLayoutTest, ::testing::Values(0, 1, 2, 3));

}  // namespace
