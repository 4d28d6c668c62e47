// The help topics of the Preferences dialog's controls. Asking What's This
// about a control opens its topic in the help file; a control without a
// topic of its own passes the question on to the group around it. The
// topic's first paragraph is the control's description for screen readers.

#include "ui/options_dialog.h"

#include "help_topics.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/options_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

const char* const HelpTopicProperty = "helpTopic";

}  // namespace

void TfrmOptions::setHelpTopics()
{
    namespace Topic = PreferencesTopic;
    const std::pair<QWidget*, int> topics[] = {
        {btnOK, Topic::OkButton},
        {btnRestore, Topic::RestoreButton},
        {btnCancel, Topic::CancelButton},
        {btnApply, Topic::ApplyButton},
        {btnHelp, Topic::HelpButton},
        {grpFieldsize, Topic::FieldSize},
        {grpInitpos, Topic::InitPos},
        {grpLevel, Topic::Level},
        {edtDelay, Topic::Delay},
        {spinDelay, Topic::Delay},
        {cmbItem, Topic::ColorItem},
        {btnChangeColor, Topic::ChangeColor},
        {btnSwapColors, Topic::SwapColors},
        {chkGrid, Topic::Grid},
        {chkLight, Topic::LightEffect},
        {chkSquare, Topic::Square},
        {chkCellMarks, Topic::CellMarks},
        {btnDefault8bit, Topic::DefaultScheme},
        {btnDefault16bit, Topic::DefaultScheme},
        {chkToolBar, Topic::ToolBar},
        {chkToolTips, Topic::ToolTips},
        {chkFlatButtons, Topic::FlatButtons},
        {chkStatusBar, Topic::StatusBar},
        {chkScorePanel, Topic::ScorePanel},
        {chkHistoryPanel, Topic::HistoryPanel},
        {chkButtonPanel, Topic::ButtonPanel},
        {chkMoveHint, Topic::MoveHint},
        {chkShowLastMove, Topic::ShowLastMove},
        {chkAnimateMoves, Topic::AnimateMoves},
        {lstSounds, Topic::SoundList},
        {chkSound, Topic::Sound},
        {btnBrowse, Topic::Browse},
        {btnTest, Topic::Test},
        {btnStop, Topic::Stop},
    };
    // The first words of its topic describe a control to a screen reader.
    QFile file(QString::fromStdString(m_main.ExeFolder()) + QLatin1String(HelpFileName));
    const QString help = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    for (const auto& [control, topic] : topics) {
        control->setProperty(HelpTopicProperty, topic);
        control->installEventFilter(this);
        if (control->accessibleDescription().isEmpty() && control->toolTip().isEmpty())
            control->setAccessibleDescription(helpTopicSummary(help, topic));
    }
}

// What's This about a control with a topic opens the topic.
bool TfrmOptions::helpEvent(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::WhatsThis && event->type() != QEvent::QueryWhatsThis)
        return false;
    const QVariant topic = watched->property(HelpTopicProperty);
    if (!topic.isValid())
        return false;
    if (event->type() == QEvent::WhatsThis)
        HelpViewer(topic.toInt());
    event->accept();
    return true;
}

bool TfrmOptions::eventFilter(QObject* watched, QEvent* event)
{
    if (helpEvent(watched, event))
        return true;
    if (watched == edtDelay && event->type() == QEvent::FocusOut)
        return edtDelayFocusOut(event);
    if (watched == lstSounds->viewport() && event->type() == QEvent::MouseButtonDblClick)
        lstSoundsDblClick();
    return QDialog::eventFilter(watched, event);
}
