#include "ui/message_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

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

// Modal to its parent window only, so that top-level windows of their own
// (the help window) stay usable; application-modal without a parent.
void makeModal(QMessageBox& box)
{
    box.setWindowModality(box.parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
}

}  // namespace

QString boxText(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') {
            shown += c;
            continue;
        }
        // The other half of a pair belongs to this break.
        if (i + 1 < text.size() && (text[i + 1] == u'\r' || text[i + 1] == u'\n') && text[i + 1] != c)
            ++i;
        shown += u'\n';
    }
    return shown;
}

TQtMessageBoxes::TQtMessageBoxes(THelpViewer helpViewer, QWidget* owner)
    : m_helpViewer(std::move(helpViewer)),
      m_owner(owner)
{}

QWidget* TQtMessageBoxes::boxParent() const
{
    QWidget* active = QApplication::activeWindow();
    if (!m_owner)
        return active;
    // The owner's dialogs are its children; any other window (the help
    // window) is not, and a box over it would leave the owner open to input.
    for (QWidget* w = active; w; w = w->parentWidget())
        if (w == m_owner)
            return active;
    return m_owner;
}

void TQtMessageBoxes::ShowMessage(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle, boxText(text), QMessageBox::Ok, boxParent());
    makeModal(box);
    box.exec();
}

bool TQtMessageBoxes::Confirm(const QString& text, int helpTopic)
{
    QMessageBox box(QMessageBox::Question, ApplicationTitle, boxText(text), QMessageBox::NoButton, boxParent());
    // Enter answers Yes, as the first button of a question; Escape answers No.
    box.setDefaultButton(box.addButton(QMessageBox::Yes));
    box.setEscapeButton(box.addButton(QMessageBox::No));
    addHelpButton(box, helpTopic, m_helpViewer);
    makeModal(box);
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Yes);
}

void TQtMessageBoxes::Inform(const QString& text, int helpTopic)
{
    QMessageBox box(QMessageBox::Information, ApplicationTitle, boxText(text), QMessageBox::Ok, boxParent());
    addHelpButton(box, helpTopic, m_helpViewer);
    makeModal(box);
    box.exec();
}
