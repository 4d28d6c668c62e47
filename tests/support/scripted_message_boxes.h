#pragma once
// A message-box double for window tests: it records every box, answers the
// questions from a queue and can run code while a box is "open", the way a
// click or a timer reaches the window while a real modal box runs its loop.

#include "ui/message_boxes.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

class TScriptedMessageBoxes : public TMessageBoxes {
public:
    enum class TKind { Message, Confirm, Inform };

    struct TShown {
        TKind Kind;
        QString Text;
        int HelpTopic;
    };

    ~TScriptedMessageBoxes() override;

    // The answer to the next question, and what happens while it is open.
    void AnswerNext(bool yes, std::function<void()> whileOpen = {});
    // What happens while the next notice (message or information) is open.
    void WhileNextNoticeOpen(std::function<void()> whileOpen);

    const std::vector<TShown>& Shown() const { return m_shown; }
    QStringList Texts() const;
    void ClearShown() { m_shown.clear(); }
    bool AllAnswersUsed() const { return m_answers.empty() && m_noticeActions.empty(); }

    void ShowMessage(const QString& text) override;
    bool Confirm(const QString& text, int helpTopic) override;
    void Inform(const QString& text, int helpTopic) override;

private:
    struct TAnswer {
        bool Yes;
        std::function<void()> WhileOpen;
    };
    void notice(TKind kind, const QString& text, int helpTopic);

    std::vector<TShown> m_shown;
    std::deque<TAnswer> m_answers;
    std::deque<std::function<void()>> m_noticeActions;
};
