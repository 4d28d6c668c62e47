#include "ui/message_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The texts use CR LF where a line breaks; the box wants a plain LF.
QString boxText(const QString& text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

// A Help button that opens its topic and leaves the box open: the button box
// would close the box on any click, so its own connection is taken off.
void addHelpButton(QMessageBox& box, int helpTopic, const TQtMessageBoxes::THelpViewer& helpViewer)
{
    if (helpTopic == NoHelpTopic)
        return;
    QPushButton* help = box.addButton(QMessageBox::Help);
    QObject::disconnect(help, &QAbstractButton::clicked, nullptr, nullptr);
    QObject::connect(help, &QAbstractButton::clicked, &box, [helpViewer, helpTopic] {
        if (helpViewer)
            helpViewer(helpTopic);
    });
}

}  // namespace

TQtMessageBoxes::TQtMessageBoxes(THelpViewer helpViewer) : m_helpViewer(std::move(helpViewer)) {}

void TQtMessageBoxes::ShowMessage(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle, boxText(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

bool TQtMessageBoxes::Confirm(const QString& text, int helpTopic)
{
    QMessageBox box(QMessageBox::Question, ApplicationTitle, boxText(text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    // Enter answers Yes, as the first button of a question; Escape answers No.
    box.setDefaultButton(box.addButton(QMessageBox::Yes));
    box.setEscapeButton(box.addButton(QMessageBox::No));
    addHelpButton(box, helpTopic, m_helpViewer);
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Yes);
}

void TQtMessageBoxes::Inform(const QString& text, int helpTopic)
{
    QMessageBox box(QMessageBox::Information, ApplicationTitle, boxText(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    addHelpButton(box, helpTopic, m_helpViewer);
    box.exec();
}
