/*
 * Each box shown is first recorded, then served from the front of one of two queues: questions
 * take a scripted answer, notices an optional action, so a test must queue these before the box
 * opens.
 */
#include "scripted_message_boxes.h"

#include <gtest/gtest.h>

TScriptedMessageBoxes::~TScriptedMessageBoxes()
{
    // Also fails when a notice action is left over, since both queues must be empty.
    EXPECT_TRUE(AllAnswersUsed()) << "a scripted answer was never asked for";
}

void TScriptedMessageBoxes::AnswerNext(bool yes, std::function<void()> whileOpen)
{
    m_answers.push_back({yes, std::move(whileOpen)});
}

void TScriptedMessageBoxes::WhileNextNoticeOpen(std::function<void()> whileOpen)
{
    m_noticeActions.push_back(std::move(whileOpen));
}

QStringList TScriptedMessageBoxes::Texts() const
{
    QStringList texts;
    for (const TShown& shown : m_shown)
        texts << shown.Text;
    return texts;
}

void TScriptedMessageBoxes::ShowMessage(const QString& text)
{
    notice(TKind::Message, text, NoHelpTopic);
}

void TScriptedMessageBoxes::Inform(const QString& text, int helpTopic)
{
    notice(TKind::Inform, text, helpTopic);
}

bool TScriptedMessageBoxes::Confirm(const QString& text, int helpTopic)
{
    m_shown.push_back({TKind::Confirm, text, helpTopic});
    if (m_answers.empty()) {
        // An unscripted question fails the test but still returns no, so the window code runs on.
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return false;
    }
    // Taken off the queue before its callback runs, so a question opened inside the callback gets
    // the next answer.
    const TAnswer answer = std::move(m_answers.front());
    m_answers.pop_front();
    if (answer.WhileOpen)
        answer.WhileOpen();
    return answer.Yes;
}

void TScriptedMessageBoxes::notice(TKind kind, const QString& text, int helpTopic)
{
    m_shown.push_back({kind, text, helpTopic});
    if (m_noticeActions.empty())
        return;
    const std::function<void()> whileOpen = std::move(m_noticeActions.front());
    m_noticeActions.pop_front();
    whileOpen();
}
