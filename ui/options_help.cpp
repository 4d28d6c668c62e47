// The help topics of the Preferences dialog's controls. Asking What's This
// about a control opens its topic in the help file; a control without a
// topic of its own passes the question on to the group around it.

#include "ui/options_dialog.h"

#include "ui/options_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

const char* const HelpTopicProperty = "helpTopic";

}  // namespace

void TfrmOptions::setHelpTopics()
{
    const std::pair<QWidget*, int> topics[] = {
        {btnOK, 3101},           {btnRestore, 3102},     {btnCancel, 3103},       {btnApply, 3104},
        {btnHelp, 3105},         {grpFieldsize, 3501},   {grpInitpos, 3502},      {grpLevel, 3503},
        {edtDelay, 3504},        {spinDelay, 3504},      {cmbItem, 3602},         {btnChangeColor, 3603},
        {btnSwapColors, 3604},   {chkGrid, 3605},        {chkLight, 3606},        {chkSquare, 3607},
        {chkCellMarks, 3608},    {btnDefault8bit, 3609}, {btnDefault16bit, 3609}, {chkToolBar, 3701},
        {chkToolTips, 3702},     {chkFlatButtons, 3703}, {chkStatusBar, 3704},    {chkScorePanel, 3705},
        {chkHistoryPanel, 3706}, {chkButtonPanel, 3707}, {chkMoveHint, 3708},     {lstSounds, 3801},
        {chkSound, 3802},        {btnBrowse, 3803},      {btnTest, 3804},         {btnStop, 3805},
    };
    for (const auto& [control, topic] : topics) {
        control->setProperty(HelpTopicProperty, topic);
        control->installEventFilter(this);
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
