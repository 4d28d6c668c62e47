#pragma once
// TfrmMain: the main window and the game it runs.
//
// The window owns the one engine, the one settings object and the one media
// player, and it is the game's controller: a new game, the user's move, the
// computer's turn, passes, the end of a game, the history and the status line
// and the level and board-size commands are its methods. The class is
// declared here once; the bodies live in the file of their concern:
//   play/game_controller.cpp  new games, moves, the computer's turn, passes
//   play/hint_command.cpp     the hint: a search for the user between turns
//   play/game_end.cpp         the end of a game and its result
//   play/undo_redo.cpp        Undo and Redo: taking back and replaying user turns
//   play/game_records.cpp     move lists, game files and the game kept over a restart
//   play/move_history.cpp     the history, the counts and the status line
//   play/size_commands.cpp    the level and board-size commands
//   ui/main_window.cpp        creating the window, its actions and status bar
//   ui/main_menus.cpp         menus, toolbar and pop-up menus
//   ui/main_panels.cpp        the panels, their toggles and the square board
//   ui/main_keys.cpp          the board keys and the hints switch
//   ui/main_help.cpp          help, About boxes and the greeting
//   ui/main_close.cpp         the exit question and the save of the settings
//   ui/main_names.cpp         the object names of the commands and controls
//   ui/board_view.cpp         the board: layout, paint, clicks, turning pieces
//   ui/score_panel.cpp        the score panel: its controls, the chart, the face
//   ui/options_command.cpp    the Preferences command (the dialog is ui/options_dialog.h)
//
// Everything runs on the user-interface thread, but not in one piece: the
// computer's search, its thinking-time wait and every modal box let pending
// events through, so commands arrive in the middle of a computer turn. The
// flags decide what they may do. While Thinking is set a move request only
// shows a message and the first-move and pass commands do nothing; a
// confirmed new game, size change or exit sets StopRequested, which makes
// the search and the wait return at once so the interrupted turn ends without
// playing; Undo stops the turn the same way before it takes back the move
// that started it. Nothing a running turn uses is destroyed under it: the
// engine, the settings and the window live until the event loop has ended.
// The legal combinations of the flags, and what each command does in each
// of them, are the turn table of ARCHITECTURE.md; Debug builds check it.

#include "field_layout.h"
#include "move_value_marks.h"
#include "options_observer.h"
#include "piece_images.h"
#include "piece_values.h"
#include "play/game_record.h"
#include "play/history_lines.h"
#include "play/take_back.h"
#include "ui/flip_animation.h"
#include "ui/save_dialog.h"

#include <QDate>
#include <QElapsedTimer>
#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <string>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPainter;
class QPushButton;
class QToolButton;
class QPlainTextEdit;
class QToolBar;
class THelpWindow;
class TBoardBox;
class TSplitter;
class TMediaPlayer;
class TMessageBoxes;
class TOptions;
class TPaintBox;
class TPanel;
class TRandom;
class TRandomRelay;
class TReversi;
class TfrmOptions;

// What the window is made with; every empty field takes the program's own.
struct TMainWindowSetup {
    std::string IniFileName;                // empty: the game's INI file
    int ColourDepth = 0;                    // 0: the screen's bits per pixel
    TMessageBoxes* MessageBoxes = nullptr;  // null: the real boxes
    TRandom* Random = nullptr;              // null: a generator seeded from the clock
    TRandom* HintRandom = nullptr;          // the hint's tie-breaks; null: a generator seeded from the clock
    std::string ExeFolder;                  // empty: the executable's folder, for the sounds and help
    QDate Today;                            // invalid: the local date, for the greeting
    std::string LoadFileName;               // a game file to open at start-up; empty: offer the kept game
};

class TfrmMain : public QMainWindow, private TOptionsObserver {
    Q_OBJECT

public:
    explicit TfrmMain(const TMainWindowSetup& setup = {});
    ~TfrmMain() override;

    TfrmMain(const TfrmMain&) = delete;
    TfrmMain& operator=(const TfrmMain&) = delete;

    // Game flow, also called by the board view, the keys and the Preferences dialog
    void NewGame();
    void UserMove(int Column, int Row);
    void ChangeFieldSize(int NewSide);
    void ShowStatus();

    // The window follows the settings, also called by the Preferences dialog
    void ApplyOptions();
    void UpdatePanels();
    void SquareGameField();
    void RepaintGameField();  // ui/board_view.cpp
    void RepaintScore();      // ui/score_panel.cpp

    // Help and About
    void ShowHelpTopic(QObject* Sender);  // by the help items and the toolbar button
    void OpenHelp(int Context);           // the help file at one topic
    void mnAboutClick();
    THelpWindow* HelpWindow() const { return m_helpWindow.get(); }

    // The Preferences dialog (ui/options_command.cpp), which registers itself
    void mnOptionsClick();
    TfrmOptions* OptionsDialog() const { return m_optionsDialog; }
    void SetOptionsDialog(TfrmOptions* Dialog) { m_optionsDialog = Dialog; }

    // The objects the window owns
    TReversi& Reversi() { return *m_reversi; }
    TOptions& Options() { return *m_options; }
    TMediaPlayer& MediaPlayer() { return *m_mediaPlayer; }
    TMessageBoxes& MessageBoxes() { return *m_messageBoxes; }

    // What the window was made with: the screen's bits per pixel and the
    // folder of the sounds and the help file
    int GetColourDepth() const { return ColourDepth; }
    const std::string& ExeFolder() const { return m_exeFolder; }

    // Game state, read by the views and the tests
    bool IsThinking() const { return Thinking; }
    bool IsGameOver() const { return GameOver; }
    bool IsStopRequested() const { return StopRequested; }
    bool IsFirstMoveAllowed() const { return FirstMoveAllowed; }
    bool IsPassNeeded() const { return PassNeeded; }
    bool HasComputerMovedFirst() const { return ComputerMovedFirst; }
    bool AreHintsVisible() const { return HintsVisible; }
    bool IsHintSearching() const { return HintSearching; }
    int GetHintColumn() const { return HintColumn; }  // the marked cell; 0 when there is none
    int GetHintRow() const { return HintRow; }
    bool IsAnalysing() const { return Analysing; }
    // The move values the board shows now: none while ShowMoveValues is off
    // or the user is not to move.
    std::vector<TCellValue> ShownMoveValues() const;
    int GetCursorColumn() const { return CursorColumn; }
    int GetCursorRow() const { return CursorRow; }
    int GetLastMoveColumn() const { return LastMoveColumn; }
    int GetLastMoveRow() const { return LastMoveRow; }
    int GetScoreScale() const { return ScoreScale; }
    int GetMovePairNumber() const { return m_historyCounters.MovePairNumber; }
    const std::vector<std::string>& HistoryLines() const { return m_history.Lines(); }
    QString StatusText(int panel) const;
    TFlipAnimation& FlipAnimation() { return m_flipAnimation; }

    // Commands: one action serves a menu item, its toolbar button and its pop-up item
    QAction* mnNewGame = nullptr;
    QAction* mnFirstMove = nullptr;  // also tbtnFirstMove
    QAction* mnPass = nullptr;       // also tbtnPass
    QAction* mnpPass = nullptr;      // the board's pop-up item
    QAction* mnUndo = nullptr;       // also tbtnUndo and the board's pop-up item
    QAction* mnRedo = nullptr;       // also tbtnRedo and the board's pop-up item
    QAction* mnHint = nullptr;       // also tbtnHint and the board's pop-up item
    QAction* mnPasteMoves = nullptr;
    QAction* mnSaveGame = nullptr;
    QAction* mnOpenGame = nullptr;
    QAction* mnLevelUp = nullptr;    // also tbtnLevelUp
    QAction* mnLevelDown = nullptr;  // also tbtnLevelDown
    QAction* mnFieldSizeClassic = nullptr;
    QAction* mnFieldSizeUp = nullptr;
    QAction* mnFieldSizeDown = nullptr;
    QAction* mnMoveHint = nullptr;  // also tbtnMoveHint
    QAction* mnSound = nullptr;     // also tbtnSound
    QAction* mnExit = nullptr;      // also tbtnExit
    QAction* mnToolbar = nullptr;
    QAction* mnStatusbar = nullptr;
    QAction* mnScore = nullptr;
    QAction* mnHistory = nullptr;
    QAction* mnCellMarks = nullptr;
    QAction* mnShowLastMove = nullptr;
    QAction* mnAnimateMoves = nullptr;
    QAction* mnShowMoveValues = nullptr;  // also the board's pop-up item
    QAction* mnOptions = nullptr;         // also tbtnProperties
    QAction* mnHContents = nullptr;       // also tbtnHelp
    QAction* mnHRules = nullptr;
    QAction* mnHAdvice = nullptr;
    QAction* mnAbout = nullptr;    // also tbtnAbout
    QAction* mnpScore1 = nullptr;  // the score panel's pop-up
    QAction* mnpHistory1 = nullptr;
    QAction* mnpScore2 = nullptr;  // the history panel's pop-up
    QAction* mnpHistory2 = nullptr;
    QAction* mnpScore3 = nullptr;  // the board's pop-up
    QAction* mnpHistory3 = nullptr;
    QMenu* mnFieldSize = nullptr;

    // Controls
    QToolBar* ToolBar1 = nullptr;
    QMenu* FieldPopupMenu = nullptr;
    TSplitter* Splitter1 = nullptr;  // the board against the right column
    QWidget* panRight = nullptr;
    TSplitter* Splitter2 = nullptr;  // the score panel against the history
    QFrame* panHistory = nullptr;
    QFrame* panGameField = nullptr;
    TPaintBox* pbGameField = nullptr;  // the board view paints here
    QFrame* panScore = nullptr;
    QLabel* Label1 = nullptr;      // "Score"
    TPaintBox* pbScore = nullptr;  // the bar chart
    QFrame* panNumbers = nullptr;
    QLabel* lblPlayer1 = nullptr;  // the computer's count
    QLabel* lblColon = nullptr;
    QLabel* lblPlayer2 = nullptr;  // the user's count
    QLabel* lblPlayer1Name = nullptr;
    QLabel* lblPlayer2Name = nullptr;
    QFrame* panButtons = nullptr;
    QPushButton* btnNewGame = nullptr;
    TPaintBox* pbLeftSmile = nullptr;     // the face
    QToolButton* SpeedButton1 = nullptr;  // "Smile with me"
    QPlainTextEdit* memHistory = nullptr;
    TSaveDialog SaveDialog;
    TSaveDialog GameSaveDialog;  // of ".rev" files
    TSaveDialog GameOpenDialog;  // of ".rev" files, an existing one

    // Game records (play/game_records.cpp)
    // Opens a game file and plays on from it; a bad file is told and changes
    // nothing. False when it was refused or the user kept the game in progress.
    bool OpenGameFile(const QString& fileName);
    // The file beside the settings that keeps the game in progress over a restart.
    QString ResumeFileName() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Controls only the window itself reaches; like every control they
    // carry their field's name as object name (ui/main_names.cpp)
    QAction* mnpCopyHistory = nullptr;
    QAction* mnpSaveHistory = nullptr;
    QAction* mnpCopyMoves = nullptr;
    QMenu* ScorePopupMenu = nullptr;
    QMenu* HistoryPopupMenu = nullptr;
    QLabel* Label2 = nullptr;  // "Game move history"
    void nameControls();

    // Creating the window (ui/main_window.cpp)
    // A command of the window: one action for its menu item, toolbar button
    // and pop-up item. Its hint is the caption without the accelerator unless
    // one is given.
    QAction* newCommand(const QString& text, const QKeySequence& shortcut = {}, const QString& hint = {});
    QAction* newCheckCommand(const QString& text);
    void createActions();
    void createViewActions();
    void createMenus();
    void createToolBar();
    void createPopupMenus();
    void createStatusBar();
    void fitStatusPanels();  // once the window's font is set
    void createPanels();
    void FormCreate(const TMainWindowSetup& setup);
    void RestoreGeometry();
    void ShowGreeting();

    // Panels (ui/main_panels.cpp)
    void layOutPanels();
    // Maximised, full screen or tiled: the window manager's size stands, and
    // the board is square inside its panel instead.
    bool sizeHeldByWindowManager() const;
    QRect freeScreenArea() const;  // the screen's area that the desktop's panels leave
    void FormResize();
    void Splitter1Moved();
    void mnToolbarClick();
    void mnStatusbarClick();
    void mnScoreClick();
    void mnHistoryClick();
    void mnCellMarksClick();
    void mnShowLastMoveClick();
    void mnAnimateMovesClick();
    void ChangeMoveHint();
    void ChangeSound();

    // Keys (ui/main_keys.cpp)
    bool FormKeyDown(int Key);

    // Assistive technology (ui/main_access.cpp): the board as a table of
    // cells, the game's news on it, the names of the counts and controls.
    TBoardBox* boardBox() const;
    void describeControls();
    void Announce(const std::string& text);
    void ReportCursorCell();
    void nameCounts();

    // Closing (ui/main_close.cpp)
    bool FormCloseQuery();
    void FormClose();
    void processPendingMessages();

    // Settings observer
    void MoveHintChanged(bool Value) override;
    void SoundChanged(bool Value) override;

    // Game controller (play/game_controller.cpp)
    void SetFirstMoveAllowed(bool Value);
    void SetPassNeeded(bool Value);
    // Debug builds stop here when the game flags are not a row of the turn
    // table (ARCHITECTURE.md) or the first-move and pass commands are not
    // enabled in step with them; called where a handler that changes a flag
    // returns. Release builds check nothing.
    void CheckTurnState() const;
    void AskNewGame();
    // The user's legal move, already on the board: its sound, history entry
    // (written with Level), status, counts and repaint.
    void ShowUserMove(int Column, int Row, int Level);
    // The computer's turn; a replayed one is given its recorded reply instead
    // of searching.
    void ComputerTurn(int Side, const TTurnStep* Replayed = nullptr);
    void WaitDelay(int Milliseconds);
    void mnFirstMoveClick();
    void mnPassClick();
    void PlayEventSound(int Event);
    void SetStatusText(const std::string& text);

    // Hint (play/hint_command.cpp)
    void mnHintClick();
    // A command that abandons the position stops a running hint search and
    // drops the command kept for after it; outside a hint it does nothing.
    void StopHintSearch();
    // A move, the first-move command or the pass that arrives during the hint
    // search stops it and runs as soon as the search has returned; the first
    // one kept wins. True when the command was kept.
    bool DeferWhileHintSearching(std::function<void()> command);
    void ClearHintMark();

    // Move values (play/move_values_command.cpp)
    void mnShowMoveValuesClick();
    // A look for work with the next events: the analysis starts there when
    // the switch is on, the user is to move and the values of the position
    // are not all known.
    void ScheduleAnalysis();
    void RunAnalysis();

    // Game records (play/game_records.cpp)
    std::vector<TNotationMove> PlayedMoves() const;
    TGameRecord CurrentRecord() const;
    // Why the record's moves cannot be played from its start position; empty when they can.
    std::string CheckRecordMoves(const TGameRecord& record) const;
    // After the new game's question: the record's game replaces the one in
    // play. False when the user kept the game in progress.
    bool ReplaceGame(const TGameRecord& record);
    void ReplayRecord(const TGameRecord& record);
    bool WriteGameFile(const QString& fileName, QString& error) const;
    std::string ReadGameFile(const QString& fileName, TGameRecord& record) const;
    void SaveResumeGame();
    void OfferResume();
    void mnpCopyMovesClick();
    void mnPasteMovesClick();
    void mnSaveGameClick();
    void mnOpenGameClick();

    // Game end (play/game_end.cpp)
    void FinishGame();

    // Take-back (play/undo_redo.cpp)
    void mnUndoClick();
    void mnRedoClick();
    TGameSnapshot TakeSnapshot() const;
    void RestoreSnapshot(const TGameSnapshot& Snapshot);
    // Undo is enabled while there is a user turn to take back, Redo while
    // there is one to replay, the computer is not to move and the user need
    // not pass.
    void UpdateTakeBackCommands();

    // History and status line (play/move_history.cpp)
    void ClearHistory();
    void AddHistoryLine(const std::string& line);
    void RecordMove(bool BeginsPair, int Column, int Row);
    void RecordMove(bool BeginsPair, int Column, int Row, int Level);
    void UpdateCounts();
    void ShowScore();
    std::string FieldSizeInPlayText() const;
    void mnpCopyHistoryClick();
    void mnpSaveHistoryClick();

    // Level and board-size commands (play/size_commands.cpp)
    void IncreaseLevel();
    void DecreaseLevel();
    void mnFieldSizeClassicClick();
    void mnFieldSizeUpClick();
    void mnFieldSizeDownClick();

    // Board view (ui/board_view.cpp)
    void UpdateFieldLayout();
    void pbGameFieldPaint(QPainter& target);
    void pbGameFieldMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    std::vector<int> BoardCells() const;  // the engine's board, row by row
    // With AnimateMoves on, the pieces the move just played turned over,
    // seen against the board before it, turn on the screen.
    void AnimateMove(const std::vector<int>& before);
    void ScheduleGameFieldPaint();  // a paint with the next events, never at once

    // Score panel (ui/score_panel.cpp)
    QWidget* createScorePanel(QWidget* parent);
    void pbScorePaint(QPainter& target);
    void panNumbersResize();
    void panButtonsResize();
    void btnNewGameClick();
    // The panel's texts are black as designed, or the palette's text colour
    // where the window's palette is dark.
    void applyDesignTextColors();
    void AnimateSmile(TPaintBox* Box);

    // Owned objects, created first and destroyed last
    std::unique_ptr<TRandom> m_ownRandom;
    TRandom* m_random = nullptr;
    std::unique_ptr<TRandom> m_ownHintRandom;
    TRandom* m_hintRandom = nullptr;
    std::unique_ptr<TRandomRelay> m_engineRandom;  // the engine's draws: the game's source, or the hint's
    std::unique_ptr<TReversi> m_reversi;
    std::unique_ptr<TOptions> m_options;
    std::unique_ptr<TMediaPlayer> m_mediaPlayer;
    std::unique_ptr<TMessageBoxes> m_ownMessageBoxes;
    TMessageBoxes* m_messageBoxes = nullptr;
    std::string m_exeFolder;
    QDate m_today;
    // A top-level window of its own, not a child of this one, so that a box
    // that blocks this window while it asks leaves its help usable.
    std::unique_ptr<THelpWindow> m_helpWindow;

    // Game state
    int ComputerSide = ComputerPiece;
    int UserSide = UserPiece;
    bool FirstMoveAllowed = false;
    bool PassNeeded = false;
    bool GameOver = false;
    bool StopRequested = false;
    bool Thinking = false;
    bool ComputerMovedFirst = false;
    bool HintsVisible = false;
    bool HintSearching = false;  // a hint search runs between turns
    int HintColumn = 0;          // the hint's cell, marked until the user moves; 0 none
    int HintRow = 0;
    std::function<void()> m_afterHint;  // the command that arrived during the hint search (or the analysis)
    // The analysis of the user's moves between turns, and what its values
    // belong to: the board, the user's side and the level searched.
    bool Analysing = false;
    bool m_hintAfterAnalysis = false;  // a hint asked during the analysis
    bool m_analysisScheduled = false;
    bool m_valuesComplete = false;
    std::vector<TCellValue> m_moveValues;
    std::vector<int> m_valuesCells;
    int m_valuesSide = 0;
    int m_valuesLevel = 0;
    int CursorColumn = 0;
    int CursorRow = 0;
    bool CursorShown = false;
    // The cell of the computer's last move, which the board marks when
    // ShowLastMove is on; 0 is none. Set where the computer plays, cleared by
    // a new game (also a change of size) and by a computer pass.
    int LastMoveColumn = 0;
    int LastMoveRow = 0;
    int m_gameInitPos = 0;  // the initial position of the game in play
    int ComputerCount = 0;
    int UserCount = 0;
    int ScoreScale = 8;
    int ColourDepth = 0;

    // The square rule's last change of the window: the size it found and the
    // height it set.
    QSize m_squaredFrom;
    int m_squaredHeight = -1;
    bool m_sizeWasHeld = false;  // the window manager held the size at the last resize

    // Board geometry (CellWidth, CellHeight, FieldLeft, FieldTop and what
    // follows from them) and the piece images, both renewed by UpdateFieldLayout
    TFieldLayout Field;
    TPieceImages imPieces;
    // The captured pieces of the last move turning over; it only repaints.
    // A new game or layout stops it through UpdateFieldLayout, a take-back
    // stops it itself.
    TFlipAnimation m_flipAnimation{[this] { ScheduleGameFieldPaint(); }};

    // History
    THistoryLog m_history;
    THistoryCounters m_historyCounters;

    // The user turns that Undo can take back and Redo replay, and a count of
    // the commands that changed the game (a new game, the user's move or
    // pass, the first-move command, Undo, Redo), by which a replay sees that
    // the game changed under it: the end of a computer turn lets events
    // through to the face, where any of them may come.
    TTakeBack m_takeBack;
    unsigned m_gameGeneration = 0;

    // Status bar panels: comment, board size, score, level
    std::array<QLabel*, 4> m_statusPanels{};

    // Lets the search's event processing through every few milliseconds only.
    QElapsedTimer m_messageTimer;

    TfrmOptions* m_optionsDialog = nullptr;
};
