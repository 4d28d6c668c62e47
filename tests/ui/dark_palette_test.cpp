// Every window and dialog under a dark palette set on the application: no
// text stays dark on the dark panels, and the score panel's texts, black by
// design, turn to the palette's text colour and back to black with a light
// palette again. With REVERSI_SHOTS set the pictures are saved to look at.

#include "window_fixture.h"

#include "help_topics.h"
#include "saved_shot.h"
#include "ui/about_box.h"
#include "ui/help_window.h"
#include "ui/message_boxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <filesystem>

namespace {

const QColor DarkWindow(0x30, 0x30, 0x30);
const QColor LightText(0xE8, 0xE8, 0xE8);

QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, DarkWindow);
    p.setColor(QPalette::WindowText, LightText);
    p.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    p.setColor(QPalette::AlternateBase, QColor(0x38, 0x38, 0x38));
    p.setColor(QPalette::Text, LightText);
    p.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
    p.setColor(QPalette::ButtonText, LightText);
    p.setColor(QPalette::ToolTipBase, QColor(0x20, 0x20, 0x20));
    p.setColor(QPalette::ToolTipText, LightText);
    p.setColor(QPalette::Highlight, QColor(0x3A, 0x6E, 0xA5));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Light, QColor(0x58, 0x58, 0x58));
    p.setColor(QPalette::Midlight, QColor(0x48, 0x48, 0x48));
    p.setColor(QPalette::Mid, QColor(0x28, 0x28, 0x28));
    p.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x18));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    return p;
}

// The texts a window shows on its own background, by the widgets that show
// them: labels with text, check boxes and radio buttons.
QList<QWidget*> textWidgets(QWidget* window)
{
    QList<QWidget*> found;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        auto* label = qobject_cast<QLabel*>(w);
        if ((label && !label->text().isEmpty()) || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
            found << w;
    }
    return found;
}

// The pixels of a label's text area that are dark: text drawn in black on
// the dark panel, unreadable. (The frame around it may be dark by design.)
int darkPixels(QLabel* label)
{
    const QImage picture = label->grab(label->contentsRect()).toImage();
    int dark = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (QColor(picture.pixel(x, y)).lightness() < 0x20)
                ++dark;
    return dark;
}

// Texts of a window that would be dark on its dark panel, by object name
// and text: labels by their pixels, check boxes and radio buttons by the
// colour their caption is drawn in.
QStringList darkTexts(QWidget* window)
{
    QStringList dark;
    for (QWidget* w : textWidgets(window)) {
        auto* label = qobject_cast<QLabel*>(w);
        const bool unreadable =
            label ? darkPixels(label) > 0 : w->palette().color(QPalette::WindowText).lightness() < 0x80;
        if (unreadable)
            dark << w->objectName() + " " + (label ? label->text() : QString());
    }
    return dark;
}

class TDarkPaletteTest : public TWindowTest {
protected:
    void SetUp() override { m_light = QApplication::palette(); }
    void TearDown() override
    {
        Window.reset();
        QApplication::setPalette(m_light);
    }
    void StartShown()
    {
        Start("Delay=0\nLevel=1\nFieldSize=8\n");
        Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    }
    std::vector<QLabel*> ScoreTexts() const
    {
        return {Window->Label1,     Window->lblPlayer1,     Window->lblColon,
                Window->lblPlayer2, Window->lblPlayer1Name, Window->lblPlayer2Name};
    }

    QPalette m_light;
};

TEST_F(TDarkPaletteTest, TheScorePanelsTextsFollowWhetherThePaletteIsDark)
{
    // Started light, the texts are black as designed.
    StartShown();
    for (QLabel* label : ScoreTexts())
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::black)) << label->text().toStdString();

    // A dark palette set on the running application: the palette's text colour.
    QApplication::setPalette(darkPalette());
    QCoreApplication::processEvents();
    for (QLabel* label : ScoreTexts())
        EXPECT_EQ(label->palette().color(QPalette::WindowText), LightText) << label->text().toStdString();
    EXPECT_EQ(darkTexts(Window.get()).join(", ").toStdString(), "");

    // Light again: black again.
    QApplication::setPalette(m_light);
    QCoreApplication::processEvents();
    for (QLabel* label : ScoreTexts())
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::black)) << label->text().toStdString();

    // A dark palette on the window alone counts too, and so does one the
    // application has before the window is made.
    Window->setPalette(darkPalette());
    EXPECT_EQ(Window->Label1->palette().color(QPalette::WindowText), LightText);
    Window.reset();
    QApplication::setPalette(darkPalette());
    StartShown();
    EXPECT_EQ(Window->lblPlayer1->palette().color(QPalette::WindowText), LightText);
}

// The main window in play, each page of the Preferences dialog, the About
// box, a message box and the help window, all under the dark palette.
TEST_F(TDarkPaletteTest, EveryWindowAndDialogShowsItsTextsLight)
{
    QApplication::setPalette(darkPalette());
    std::filesystem::copy_file(REVERSI_HELP_FILE, Folder.File("Reversi.hlp"));
    MoreIni = "[View]\nCellMarks=1\n";
    StartShown();
    Window->UserMove(4, 3);
    Window->resize(640, 480);
    QCoreApplication::processEvents();
    EXPECT_EQ(darkTexts(Window.get()).join(", ").toStdString(), "");
    saveShotIfAsked(Window->grab().toImage(), QStringLiteral("dark-main-window.png"));

    Window->mnOptions->trigger();
    ASSERT_TRUE(Preferences);
    auto* pages = Preferences->findChild<QTabWidget*>();
    ASSERT_NE(pages, nullptr);
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        QCoreApplication::processEvents();
        EXPECT_EQ(darkTexts(Preferences).join(", ").toStdString(), "") << page;
        saveShotIfAsked(Preferences->grab().toImage(), QStringLiteral("dark-preferences-%1.png").arg(page + 1));
    }
    Preferences->hide();

    auto* about = new TfrmAbout(Window.get());  // deletes itself on close
    about->show();
    EXPECT_EQ(darkTexts(about).join(", ").toStdString(), "");
    saveShotIfAsked(about->grab().toImage(), QStringLiteral("dark-about.png"));
    about->close();

    // A real box of the game, looked at while it is open.
    TQtMessageBoxes boxes([](int) {}, Window.get());
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(darkTexts(box).join(", ").toStdString(), "");
        saveShotIfAsked(box->grab().toImage(), QStringLiteral("dark-message-box.png"));
        box->button(QMessageBox::No)->click();
    });
    boxes.Confirm(QStringLiteral("Game is not over yet. Break this game?"), NoHelpTopic);

    // The help's links: Qt's default blue is too dark on the dark page.
    Window->OpenHelp(ContentsHelpTopic);
    ASSERT_NE(Window->HelpWindow(), nullptr);
    QCoreApplication::processEvents();
    auto* page = Window->HelpWindow()->findChild<QTextBrowser*>();
    ASSERT_NE(page, nullptr);
    QTextCursor link = page->document()->find(QStringLiteral("The rules of Reversi"));
    ASSERT_FALSE(link.isNull());
    EXPECT_TRUE(link.charFormat().isAnchor());
    EXPECT_GE(link.charFormat().foreground().color().lightness(), 150);
    saveShotIfAsked(Window->HelpWindow()->grab().toImage(), QStringLiteral("dark-help.png"));
}

}  // namespace
