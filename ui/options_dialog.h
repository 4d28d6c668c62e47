#pragma once
// TfrmOptions: the Preferences dialog.
//
// The dialog edits a copy of the settings. Its controls and two fields of its
// own, the delay DelayMs and the seven working colours ItemColors, hold the
// values being edited; nothing reaches the settings before OK or Apply. Each
// showing of the hidden dialog fills it from the settings again, so what was
// neither applied nor kept is dropped; Restore does the same while it is open.
//
// Applying always runs every step, changed or not: the settings take the
// values, the main window re-applies its view and repaints, a moved size bar
// goes through the window's size change (which asks before it abandons a
// game) and a new initial position starts a new game while no move has been
// made yet. The dialog is modeless and the computer's search lets events
// through, so Apply may come in the middle of a computer turn; the window's
// game flags decide what it may do then.
//
// The dialog is created hidden right after the main window and lives for the
// whole run: the main window's level commands read their bounds from its
// level bar. The controls are declared here once; the bodies live in the
// file of their concern:
//   ui/options_pages.cpp     the four pages and the buttons
//   ui/options_dialog.cpp    creation, showing, the buttons, fill and apply
//   ui/options_delay.cpp     the thinking-time editor
//   ui/options_colors.cpp    colour editing and the previews
//   ui/options_sound.cpp     the sound page
//   ui/options_help.cpp      the help topics
//   ui/options_command.cpp   the main window's Preferences command

#include "settings_tables.h"
#include "ui/choice_dialogs.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TOptionsPaintBox;
class TTrackBar;
class TfrmMain;

class TfrmOptions : public QDialog {
    Q_OBJECT

public:
    // Creates the hidden dialog over frmMain, which must outlive it.
    explicit TfrmOptions(TfrmMain& frmMain);
    ~TfrmOptions() override;

    TfrmOptions(const TfrmOptions&) = delete;
    TfrmOptions& operator=(const TfrmOptions&) = delete;

    // The working values, as the previews read them
    int WorkingDelay() const { return DelayMs; }
    const TColorScheme& WorkingColors() const { return ItemColors; }

    // Opens a help topic; the main window's help unless a test sets its own.
    std::function<void(int Context)> HelpViewer;

    // Buttons along the bottom
    QPushButton* btnOK = nullptr;
    QPushButton* btnRestore = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnApply = nullptr;
    QPushButton* btnHelp = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* LogicTabSheet = nullptr;
    QWidget* FieldTabSheet = nullptr;
    QWidget* ViewTabSheet = nullptr;
    QWidget* SoundTabSheet = nullptr;

    // Page "Logic"
    QGroupBox* grpFieldsize = nullptr;
    TTrackBar* FieldSizeBar = nullptr;
    QLabel* lblSize = nullptr;
    QGroupBox* grpInitpos = nullptr;
    QRadioButton* rbtnInitPos1 = nullptr;
    QRadioButton* rbtnInitPos2 = nullptr;
    TOptionsPaintBox* pbInitPos1 = nullptr;
    TOptionsPaintBox* pbInitPos2 = nullptr;
    QGroupBox* grpLevel = nullptr;
    TTrackBar* LevelBar = nullptr;
    QLabel* lblLevel = nullptr;
    QLineEdit* edtDelay = nullptr;
    QWidget* spinDelay = nullptr;  // holds the two halves
    QToolButton* spinDelayUp = nullptr;
    QToolButton* spinDelayDown = nullptr;

    // Page "Game field"
    TOptionsPaintBox* pbSample = nullptr;
    QComboBox* cmbItem = nullptr;
    QFrame* panColorShape = nullptr;
    TOptionsPaintBox* ColorShape = nullptr;
    QPushButton* btnChangeColor = nullptr;
    QPushButton* btnSwapColors = nullptr;
    QCheckBox* chkCellMarks = nullptr;
    QCheckBox* chkLight = nullptr;
    QCheckBox* chkGrid = nullptr;
    QCheckBox* chkSquare = nullptr;
    QPushButton* btnDefault8bit = nullptr;
    QPushButton* btnDefault16bit = nullptr;
    TColorDialog ColorDialog1;

    // Page "View"
    QCheckBox* chkToolBar = nullptr;
    QCheckBox* chkToolTips = nullptr;
    QCheckBox* chkFlatButtons = nullptr;
    QCheckBox* chkStatusBar = nullptr;
    QCheckBox* chkScorePanel = nullptr;
    QCheckBox* chkHistoryPanel = nullptr;
    QCheckBox* chkButtonPanel = nullptr;
    QCheckBox* chkMoveHint = nullptr;
    QCheckBox* chkShowLastMove = nullptr;
    QCheckBox* chkAnimateMoves = nullptr;

    // Page "Sound"
    QTreeWidget* lstSounds = nullptr;
    QCheckBox* chkSound = nullptr;
    QPushButton* btnBrowse = nullptr;
    QPushButton* btnTest = nullptr;
    QPushButton* btnStop = nullptr;
    TOpenDialog OpenDialog;

    // The colour of ColorShape, as it shows
    TColor SwatchColor() const { return m_swatch; }

    // The range of LevelBar, which the main window's level commands share
    int LevelMinimum() const;
    int LevelMaximum() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The pages and buttons (ui/options_pages.cpp)
    void createPageControl();
    void createButtons();
    QWidget* createLogicPage();
    QWidget* createFieldPage();
    QWidget* createViewPage();
    QWidget* createSoundPage();

    // Life and buttons (ui/options_dialog.cpp)
    void FormCreate();
    void FormShow();
    void btnOKClick();
    void btnApplyClick();
    void btnCancelClick();
    void btnRestoreClick();
    void btnHelpClick();
    void FieldSizeBarChange();
    void LevelBarChange();
    void FillFromSettings();
    void ApplySettings();

    // Thinking time (ui/options_delay.cpp)
    void SetDelay(int Milliseconds);
    void spinDelayUpClick();
    void spinDelayDownClick();
    void edtDelayExit();
    bool TakeTypedDelay();  // false while the typed text is not a number
    bool edtDelayFocusOut(QEvent* event);

    // Colours and previews (ui/options_colors.cpp)
    void ShowItemColor();
    void ChangeItemColor();
    void btnSwapColorsClick();
    void SetDefaultScheme(int Bits);
    void chkLightClick();
    void RepaintSample();  // and the initial-position thumbnails
    void pbSamplePaint(QPainter& painter);
    void pbSampleMouseDown(int X, int Y);
    void SelectColorItem(int Index);
    void PaintInitPos(QPainter& painter, int Variant);
    void pbInitPos1Click();
    void pbInitPos2Click();
    void ColorShapePaint(QPainter& painter);

    // Sound page (ui/options_sound.cpp)
    void UpdateSoundControls();
    void btnBrowseClick();
    void lstSoundsDblClick();
    void Browse(bool FromButton);
    void btnTestClick();
    void btnStopClick();
    void SoundNotify();
    QTreeWidgetItem* SelectedSoundRow() const;

    // Help topics (ui/options_help.cpp)
    void setHelpTopics();
    bool helpEvent(QObject* watched, QEvent* event);

    TfrmMain& m_main;
    int DelayMs = 0;
    TColorScheme ItemColors{};
    TColor m_swatch = 0;
    bool m_placed = false;  // centred over the main window at the first showing
};

// Creates the Preferences dialog, hidden, for the main window and connects
// the window's Preferences command to it; call it right after the window is
// made. The window owns the dialog and destroys it first when it goes.
TfrmOptions* createOptionsDialog(TfrmMain& frmMain);

// The menu item and toolbar button "Preferences" and a double click on the
// status bar run TfrmMain::mnOptionsClick; connecting twice changes nothing.
void connectPreferencesCommand(TfrmMain& frmMain);
