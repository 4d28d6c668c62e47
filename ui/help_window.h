#pragma once
// The help viewer: one window that shows one topic of the help file at a time.
//
// The help file "Reversi.hlp" is an HTML document in which every topic begins
// with an anchor named by its context number (<a name="1000">) and runs up to
// the next such anchor. Links of the form "#N" lead to topic N; the window
// keeps a back and forward history like any help viewer. A missing file or a
// context number without a topic is told in the window itself.

#include <QDialog>
#include <QString>
#include <optional>

class QLabel;
class QTextBrowser;
class QToolButton;

// The help file's name, in the executable's folder.
inline constexpr const char* HelpFileName = "Reversi.hlp";

// The HTML of topic `context` in the help document `html`, or nothing when
// the document has no such topic.
std::optional<QString> extractHelpTopic(const QString& html, int context);

// The first paragraph of topic `context` as plain text, what a control
// that the topic explains is described by; empty when there is none.
QString helpTopicSummary(const QString& html, int context);

class THelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit THelpWindow(QWidget* parent = nullptr);

    // Opens the help file at topic `context` and brings the window to the front.
    void ShowTopic(const QString& helpFile, int context);

    // The text the window shows now, as plain text (for tests).
    QString ShownText() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    // The links stay readable where the palette is dark.
    void applyLinkColors();
    void show(int context, bool remember);
    void anchorClicked(const QUrl& url);
    void updateButtons();

    QTextBrowser* browser;
    QLabel* lblLanguage;  // says the help is English; shown only in another language
    QToolButton *btnContents, *btnBack, *btnForward;
    QString fileName, document;
    QList<int> trail;
    int trailPos = -1;
};
