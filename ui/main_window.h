#pragma once
// TfrmMain: the main window and the game it runs.
//
// The window owns the one engine, the one settings object and the one media
// player, and it is the game's controller: a new game, the user's move, the
// computer's turn, passes, the end of a game, the history and the status line
// and the level and board-size commands are its methods. The class is
// declared here once; the bodies live in the file of their concern:
//   play/game_controller.cpp  new games, moves, the computer's turn, passes
//   play/game_end.cpp         the end of a game and its result
//   play/move_history.cpp     the history, the counts and the status line
//   play/size_commands.cpp    the level and board-size commands
//   ui/main_window.cpp        creating the window, its actions and panels
//   ui/view_slots.cpp         the board and score views the game repaints
//
// Everything runs on the user-interface thread, but not in one piece: the
// computer's search, its thinking-time wait and every modal box let pending
// events through, so commands arrive in the middle of a computer turn. The
// flags decide what they may do. While Thinking is set a move request only
// shows a message and the first-move and pass commands do nothing; a
// confirmed new game, size change or exit sets StopRequested, which makes
// the search and the wait return at once so the interrupted turn ends without
// playing. Nothing a running turn uses is destroyed under it: the engine, the
// settings and the window live until the event loop has ended.

#include "options_observer.h"
#include "play/history_lines.h"
#include "ui/save_dialog.h"

#include <QMainWindow>
#include <QElapsedTimer>

#include <array>
#include <memory>
#include <string>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class TMediaPlayer;
class TMessageBoxes;
class TOptions;
class TRandom;
class TReversi;
class TfrmOptions;

// What the window is made with; every empty field takes the program's own.
struct TMainWindowSetup {
    std::string IniFileName;                // empty: the game's INI file
    int ColourDepth = 0;                    // 0: the screen's bits per pixel
    TMessageBoxes* MessageBoxes = nullptr;  // null: the real boxes
    TRandom* Random = nullptr;              // null: a generator seeded from the clock
    std::string ExeFolder;                  // empty: the executable's folder, for the sounds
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
    // The help file at one topic
    void OpenHelp(int Context);

    // The Preferences dialog (ui/options_command.cpp), which registers itself
    void mnOptionsClick();
    TfrmOptions* OptionsDialog() const { return m_optionsDialog; }
    void SetOptionsDialog(TfrmOptions* Dialog) { m_optionsDialog = Dialog; }

    // The objects the window owns
    TReversi& Reversi() { return *m_reversi; }
    TOptions& Options() { return *m_options; }
    TMediaPlayer& MediaPlayer() { return *m_mediaPlayer; }

    // Game state, read by the views and the tests
    bool IsThinking() const { return Thinking; }
    bool IsGameOver() const { return GameOver; }
    bool IsStopRequested() const { return StopRequested; }
    bool IsFirstMoveAllowed() const { return FirstMoveAllowed; }
    bool IsPassNeeded() const { return PassNeeded; }
    bool HasComputerMovedFirst() const { return ComputerMovedFirst; }
    bool AreHintsVisible() const { return HintsVisible; }
    int GetCursorColumn() const { return CursorColumn; }
    int GetCursorRow() const { return CursorRow; }
    int GetScoreScale() const { return ScoreScale; }
    int GetMovePairNumber() const { return m_historyCounters.MovePairNumber; }
    const std::vector<std::string>& HistoryLines() const { return m_history.Lines(); }
    QString StatusText(int panel) const;

    // Commands: one action serves a menu item, its toolbar button and its pop-up item
    QAction* mnNewGame = nullptr;
    QAction* mnFirstMove = nullptr;      // also tbtnFirstMove
    QAction* mnPass = nullptr;           // also tbtnPass
    QAction* mnpPass = nullptr;          // the board's pop-up item
    QAction* mnLevelUp = nullptr;        // also tbtnLevelUp
    QAction* mnLevelDown = nullptr;      // also tbtnLevelDown
    QAction* mnFieldSizeClassic = nullptr;
    QAction* mnFieldSizeUp = nullptr;
    QAction* mnFieldSizeDown = nullptr;
    QAction* mnMoveHint = nullptr;       // also tbtnMoveHint
    QAction* mnSound = nullptr;          // also tbtnSound
    QAction* mnpCopyHistory = nullptr;
    QAction* mnpSaveHistory = nullptr;

    // Controls
    QMenu* HistoryPopupMenu = nullptr;
    QFrame* panGameField = nullptr;
    QWidget* pbGameField = nullptr;      // the board view paints here
    QLabel* lblPlayer1 = nullptr;        // the computer's count
    QLabel* lblPlayer2 = nullptr;        // the user's count
    QPlainTextEdit* memHistory = nullptr;
    TSaveDialog SaveDialog;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The dialog reads the game state, repaints the views and asks through the boxes.
    friend class TfrmOptions;

    // Creating the window (ui/main_window.cpp)
    void createActions();
    void createStatusBar();
    void createPanels();
    void FormCreate(const TMainWindowSetup& setup);
    void processPendingMessages();

    // Settings observer
    void MoveHintChanged(bool Value) override;
    void SoundChanged(bool Value) override;

    // Game controller (play/game_controller.cpp)
    void SetFirstMoveAllowed(bool Value);
    void SetPassNeeded(bool Value);
    void AskNewGame();
    void ComputerTurn(int Side);
    void WaitDelay(int Milliseconds);
    void mnFirstMoveClick();
    void mnPassClick();
    void PlayEventSound(int Event);
    void SetStatusText(const std::string& text);

    // Game end (play/game_end.cpp)
    void FinishGame();

    // History and status line (play/move_history.cpp)
    void ClearHistory();
    void AddHistoryLine(const std::string& line);
    void RecordMove(bool BeginsPair, int Column, int Row);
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

    // Board and score views (ui/view_slots.cpp)
    void UpdateFieldLayout();
    void RepaintGameField();
    void RepaintScore();
    void AnimateSmile();

    // Owned objects, created first and destroyed last
    std::unique_ptr<TRandom> m_ownRandom;
    TRandom* m_random = nullptr;
    std::unique_ptr<TReversi> m_reversi;
    std::unique_ptr<TOptions> m_options;
    std::unique_ptr<TMediaPlayer> m_mediaPlayer;
    std::unique_ptr<TMessageBoxes> m_ownMessageBoxes;
    TMessageBoxes* m_messageBoxes = nullptr;
    std::string m_exeFolder;

    // Game state
    int ComputerSide = 1;
    int UserSide = -1;
    bool FirstMoveAllowed = false;
    bool PassNeeded = false;
    bool GameOver = false;
    bool StopRequested = false;
    bool Thinking = false;
    bool ComputerMovedFirst = false;
    bool HintsVisible = false;
    int CursorColumn = 0;
    int CursorRow = 0;
    bool CursorShown = false;
    int ComputerCount = 0;
    int UserCount = 0;
    int ScoreScale = 8;
    int ColourDepth = 0;

    // History
    THistoryLog m_history;
    THistoryCounters m_historyCounters;

    // Status bar panels: comment, board size, score, level
    std::array<QLabel*, 4> m_statusPanels{};

    // Lets the search's event processing through every few milliseconds only.
    QElapsedTimer m_messageTimer;

    TfrmOptions* m_optionsDialog = nullptr;
};
