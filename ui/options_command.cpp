// The main window's Preferences command: the menu item, its toolbar button
// and a double click on the status bar all show the one dialog, modeless.

#include "ui/main_window.h"

#include "ui/options_dialog.h"

#include <QAction>
#include <QEvent>
#include <QStatusBar>

namespace {

// Hands a double click on the status bar to the Preferences command.
class TStatusBarDoubleClick : public QObject {
public:
    explicit TStatusBarDoubleClick(TfrmMain& frmMain) : QObject(&frmMain), m_main(frmMain) { setObjectName(Name); }

    static inline const QString Name = QStringLiteral("statusBarDoubleClick");

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick)
            m_main.mnOptionsClick();
        return QObject::eventFilter(watched, event);
    }

private:
    TfrmMain& m_main;
};

}  // namespace

void TfrmMain::mnOptionsClick()
{
    if (!m_optionsDialog)
        return;
    // A visible dialog only comes to the front, keeping its edits.
    if (!m_optionsDialog->isVisible())
        m_optionsDialog->show();
    m_optionsDialog->raise();
    m_optionsDialog->activateWindow();
}

void connectPreferencesCommand(TfrmMain& frmMain)
{
    QObject::connect(frmMain.mnOptions, &QAction::triggered, &frmMain, &TfrmMain::mnOptionsClick, Qt::UniqueConnection);
    if (!frmMain.findChild<QObject*>(TStatusBarDoubleClick::Name, Qt::FindDirectChildrenOnly))
        frmMain.statusBar()->installEventFilter(new TStatusBarDoubleClick(frmMain));
}
