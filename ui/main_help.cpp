// Help, the About boxes and the Christmas greeting.

#include "ui/main_window.h"

#include "ui/about_box.h"
#include "ui/help_window.h"
#include "ui/message_boxes.h"

#include <QAction>
#include <QString>

void TfrmMain::ShowHelpTopic(QObject* Sender)
{
    // "&Rules" and "&Advice" have their own topics; the contents item, the
    // toolbar's help button and every other caller open the contents.
    int context = ContentsHelpTopic;
    if (Sender == mnHRules)
        context = RulesHelpTopic;
    else if (Sender == mnHAdvice)
        context = AdviceHelpTopic;
    OpenHelp(context);
}

void TfrmMain::OpenHelp(int Context)
{
    // One help window for the whole run, beside the main window: a top-level
    // window, so that it takes input while a question of the main window
    // waits for its answer.
    // It never keeps the game running once the main window has closed.
    if (!m_helpWindow) {
        m_helpWindow = std::make_unique<THelpWindow>();
        m_helpWindow->setAttribute(Qt::WA_QuitOnClose, false);
    }
    m_helpWindow->ShowTopic(QString::fromStdString(m_exeFolder) + QLatin1String(HelpFileName), Context);
}

void TfrmMain::mnAboutClick()
{
    // A new modeless box each time; it destroys itself when it is closed, and
    // any still open goes with the main window.
    auto* box = new TfrmAbout(this);
    connect(box, &TfrmAbout::helpRequested, this, &TfrmMain::OpenHelp);
    box->show();
}

void TfrmMain::ShowGreeting()
{
    if (m_today.month() == 12 && m_today.day() == 25)
        m_messageBoxes->ShowMessage(tr("Dear User!") + QStringLiteral("\n\r") + tr("Merry Christmas!") +
                                    QStringLiteral("\n\r\r") + tr("Thank you for using the Velmo Reversi."));
}
