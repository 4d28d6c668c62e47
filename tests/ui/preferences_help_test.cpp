// The Preferences dialog's help: the Help button opens the page's topic,
// What's This a control's own or its group's.

#include "preferences_fixture.h"

#include "ui/options_widgets.h"

#include <QCheckBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Checks which help topic numbers the dialog asks for, through the fixture's HelpTopics list,
// which records each request in order instead of opening help. One test presses Help on each page,
// the other sends What's This events straight to single controls.
TEST_F(TPreferencesTest, HelpButtonOpensThePageInFront)
{
    Start();
    TfrmOptions& d = Open();
    for (int page = 0; page < 4; ++page) {
        d.PageControl1->setCurrentIndex(page);
        d.btnHelp->click();
    }
    EXPECT_EQ(HelpTopics, (std::vector<int>{3500, 3600, 3700, 3800}));
}

TEST_F(TPreferencesTest, WhatsThisOpensTheControlsTopic)
{
    Start();
    TfrmOptions& d = Open();
    // Controls that belong together may share a topic, as the delay box and its spin button share
    // 3504.
    const std::pair<QWidget*, int> asked[] = {
        {d.btnOK, 3101},           {d.btnHelp, 3105},         {d.FieldSizeBar, 3501},  // the group's topic
        {d.pbInitPos2, 3502},      {d.LevelBar, 3503},        {d.edtDelay, 3504},     {d.spinDelayUp, 3504},
        {d.chkGrid, 3605},         {d.btnDefault16bit, 3609}, {d.chkMoveHint, 3708},  {d.chkShowLastMove, 3709},
        {d.chkAnimateMoves, 3710}, {d.lstSounds, 3801},       {d.btnStop, 3805},
    };
    std::vector<int> expected;
    for (const auto& [control, topic] : asked) {
        QHelpEvent query(QEvent::QueryWhatsThis, QPoint(1, 1), control->mapToGlobal(QPoint(1, 1)));
        // Qt asks first whether a control has help; the query must be handled for the What's This
        // event to be offered.
        EXPECT_TRUE(QApplication::sendEvent(control, &query)) << topic;
        QHelpEvent help(QEvent::WhatsThis, QPoint(1, 1), control->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(control, &help);
        expected.push_back(topic);
    }
    // The whole lists are compared, so a request recorded twice for one control would fail as
    // well.
    EXPECT_EQ(HelpTopics, expected);
}

}  // namespace
