/*
 * Cuts single topics out of one HTML help document and shows them in a text browser with a back
 * and forward trail. Once ShowTopic has read the file, links, buttons and palette changes go
 * through show, which looks the topic up by number in the loaded text. The trail holds context
 * numbers, not pages, so a step back extracts its topic anew. trailPos is the current topic's
 * index in it, -1 before the first.
 */
#include "help_window.h"

#include "ui/window_color.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
const QRegularExpression& topicAnchor()
{
    // Only an empty anchor whose name is all digits matches, so an anchor with a worded name can
    // stand inside a topic without ending it.
    static const QRegularExpression re(QStringLiteral(R"re(<a\s+name\s*=\s*"(\d+)"\s*>\s*</a>)re"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

QString notice(const QString& title, const QString& text)
{
    // Both values go in by one arg call, so a "%2" inside the title is not taken for a place to
    // fill.
    return QStringLiteral("<h2>%1</h2><p>%2</p>").arg(title.toHtmlEscaped(), text.toHtmlEscaped());
}
}  // namespace

void THelpWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyLinkColors();
}

void THelpWindow::applyLinkColors()
{
    // A page takes its links' colour when it is read in, so the page shown
    // is read again with the new one.
    const QColor link = readableLinkColor(palette());
    const QString style =
        link == palette().color(QPalette::Link) ? QString() : QStringLiteral("a { color: %1; }").arg(link.name());
    // Reading the page again would lose the scroll position, so a palette change that leaves the
    // style as it was stops here.
    if (style == browser->document()->defaultStyleSheet())
        return;
    browser->document()->setDefaultStyleSheet(style);
    if (trailPos >= 0)
        show(trail[trailPos], false);
}

std::optional<QString> extractHelpTopic(const QString& html, int context)
{
    // A topic runs from its anchor to the next topic's anchor or the end of the body.
    auto it = topicAnchor().globalMatch(html);
    while (it.hasNext()) {
        const auto m = it.next();
        // The names compare as numbers, so "0100" is topic 100; of two anchors with the same
        // number the first wins.
        if (m.captured(1).toInt() != context)
            continue;
        // In <a name="1"></a>AB<a name="2"></a> the first anchor ends at 16 and the next starts at
        // 18, so topic 1 is "AB".
        const auto next = topicAnchor().match(html, m.capturedEnd());
        qsizetype end = next.hasMatch() ? next.capturedStart()
                                        : html.indexOf(QStringLiteral("</body>"), m.capturedEnd(), Qt::CaseInsensitive);
        if (end < 0)
            end = html.size();
        return html.mid(m.capturedEnd(), end - m.capturedEnd());
    }
    return std::nullopt;
}

QString helpTopicSummary(const QString& html, int context)
{
    const std::optional<QString> topic = extractHelpTopic(html, context);
    if (!topic)
        return {};
    // The shortest match stops at the first closing tag, and the dot also matches line breaks, so
    // a paragraph may span several lines.
    static const QRegularExpression paragraph(QStringLiteral(R"re(<p[^>]*>(.*?)</p>)re"),
                                              QRegularExpression::CaseInsensitiveOption |
                                                  QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch first = paragraph.match(*topic);
    if (!first.hasMatch())
        return {};
    // Tags go, entities are decoded and line breaks become single spaces, so the result fits on
    // one line.
    return QTextDocumentFragment::fromHtml(first.captured(1)).toPlainText().simplified();
}

THelpWindow::THelpWindow(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Velmo Reversi Help"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    resize(520, 440);

    auto makeButton = [this](const QString& text) {
        auto* b = new QToolButton(this);
        b->setText(text);
        b->setAutoRaise(true);
        return b;
    };
    btnContents = makeButton(tr("&Contents"));
    btnBack = makeButton(tr("&Back"));
    btnForward = makeButton(tr("&Forward"));
    // The help file is English only; in another language a line above it
    // says so, in that language. It shows where the catalogue translates it.
    const char* const englishHelp = QT_TR_NOOP("The help is written in English.");
    lblLanguage = new QLabel(tr(englishHelp), this);
    lblLanguage->setObjectName(QStringLiteral("lblLanguage"));
    lblLanguage->setWordWrap(true);
    // tr gives the source text back when no catalogue translates it, so equal texts mean there is
    // nothing to tell.
    lblLanguage->setVisible(lblLanguage->text() != QLatin1String(englishHelp));
    browser = new QTextBrowser(this);
    // The browser only reports a click and does not navigate itself, which leaves every step to
    // the trail.
    browser->setOpenLinks(false);
    browser->setOpenExternalLinks(false);
    // Needs the browser made above; trailPos is still -1, so this sets the style and shows no
    // topic.
    applyLinkColors();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnContents);
    buttons->addWidget(btnBack);
    buttons->addWidget(btnForward);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(lblLanguage);
    layout->addWidget(browser);

    connect(btnContents, &QToolButton::clicked, this, [this] { show(1, true); });
    connect(btnBack, &QToolButton::clicked, this, [this] {
        // The index moves first, and show without remember leaves the trail whole, so Forward can
        // return.
        if (trailPos > 0)
            show(trail[--trailPos], false);
    });
    connect(btnForward, &QToolButton::clicked, this, [this] {
        if (trailPos + 1 < trail.size())
            show(trail[++trailPos], false);
    });
    connect(browser, &QTextBrowser::anchorClicked, this, &THelpWindow::anchorClicked);
    updateButtons();
}

void THelpWindow::ShowTopic(const QString& helpFile, int context)
{
    // The file is read again on every request, so an edited or replaced help
    // file shows without a restart.
    fileName = helpFile;
    QFile f(helpFile);
    if (f.open(QIODevice::ReadOnly)) {
        document = QString::fromUtf8(f.readAll());
        trail.clear();
        trailPos = -1;
        show(context, true);
    } else {
        document.clear();
        browser->setHtml(
            notice(tr("Help is not available"), tr("The help file \"%1\" could not be opened: %2.")
                                                    .arg(QFileInfo(helpFile).absoluteFilePath(), f.errorString())));
    }
    // The private show(int, bool) hides the inherited one, hence the qualified call.
    QDialog::show();
    raise();
    activateWindow();
}

QString THelpWindow::ShownText() const
{
    return browser->toPlainText();
}

void THelpWindow::show(int context, bool remember)
{
    if (remember) {
        // A new topic drops the forward entries: with trail 1, 5, 7 at index 1, opening 9 leaves
        // 1, 5, 9 at index 2.
        trail = trail.mid(0, trailPos + 1);
        trail.append(context);
        trailPos = int(trail.size()) - 1;
    }
    if (const auto topic = extractHelpTopic(document, context))
        browser->setHtml(*topic);
    else
        browser->setHtml(
            notice(tr("Topic not found"),
                   tr("The help file \"%1\" has no topic %2.").arg(QFileInfo(fileName).fileName()).arg(context)));
    updateButtons();
}

void THelpWindow::anchorClicked(const QUrl& url)
{
    bool ok = false;
    const int context = url.fragment().toInt(&ok);
    // Only a bare "#1000" is followed; a link with a path or a fragment that is no number does
    // nothing.
    if (ok && url.path().isEmpty())
        show(context, true);
}

void THelpWindow::updateButtons()
{
    btnBack->setEnabled(trailPos > 0);
    btnForward->setEnabled(trailPos + 1 < trail.size());
}
