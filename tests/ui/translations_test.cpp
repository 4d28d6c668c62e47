// The window in German, French, Spanish and Russian: the catalogues found
// beside the executable, the German menus, accelerators that stay unique in
// every menu and on every Preferences page, and no text cut in the
// fixed-size dialogs. With REVERSI_SHOTS set to a folder the windows,
// dialogs, boxes and menus of each language are also saved there to look at.

#include "play/game_result.h"
#include "play/game_texts.h"
#include "preferences_fixture.h"
#include "saved_shot.h"
#include "ui/about_box.h"
#include "ui/help_window.h"
#include "ui/message_boxes.h"
#include "ui/translations.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTranslator>

#include <filesystem>

namespace {

// The game's and Qt's catalogues of one language, installed while it lives,
// as the program installs them for the system locale.
class TLanguage {
public:
    explicit TLanguage(const QString& language)
    {
        const QLocale locale(language);
        EXPECT_TRUE(m_game.load(locale, QStringLiteral("velmo-reversi"), QStringLiteral("_"),
                                QStringLiteral(REVERSI_TRANSLATIONS_DIR)))
            << language.toStdString();
        EXPECT_TRUE(m_qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            << "Qt's own catalogue for " << language.toStdString();
        QCoreApplication::installTranslator(&m_qt);
        QCoreApplication::installTranslator(&m_game);
    }
    ~TLanguage()
    {
        QCoreApplication::removeTranslator(&m_game);
        QCoreApplication::removeTranslator(&m_qt);
    }

private:
    QTranslator m_game, m_qt;
};

// The letter after a single "&", lower case; none: a null character.
QChar mnemonic(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

// The texts of one group that share an accelerator, as "x: text, text".
QStringList sharedMnemonics(const QStringList& texts)
{
    QMap<QChar, QStringList> byLetter;
    for (const QString& text : texts)
        if (const QChar letter = mnemonic(text); !letter.isNull())
            byLetter[letter] << text;
    QStringList shared;
    for (auto i = byLetter.cbegin(); i != byLetter.cend(); ++i)
        if (i.value().size() > 1)
            shared << QString(i.key()) + QStringLiteral(": ") + i.value().join(QStringLiteral(", "));
    return shared;
}

QStringList menuTexts(const QList<QAction*>& actions)
{
    QStringList texts;
    for (const QAction* action : actions)
        if (action->isVisible() && !action->isSeparator())
            texts << action->text();
    return texts;
}

// Every text a control on this widget shows with an accelerator.
QStringList controlTexts(const QWidget& widget)
{
    QStringList texts;
    for (const QAbstractButton* button : widget.findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QGroupBox* group : widget.findChildren<QGroupBox*>())
        texts << group->title();
    for (const QLabel* label : widget.findChildren<QLabel*>())
        if (label->buddy())
            texts << label->text();
    return texts;
}

// The controls on the widget whose text does not fit the room they have,
// or that reach out of the dialog.
QStringList cutTexts(const QWidget& dialog, const QWidget& widget)
{
    QStringList cut;
    const auto check = [&](const QWidget* w, const QString& text, bool fits) {
        const QRect placed(w->mapTo(&dialog, QPoint(0, 0)), w->size());
        if (w->isVisible() && (!fits || !dialog.rect().contains(placed)))
            cut << QStringLiteral("%1 (%2 in %3x%4)")
                       .arg(text, w->metaObject()->className())
                       .arg(w->width())
                       .arg(w->height());
    };
    for (const QLabel* label : widget.findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                            : label->sizeHint().width() <= label->width();
        check(label, label->text(), fits);
    }
    for (const QAbstractButton* button : widget.findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty())
            continue;
        // A push button keeps the size it is given; its text needs its own
        // width and a little room at both ends.
        const QString plain = QString(button->text()).remove(QLatin1Char('&'));
        const bool fits = qobject_cast<const QPushButton*>(button)
                              ? button->fontMetrics().horizontalAdvance(plain) + 8 <= button->width()
                              : button->sizeHint().width() <= button->width();
        check(button, button->text(), fits);
    }
    for (const QGroupBox* group : widget.findChildren<QGroupBox*>())
        check(group, group->title(), group->minimumSizeHint().width() <= group->width());
    return cut;
}

// A list as one line per entry, for a failure's message.
std::string lines(const QStringList& list)
{
    return list.join(QLatin1Char('\n')).toStdString();
}

const char* const Languages[] = {"de", "fr", "es", "ru"};

class TTranslatedWindowTest : public TPreferencesTest, public ::testing::WithParamInterface<const char*> {
protected:
    QString Name(const char* what) const { return QStringLiteral("%1-%2.png").arg(GetParam(), what); }
    TLanguage Language{QString::fromLatin1(GetParam())};
};

std::string languageName(const ::testing::TestParamInfo<const char*>& language)
{
    return language.param;
}

TEST_P(TTranslatedWindowTest, AcceleratorsAreUniqueInEachMenuAndOnEachPage)
{
    StartWithIni("");
    EXPECT_EQ(lines(sharedMnemonics(menuTexts(Window->menuBar()->actions()))), "");
    for (const QMenu* menu : Window->findChildren<QMenu*>())
        EXPECT_EQ(lines(sharedMnemonics(menuTexts(menu->actions()))), "") << menu->title().toStdString();

    TfrmOptions& d = Open();
    const QStringList buttons = {d.btnOK->text(), d.btnRestore->text(), d.btnCancel->text(), d.btnApply->text(),
                                 d.btnHelp->text()};
    for (int page = 0; page < d.PageControl1->count(); ++page)
        EXPECT_EQ(lines(sharedMnemonics(controlTexts(*d.PageControl1->widget(page)) + buttons)), "")
            << d.PageControl1->tabText(page).toStdString();
}

TEST_P(TTranslatedWindowTest, NoTextIsCutInTheFixedSizeDialogs)
{
    StartWithIni("");
    TfrmOptions& d = Open();
    for (int page = 0; page < d.PageControl1->count(); ++page) {
        d.PageControl1->setCurrentIndex(page);
        QCoreApplication::processEvents();
        EXPECT_EQ(d.size(), QSize(464, 302));
        EXPECT_EQ(lines(cutTexts(d, *d.PageControl1->widget(page))), "") << d.PageControl1->tabText(page).toStdString();
        saveShotIfAsked(d.grab().toImage(), Name(QStringLiteral("prefs-%1").arg(page).toLatin1().constData()));
    }
    d.btnCancel->click();

    Window->mnAboutClick();
    auto* about = Window->findChild<TfrmAbout*>();
    ASSERT_NE(about, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(lines(cutTexts(*about, *about)), "");
    saveShotIfAsked(about->grab().toImage(), Name("about"));
    about->close();

    // The players' names under the score, in the room the panel gives them.
    Window->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(lines(cutTexts(*Window, *Window->panNumbers)), "");
}

TEST_P(TTranslatedWindowTest, TheHelpWindowSaysTheHelpIsEnglish)
{
    Start();
    std::filesystem::copy_file(REVERSI_HELP_FILE, Folder.File("Reversi.hlp"));
    Window->OpenHelp(1);
    THelpWindow* help = Window->HelpWindow();
    ASSERT_NE(help, nullptr);
    const auto* notice = help->findChild<QLabel*>(QStringLiteral("lblLanguage"));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_NE(notice->text(), "The help is written in English.");
    EXPECT_TRUE(help->ShownText().contains("Reversi")) << help->ShownText().toStdString();
    saveShotIfAsked(help->grab().toImage(), Name("help"));
    help->close();
}

// Pictures of the window, its menus and the boxes to look at; what they
// show is checked by the tests above and the German one below.
TEST_P(TTranslatedWindowTest, Pictures)
{
    if (qEnvironmentVariableIsEmpty("REVERSI_SHOTS"))
        GTEST_SKIP() << "REVERSI_SHOTS names no folder for the pictures";
    Start("Delay=0\nLevel=1\nFieldSize=8\n");
    Window->resize(640, 480);
    Window->show();
    Window->UserMove(4, 3);
    QCoreApplication::processEvents();
    saveShotIfAsked(Window->grab().toImage(), Name("main"));
    int shown = 0;
    for (QMenu* menu : Window->findChildren<QMenu*>()) {
        menu->popup(Window->mapToGlobal(QPoint(20, 40)));
        QCoreApplication::processEvents();
        saveShotIfAsked(menu->grab().toImage(), Name(QStringLiteral("menu-%1").arg(++shown).toLatin1().constData()));
        menu->close();
    }

    TQtMessageBoxes boxes([](int) {}, Window.get());
    const auto shootBox = [this](const char* name) {
        QTimer::singleShot(0, [this, name] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            saveShotIfAsked(box->grab().toImage(), Name(name));
            box->reject();
        });
    };
    shootBox("box-pass");
    boxes.Confirm(gameText(PassInsteadQuestion), 1);
    shootBox("box-resize");
    boxes.Confirm(QString::fromStdString(resizeQuestion()), NoHelpTopic);
    shootBox("box-result");
    boxes.ShowMessage(QString::fromStdString(resultMessage(TGameResult::HumanWon, 3)));
    shootBox("box-must-pass");
    boxes.Inform(gameText(MustPassNotice), 1);
}

INSTANTIATE_TEST_SUITE_P(Languages, TTranslatedWindowTest, ::testing::ValuesIn(Languages), languageName);

class TGermanWindowTest : public TWindowTest {
protected:
    TLanguage Language{QStringLiteral("de_DE")};
};

TEST_F(TGermanWindowTest, MenusStatusHistoryAndStandardButtonsAreGerman)
{
    Start("Delay=0\nLevel=2\nFieldSize=8\n");
    QStringList titles;
    for (const QAction* menu : Window->menuBar()->actions())
        titles << menu->text();
    EXPECT_EQ(titles, QStringList({"&Spiel", "&Optionen", "&Hilfe"}));
    EXPECT_EQ(Window->mnNewGame->text(), "&Neue Partie beginnen");
    EXPECT_EQ(Window->mnPass->text(), "&Passen");
    EXPECT_EQ(Window->mnOptions->text(), "&Einstellungen");
    EXPECT_EQ(Status(0), "Sie sind am Zug.");
    EXPECT_EQ(Status(3), "Stufe: 2");

    Window->UserMove(4, 3);
    const std::vector<std::string> history = History();
    ASSERT_GE(history.size(), 4u);
    const std::vector<std::string> start(history.begin(), history.begin() + 4);
    EXPECT_EQ(start, (std::vector<std::string>{"Velmo Reversi. Neue Partie.", "Spielfeld: 8x8", "Mensch beginnt",
                                               "Stufe: 2"}));

    TQtMessageBoxes boxes([](int) {});
    QString yes;
    QTimer::singleShot(0, [&yes] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        yes = box->button(QMessageBox::Yes)->text();
        box->button(QMessageBox::No)->click();
    });
    boxes.Confirm(gameText(BreakGameQuestion), NoHelpTopic);
    EXPECT_EQ(yes, "&Ja");
}

}  // namespace
