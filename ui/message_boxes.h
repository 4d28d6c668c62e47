#pragma once
// Modal message boxes of the game.
//
// The game asks and tells through three kinds of box: a plain notice with an
// OK button, a question with Yes and No (some with a Help button) and an
// information box with OK and Help. They all go through TMessageBoxes so
// that tests can answer them and act while one is open; the production
// boxes are QMessageBox windows titled "Velmo Reversi", whose Help button
// opens the help topic and leaves the box open.
//
// A box is modal and runs its own event loop, so the window's handlers can
// run while it is open. Callers must expect that (see the game controller).
// A box blocks the window it belongs to (the main window, or the dialog of
// that window it was asked from) and no other, so the help window that its
// Help button opens, a top-level window of its own, can be read, scrolled
// and followed while the question waits for its answer.

#include "help_topics.h"

#include <QString>

#include <functional>

class QWidget;

inline constexpr const char* ApplicationTitle = "Velmo Reversi";

// The text as a box shows it: a carriage return and a line feed together,
// in either order, are one line break, and so is either of them alone.
QString boxText(const QString& text);

class TMessageBoxes {
public:
    virtual ~TMessageBoxes() = default;

    // A plain notice with an OK button.
    virtual void ShowMessage(const QString& text) = 0;
    // A question with Yes and No, and Help when a topic is given; true for Yes.
    virtual bool Confirm(const QString& text, int helpTopic) = 0;
    // An information box with OK and Help.
    virtual void Inform(const QString& text, int helpTopic) = 0;
};

// The boxes the user sees.
class TQtMessageBoxes : public TMessageBoxes {
public:
    using THelpViewer = std::function<void(int helpTopic)>;

    // helpViewer opens a help topic; it may be empty until help exists.
    // owner is the window whose boxes these are: a box belongs to the active
    // window when that is the owner or one of its dialogs, otherwise to the
    // owner. Without an owner a box belongs to the active window.
    explicit TQtMessageBoxes(THelpViewer helpViewer, QWidget* owner = nullptr);

    void ShowMessage(const QString& text) override;
    bool Confirm(const QString& text, int helpTopic) override;
    void Inform(const QString& text, int helpTopic) override;

private:
    QWidget* boxParent() const;

    THelpViewer m_helpViewer;
    QWidget* m_owner;
};
