// The main window's commands as the user finds them: the main menu, the
// toolbar and the three pop-up menus. Each command is one QAction shared by
// its menu item, toolbar button and pop-up item, so enabling and check marks
// stay in step by construction.

#include "ui/main_window.h"

#include "tool_images.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>

namespace {

// A picture of ImageList1 at 16 pixels, with versions for screens that
// scale by 1.25, 1.5, 2 and 3, each painted at its own size.
QIcon toolIcon(int index)
{
    QIcon icon;
    // QIcon picks from these by the size asked for and shrinks a picture but does not enlarge one.
    // A scale between the steps, such as 1.75 with 28 pixels, is served by shrinking the 32 pixel
    // picture, and beyond 48 pixels the icon stays at 48.
    for (int px : {16, 20, 24, 32, 48})
        icon.addPixmap(QPixmap::fromImage(paintToolImage(index, px)));
    return icon;
}

}  // namespace

// The window becomes the action's parent, so it deletes the action. Menus and toolbars only refer
// to it, which is what lets one action sit in several of them.
QAction* TfrmMain::newCommand(const QString& text, const QKeySequence& shortcut, const QString& hint)
{
    auto* action = new QAction(text, this);
    action->setShortcut(shortcut);
    // An empty hint falls back to the menu text without its access key marks, so "St&atus Bar"
    // gives "Status Bar".
    action->setToolTip(hint.isEmpty() ? QString(text).remove(QLatin1Char('&')) : hint);
    // Adding the action to the window itself keeps its shortcut working when no visible menu or
    // button carries it, as with the toolbar hidden.
    addAction(action);
    return action;
}

QAction* TfrmMain::newCheckCommand(const QString& text)
{
    QAction* action = newCommand(text);
    // No check mark is set here. ApplyOptions and UpdatePanels set the marks from the settings
    // later, during FormCreate.
    action->setCheckable(true);
    return action;
}

// Runs after createActions, because the picture table below also takes actions made there, such as
// mnNewGame, and before the menus and the toolbar, which take the actions from both.
void TfrmMain::createViewActions()
{
    // The commands of the window itself; those of the game flow come from createActions.
    mnExit = newCommand(tr("&Exit"), {}, tr("Exit"));
    mnExit->setShortcut(Qt::ALT | Qt::Key_F4);
    // Going through close() sends the window an ordinary close event, the same way out as the
    // window's own close button.
    connect(mnExit, &QAction::triggered, this, &QWidget::close);

    mnToolbar = newCheckCommand(tr("&Toolbar"));
    // The handler hangs on triggered, which only the user's choice emits here. It flips the
    // setting, and UpdatePanels then calls setChecked, which emits toggled but not triggered, so
    // the handler does not run again.
    connect(mnToolbar, &QAction::triggered, this, &TfrmMain::mnToolbarClick);
    mnStatusbar = newCheckCommand(tr("St&atus Bar"));
    connect(mnStatusbar, &QAction::triggered, this, &TfrmMain::mnStatusbarClick);
    mnScore = newCheckCommand(tr("S&core Panel"));
    mnHistory = newCheckCommand(tr("&History Panel"));
    mnCellMarks = newCheckCommand(tr("C&ell Marks"));
    connect(mnCellMarks, &QAction::triggered, this, &TfrmMain::mnCellMarksClick);
    mnShowLastMove = newCheckCommand(tr("Mark the Computer's &Last Move"));
    connect(mnShowLastMove, &QAction::triggered, this, &TfrmMain::mnShowLastMoveClick);
    mnAnimateMoves = newCheckCommand(tr("Animate &Flipping Pieces"));
    connect(mnAnimateMoves, &QAction::triggered, this, &TfrmMain::mnAnimateMovesClick);
    mnShowMoveValues = newCheckCommand(tr("Show Move &Values"));
    mnShowMoveValues->setShortcut(Qt::Key_V);
    connect(mnShowMoveValues, &QAction::triggered, this, &TfrmMain::mnShowMoveValuesClick);

    mnOptions = newCommand(tr("&Preferences"), {}, tr("Preferences"));
    mnOptions->setShortcut(Qt::Key_F9);

    mnHContents = newCommand(tr("&Contents"), {}, tr("Help contents"));
    mnHRules = newCommand(tr("&Rules"));
    mnHAdvice = newCommand(tr("&Advice"));
    // Each lambda holds its own copy of the pointer, so ShowHelpTopic receives the action that was
    // chosen. A capture by reference would outlive the loop variable.
    for (QAction* help : {mnHContents, mnHRules, mnHAdvice})
        connect(help, &QAction::triggered, this, [this, help] { ShowHelpTopic(help); });
    mnAbout = newCommand(tr("A&bout"), {}, tr("About"));
    connect(mnAbout, &QAction::triggered, this, &TfrmMain::mnAboutClick);

    // The pop-up menus' panel items, checked like mnScore and mnHistory.
    mnpScore1 = newCheckCommand(tr("Score Panel"));
    mnpHistory1 = newCheckCommand(tr("History Panel"));
    mnpScore2 = newCheckCommand(tr("Score Panel"));
    mnpHistory2 = newCheckCommand(tr("History Panel"));
    mnpScore3 = newCheckCommand(tr("&Score Panel"));
    mnpHistory3 = newCheckCommand(tr("&History Panel"));
    // Four actions share one handler, since each has a check mark of its own. Choosing mnpScore1
    // marks only that one; the handler flips ScorePanel and UpdatePanels brings all four into
    // line.
    for (QAction* score : {mnScore, mnpScore1, mnpScore2, mnpScore3})
        connect(score, &QAction::triggered, this, &TfrmMain::mnScoreClick);
    for (QAction* history : {mnHistory, mnpHistory1, mnpHistory2, mnpHistory3})
        connect(history, &QAction::triggered, this, &TfrmMain::mnHistoryClick);

    // Pictures of ImageList1.
    const std::pair<QAction*, int> pictures[] = {
        {mnExit, tiExit},           {mnNewGame, tiNewGame},     {mnFirstMove, tiFirstMove}, {mnPass, tiPass},
        {mnpPass, tiPass},          {mnUndo, tiUndo},           {mnRedo, tiRedo},           {mnHint, tiHint},
        {mnLevelUp, tiLevelUp},     {mnLevelDown, tiLevelDown}, {mnMoveHint, tiMoveHint},   {mnSound, tiSound},
        {mnOptions, tiPreferences}, {mnHContents, tiHelp},      {mnHRules, tiHelp},         {mnHAdvice, tiHelp},
        {mnAbout, tiAbout}};
    // The table copied the pointers when it was built, so an action created after it would not get
    // its picture.
    for (const auto& [action, image] : pictures)
        action->setIcon(toolIcon(image));
}

void TfrmMain::createMenus()
{
    QMenuBar* bar = menuBar();

    QMenu* game = bar->addMenu(tr("&Game"));
    game->addAction(mnNewGame);
    game->addAction(mnFirstMove);
    game->addAction(mnPass);
    game->addAction(mnUndo);
    game->addAction(mnRedo);
    game->addAction(mnHint);
    game->addSeparator();
    game->addAction(mnPasteMoves);
    game->addAction(mnSaveGame);
    game->addAction(mnOpenGame);
    game->addSeparator();
    game->addAction(mnExit);

    QMenu* options = bar->addMenu(tr("&Options"));
    options->addAction(mnToolbar);
    options->addAction(mnStatusbar);
    options->addAction(mnScore);
    options->addAction(mnHistory);
    options->addAction(mnCellMarks);
    options->addAction(mnLevelUp);
    options->addAction(mnLevelDown);
    // This submenu is created here and not with the actions, so nameControls, which names it too,
    // has to run after createMenus.
    mnFieldSize = options->addMenu(tr("Game Field Si&ze"));
    mnFieldSize->addAction(mnFieldSizeClassic);
    mnFieldSize->addAction(mnFieldSizeUp);
    mnFieldSize->addAction(mnFieldSizeDown);
    options->addAction(mnMoveHint);
    options->addAction(mnShowLastMove);
    options->addAction(mnAnimateMoves);
    options->addAction(mnShowMoveValues);
    options->addAction(mnSound);
    options->addSeparator();
    options->addAction(mnOptions);

    QMenu* help = bar->addMenu(tr("&Help"));
    help->addAction(mnHContents);
    help->addAction(mnHRules);
    help->addAction(mnHAdvice);
    help->addSeparator();
    help->addAction(mnAbout);
}

void TfrmMain::createToolBar()
{
    ToolBar1 = addToolBar(tr("Toolbar"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setIconSize(QSize(16, 16));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Without this a right click on the toolbar would pass to the main window, which offers its
    // own menu for showing and hiding toolbars.
    ToolBar1->setContextMenuPolicy(Qt::PreventContextMenu);
    // Qt's own switch would hide the toolbar without touching the ToolBar setting, and mnToolbar's
    // check mark would then be wrong. Showing and hiding goes through mnToolbarClick and
    // UpdatePanels instead.
    ToolBar1->toggleViewAction()->setVisible(false);

    // Buttons left to right; a null entry is a separator.
    QAction* const buttons[] = {mnExit,  nullptr,   mnNewGame, mnFirstMove, mnPass,      mnUndo,
                                mnRedo,  mnHint,    nullptr,   mnLevelUp,   mnLevelDown, mnMoveHint,
                                mnSound, mnOptions, nullptr,   mnHContents, mnAbout};
    for (QAction* action : buttons) {
        if (!action) {
            ToolBar1->addSeparator();
            continue;
        }
        ToolBar1->addAction(action);
        // The toolbar makes the button itself when the action is added, so it can be looked up
        // only afterwards. A width of 24 leaves 4 pixels on either side of the 16 pixel icon.
        if (auto* button = qobject_cast<QToolButton*>(ToolBar1->widgetForAction(action)))
            button->setFixedWidth(24);
    }
}

// Has to run before createPanels, which hands these menus to popupOn; the pointers are copied
// there, so a menu made later would not be the one that opens.
void TfrmMain::createPopupMenus()
{
    FieldPopupMenu = new QMenu(this);
    FieldPopupMenu->addAction(mnpPass);
    FieldPopupMenu->addAction(mnUndo);
    FieldPopupMenu->addAction(mnRedo);
    FieldPopupMenu->addAction(mnShowMoveValues);
    FieldPopupMenu->addSeparator();
    FieldPopupMenu->addAction(mnpScore3);
    FieldPopupMenu->addAction(mnpHistory3);

    ScorePopupMenu = new QMenu(this);
    ScorePopupMenu->addAction(mnpScore1);
    ScorePopupMenu->addAction(mnpHistory1);

    HistoryPopupMenu = new QMenu(this);
    HistoryPopupMenu->addAction(mnpCopyHistory);
    HistoryPopupMenu->addAction(mnpSaveHistory);
    HistoryPopupMenu->addAction(mnpCopyMoves);
    HistoryPopupMenu->addSeparator();
    HistoryPopupMenu->addAction(mnpScore2);
    HistoryPopupMenu->addAction(mnpHistory2);
}
