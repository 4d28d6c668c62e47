// The thinking-time editor: seconds with one decimal in an edit box with a
// spin button, held as milliseconds within 0..5000.
//
// The typed text counts once the box loses the focus to another control of
// the dialog, whichever and however (Tab included). OK and Apply take text
// still waiting in the box first, so a delay typed and confirmed with Enter
// is not lost; a text that is not a number stops them with the error, and
// the box keeps it for mending. Cancel and Restore drop the text, so a click
// on them takes nothing.

#include "ui/options_dialog.h"

#include "game_limits.h"

#include "ui/delay_text.h"
#include "ui/main_window.h"
#include "ui/message_boxes.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int DelayStepMs = 100;

QString decimalSeparator()
{
    return QLocale::system().decimalPoint();
}

}  // namespace

void TfrmOptions::SetDelay(int Milliseconds)
{
    DelayMs = std::clamp(Milliseconds, 0, MaxDelay);
    edtDelay->setText(delayText(DelayMs, decimalSeparator()));
}

void TfrmOptions::spinDelayUpClick()
{
    SetDelay(DelayMs + DelayStepMs);
}

void TfrmOptions::spinDelayDownClick()
{
    SetDelay(DelayMs - DelayStepMs);
}

void TfrmOptions::edtDelayExit()
{
    const QString text = edtDelay->text();
    if (const std::optional<int> ms = delayFromText(text, decimalSeparator()))
        SetDelay(*ms);
    else
        m_main.MessageBoxes().ShowMessage(tr("'%1' is not a valid floating point value").arg(text));
}

bool TfrmOptions::TakeTypedDelay()
{
    if (edtDelay->isModified())
        edtDelayExit();
    return !edtDelay->isModified();
}

bool TfrmOptions::edtDelayFocusOut(QEvent* event)
{
    // A move to any other control of the dialog counts, by Tab as much as by
    // a click, but not the window losing the focus. A button that takes or
    // drops the text itself (OK, Apply, Cancel, Restore) is left to do so
    // when it is pressed: a click or its key moves the focus and presses it.
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || !edtDelay->isModified())
        return false;
    const QWidget* next = QApplication::focusWidget();
    const bool pressing = reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason;
    if (pressing && (next == btnOK || next == btnApply || next == btnCancel || next == btnRestore))
        return false;
    edtDelayExit();
    return false;
}
