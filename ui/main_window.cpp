// Creating the main window: its objects, actions, status bar and panels,
// and the start of the first game.

#include "ui/main_window.h"

#include "app_paths.h"
#include "game_limits.h"
#include "media_player.h"
#include "options.h"
#include "play/game_result.h"
#include "play/game_texts.h"
#include "random.h"
#include "reversi.h"
#include "ui/event_widgets.h"
#include "ui/fonts.h"
#include "ui/help_window.h"
#include "ui/message_boxes.h"
#include "ui/options_dialog.h"
#include "ui/random_relay.h"
#include "ui/splitter.h"
#include "ui/translations.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

// The search lets pending events through at most this often.
constexpr qint64 MessageIntervalMs = 5;

// The status bar's panels: comment, board size, score, level.
struct TStatusPanel {
    int Width;
    Qt::Alignment Alignment;
};
constexpr TStatusPanel StatusPanels[] = {
    {200, Qt::AlignLeft}, {50, Qt::AlignHCenter}, {50, Qt::AlignHCenter}, {100, Qt::AlignLeft}};

// The widest texts of each panel: the comments at their longest, every
// board size, the widest score of the largest board and every level.
std::array<std::vector<std::string>, 4> statusPanelTexts()
{
    std::array<std::vector<std::string>, 4> texts;
    texts[0] = {translatedText("Game", WelcomeText),
                translatedText("Game", YourMoveText),
                translatedText("Game", ComputerThinkingText) + " 100%",
                delayText(MaxDelay / 1000.0, QLocale::system().decimalPoint().toStdString()),
                illegalMoveText(MaxFieldSize, MaxFieldSize),
                translatedText("Game", GameIsOverText),
                translatedText("Game", HintSearchText),
                translatedText("Game", NoHintText),
                hintText(MaxFieldSize, MaxFieldSize)};
    for (int side = MinFieldSize; side <= MaxFieldSize; ++side)
        texts[1].push_back(TOptions::FieldSizeText(side));
    const int half = MaxFieldSize * MaxFieldSize / 2;
    texts[2].push_back(scoreText(half, half));
    for (int level = MinLevel; level <= MaxLevel; ++level)
        texts[3].push_back(levelStatusText(TOptions::LevelText(level)));
    return texts;
}

}  // namespace

TfrmMain::TfrmMain(const TMainWindowSetup& setup)
{
    // The game flow's and the settings' texts follow the installed catalogues.
    installGameTextTranslator();
    createActions();
    createViewActions();
    createMenus();
    createToolBar();
    createPopupMenus();
    createStatusBar();
    createPanels();
    nameControls();
    describeControls();
    FormCreate(setup);
}

TfrmMain::~TfrmMain()
{
    // The Preferences dialog is a child of the window, but its handlers and
    // its destructor reach into the window: it goes first, while the window
    // is still whole.
    delete m_optionsDialog;
}

void TfrmMain::createActions()
{
    mnNewGame = newCommand(tr("&Start a New Game"), Qt::Key_F4, tr("Start a new game"));
    connect(mnNewGame, &QAction::triggered, this, &TfrmMain::NewGame);
    mnFirstMove = newCommand(tr("&Let the Computer Move First"), Qt::Key_F5, tr("Let the computer move first"));
    connect(mnFirstMove, &QAction::triggered, this, &TfrmMain::mnFirstMoveClick);
    mnPass = newCommand(tr("&Pass on the Move"), Qt::Key_F6, tr("Pass on the move"));
    connect(mnPass, &QAction::triggered, this, &TfrmMain::mnPassClick);
    // The board's pop-up item shows the same key; the shortcut itself belongs to mnPass.
    mnpPass = newCommand(tr("&Pass On the Move\tF6"));
    connect(mnpPass, &QAction::triggered, this, &TfrmMain::mnPassClick);
    // Both take-back commands wait for something to take back or replay.
    mnUndo = newCommand(tr("&Undo Move"), Qt::CTRL | Qt::Key_Z, tr("Take back your last move"));
    connect(mnUndo, &QAction::triggered, this, &TfrmMain::mnUndoClick);
    mnRedo = newCommand(tr("&Redo Move"), {}, tr("Play the taken-back move again"));
    mnRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(mnRedo, &QAction::triggered, this, &TfrmMain::mnRedoClick);
    mnUndo->setEnabled(false);
    mnRedo->setEnabled(false);
    mnHint = newCommand(tr("&Hint"), Qt::Key_H, tr("Show a good move"));
    connect(mnHint, &QAction::triggered, this, &TfrmMain::mnHintClick);

    mnLevelUp =
        newCommand(tr("&Increase Complexity Level"), Qt::CTRL | Qt::Key_PageUp, tr("Increase complexity level"));
    connect(mnLevelUp, &QAction::triggered, this, &TfrmMain::IncreaseLevel);
    mnLevelDown =
        newCommand(tr("&Decrease Complexity Level"), Qt::CTRL | Qt::Key_PageDown, tr("Decrease complexity level"));
    connect(mnLevelDown, &QAction::triggered, this, &TfrmMain::DecreaseLevel);

    mnFieldSizeClassic = newCommand(tr("Set &Classical Game Field Size (8x8)"));
    connect(mnFieldSizeClassic, &QAction::triggered, this, &TfrmMain::mnFieldSizeClassicClick);
    mnFieldSizeUp = newCommand(tr("&Increase Game Field Size"));
    connect(mnFieldSizeUp, &QAction::triggered, this, &TfrmMain::mnFieldSizeUpClick);
    mnFieldSizeDown = newCommand(tr("&Decrease Game Field Size"));
    connect(mnFieldSizeDown, &QAction::triggered, this, &TfrmMain::mnFieldSizeDownClick);

    mnMoveHint = newCommand(tr("Show Possible &Moves"), Qt::Key_F7, tr("Show possible moves"));
    mnMoveHint->setCheckable(true);
    connect(mnMoveHint, &QAction::triggered, this, &TfrmMain::ChangeMoveHint);
    mnSound = newCommand(tr("&Sound"), Qt::Key_F8);
    mnSound->setCheckable(true);
    connect(mnSound, &QAction::triggered, this, &TfrmMain::ChangeSound);

    mnpCopyHistory = newCommand(tr("Copy History to Clipboard"));
    connect(mnpCopyHistory, &QAction::triggered, this, &TfrmMain::mnpCopyHistoryClick);
    mnpSaveHistory = newCommand(tr("Save History to File"));
    connect(mnpSaveHistory, &QAction::triggered, this, &TfrmMain::mnpSaveHistoryClick);

    // Game records; pasting and opening wait for the computer's turn to end.
    mnpCopyMoves = newCommand(tr("Copy &Moves"), {}, tr("Copy the moves of this game"));
    connect(mnpCopyMoves, &QAction::triggered, this, &TfrmMain::mnpCopyMovesClick);
    mnPasteMoves =
        newCommand(tr("&Paste Moves"), QKeySequence(Qt::CTRL | Qt::Key_V), tr("Play the moves on the clipboard"));
    connect(mnPasteMoves, &QAction::triggered, this, &TfrmMain::mnPasteMovesClick);
    mnSaveGame = newCommand(tr("Save &Game..."), {}, tr("Save this game to a file"));
    connect(mnSaveGame, &QAction::triggered, this, &TfrmMain::mnSaveGameClick);
    mnOpenGame = newCommand(tr("&Open Game..."), {}, tr("Open a saved game"));
    connect(mnOpenGame, &QAction::triggered, this, &TfrmMain::mnOpenGameClick);
    for (TSaveDialog* dialog : {&GameSaveDialog, &GameOpenDialog}) {
        dialog->DefaultExt = QStringLiteral("rev");
        dialog->Filters = {tr("Velmo Reversi games (*.rev)"),
                           QCoreApplication::translate("TSaveDialog", "All files (*)")};
    }
    GameOpenDialog.Open = true;
}

void TfrmMain::createStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setToolTip(tr("Status bar: Comment; Game field size; Score; Level"));
    for (std::size_t i = 0; i < m_statusPanels.size(); ++i) {
        auto* panel = new QLabel(bar);
        panel->setFixedWidth(StatusPanels[i].Width);
        panel->setAlignment(StatusPanels[i].Alignment | Qt::AlignVCenter);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        bar->addWidget(panel);
        m_statusPanels[i] = panel;
    }
    m_statusPanels[0]->setText(gameText(WelcomeText));
}

void TfrmMain::fitStatusPanels()
{
    // Each panel keeps its given width where all its texts fit and is
    // widened to its widest text where they do not, in the window's font.
    const auto texts = statusPanelTexts();
    for (std::size_t i = 0; i < m_statusPanels.size(); ++i) {
        QLabel* panel = m_statusPanels[i];
        const QString shown = panel->text();
        int width = StatusPanels[i].Width;
        for (const std::string& text : texts[i]) {
            panel->setText(QString::fromStdString(text));
            width = std::max(width, panel->sizeHint().width());
        }
        panel->setText(shown);
        panel->setFixedWidth(width);
    }
}

void TfrmMain::FormCreate(const TMainWindowSetup& setup)
{
    // 1. The objects of the whole run: generator, engine, settings, player, boxes.
    if (setup.Random) {
        m_random = setup.Random;
    } else {
        m_ownRandom = std::make_unique<TRandom>();  // seeded from the clock
        m_random = m_ownRandom.get();
    }
    if (setup.HintRandom) {
        m_hintRandom = setup.HintRandom;
    } else {
        m_ownHintRandom = std::make_unique<TRandom>();
        m_hintRandom = m_ownHintRandom.get();
    }
    m_engineRandom = std::make_unique<TRandomRelay>(*m_random);
    m_reversi = std::make_unique<TReversi>(*m_engineRandom);
    m_options = std::make_unique<TOptions>(setup.IniFileName.empty() ? defaultIniFileName() : setup.IniFileName);
    m_mediaPlayer = std::make_unique<TMediaPlayer>(
        [this](TMediaPlayer::TTask task) { QMetaObject::invokeMethod(this, std::move(task), Qt::QueuedConnection); });
    if (setup.MessageBoxes) {
        m_messageBoxes = setup.MessageBoxes;
    } else {
        m_ownMessageBoxes = std::make_unique<TQtMessageBoxes>([this](int topic) { OpenHelp(topic); }, this);
        m_messageBoxes = m_ownMessageBoxes.get();
    }
    m_exeFolder = setup.ExeFolder.empty() ? executableFolder() : setup.ExeFolder;
    m_today = setup.Today.isValid() ? setup.Today : QDate::currentDate();
    qApp->installEventFilter(this);  // key preview and the hints switch

    // 2. Caption, frame and font: sizable, no maximize button, "MS Sans
    //    Serif" 15 pixels for the window's own controls (the menus keep the
    //    desktop's font).
    setWindowTitle(ApplicationTitle);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    const QFont menuFont = menuBar()->font();
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 15));
    menuBar()->setFont(menuFont);
    fitStatusPanels();

    // 3. The settings, whose defaults depend on the screen's colour depth.
    const QScreen* screen = QGuiApplication::primaryScreen();
    ColourDepth = setup.ColourDepth > 0 ? setup.ColourDepth : (screen ? screen->depth() : 24);
    m_options->SetObserver(this);
    m_options->SetPlayer(m_mediaPlayer.get());
    m_options->LoadFromIni(ColourDepth);

    // 4. The window follows the settings.
    ApplyOptions();

    // 5. The saved geometry, when it fits the screen.
    RestoreGeometry();

    // 6. Before the first game anything may start it.
    GameOver = false;
    SetFirstMoveAllowed(true);
    SetPassNeeded(false);
    CursorShown = false;

    // 7. The engine reports to the window; its first size starts the first game.
    m_reversi->OnSizeChanged = [this] { NewGame(); };
    m_reversi->OnProcessMessages = [this] { processPendingMessages(); };
    m_reversi->OnProgress = [this](const std::string& text) {
        // The engine words its progress in English; the window in its language.
        SetStatusText(progressText(text));
        statusBar()->repaint();
    };
    m_reversi->StopFlag = &StopRequested;
    //    A side below the smallest board asks for the smallest one, as the
    //    engine would raise it anyway; so the setting -2, the engine's "no
    //    board yet" side, still builds a board and starts the game. The
    //    setting itself stays as read.
    m_reversi->SetSize(std::max(m_options->FieldSize, MinFieldSize));
    CheckTurnState();

    // 8. The Christmas greeting.
    ShowGreeting();

    // 9. Once the window is up: the game file asked for, or the game kept
    //    from the last run.
    const QString loadFileName = QString::fromStdString(setup.LoadFileName);
    QMetaObject::invokeMethod(
        this,
        [this, loadFileName] {
            if (loadFileName.isEmpty())
                OfferResume();
            else
                OpenGameFile(loadFileName);
        },
        Qt::QueuedConnection);
}

void TfrmMain::RestoreGeometry()
{
    const TOptions& o = *m_options;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize desktop = screen ? screen->geometry().size() : QSize(0, 0);
    // The window is never smaller than its parts allow, so the check takes
    // the size it will really have; and it sums in 64 bits, since the saved
    // values may be anything up to the largest 32-bit number.
    layOutPanels();
    const QSize size = QSize(o.Width, o.Height).expandedTo(minimumSizeHint());
    const bool fits = o.Left > 0 && o.Top > 0 && o.Height > 0 && o.Width > 0 &&
                      qint64(o.Left) + size.width() < desktop.width() &&
                      qint64(o.Top) + size.height() < desktop.height();
    if (!fits) {
        // The design size, centred on the desktop.
        if (screen)
            move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
        return;
    }
    move(o.Left, o.Top);
    resize(o.Width, o.Height);
    // The panels inside the restored window: neither takes more than a drag
    // of its bar could give it, so the board keeps its minimum width, the
    // history some height, and the window the size it was saved with. The
    // column's width sets the board's, and with it the square window's
    // height, which the score panel then has to fit in.
    layOutPanels();
    if (o.RightWidth > 0)
        Splitter1->SetPanelSize(std::min(o.RightWidth, Splitter1->LargestPanelSize()));
    SquareGameField();
    layOutPanels();
    if (o.ScoreHeight > 0 && !panHistory->isHidden())  // alone, the score panel fills the column
        Splitter2->SetPanelSize(std::min(o.ScoreHeight, Splitter2->LargestPanelSize()));
}

void TfrmMain::processPendingMessages()
{
    if (m_messageTimer.isValid() && m_messageTimer.elapsed() < MessageIntervalMs)
        return;
    QCoreApplication::processEvents();
    m_messageTimer.start();
}

void TfrmMain::MoveHintChanged(bool Value)
{
    mnMoveHint->setChecked(Value);
    RepaintGameField();
}

void TfrmMain::SoundChanged(bool Value)
{
    mnSound->setChecked(Value);
    mnSound->setToolTip(settingsText(soundHintText(Value)));
}
