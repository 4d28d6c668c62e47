// The Preferences dialog's life: creation, showing, its buttons, and the two
// copies between the settings and the dialog.

#include "ui/options_dialog.h"

#include "ui/accessible_names.h"

#include "game_limits.h"
#include "help_topics.h"
#include "options.h"
#include "reversi.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/options_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTreeWidget>
#include <QWhatsThis>

namespace {

constexpr int ClientWidth = 464;
constexpr int ClientHeight = 302;
// 8 points at the screen's 96 pixels per inch, held in pixels like the size.
constexpr int DialogFontPixels = 11;

}  // namespace

TfrmOptions::TfrmOptions(TfrmMain& frmMain)
    : QDialog(&frmMain, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint |
                            Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint),
      m_main(frmMain)
{
    setWindowTitle(tr("Preferences"));
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), DialogFontPixels));
    setModal(false);
    setFixedSize(ClientWidth, ClientHeight);
    HelpViewer = [this](int Context) { m_main.OpenHelp(Context); };
    OpenDialog.Filter =
        tr("Sound files (*.wav and *.mid)|*.wav;*.mid|Wave files (*.wav)|*.wav|MIDI files (*.mid)|*.mid|All files|*.*");

    createPageControl();
    createButtons();
    PageControl1->setCurrentWidget(FieldTabSheet);
    nameControlsByHints(this);

    // What's This, also from the keyboard where the title bar has no button.
    QAction* whatsThis = QWhatsThis::createAction(this);
    addAction(whatsThis);

    FormCreate();
    m_main.SetOptionsDialog(this);
}

TfrmOptions::~TfrmOptions()
{
    m_main.SetOptionsDialog(nullptr);
}

int TfrmOptions::LevelMinimum() const
{
    return LevelBar->minimum();
}

int TfrmOptions::LevelMaximum() const
{
    return LevelBar->maximum();
}

TfrmOptions* createOptionsDialog(TfrmMain& frmMain)
{
    auto* dialog = new TfrmOptions(frmMain);  // a child of the window, which deletes it
    connectPreferencesCommand(frmMain);
    return dialog;
}

void TfrmOptions::FormCreate()
{
    // 1. Centred over the main window, once: at the first showing, since
    //    the window system places the main window only when it is shown.
    // 2. The sample paints every pixel itself (its paint box is opaque).
    // 3. The size bar reaches 24.
    FieldSizeBar->setMaximum(MaxFieldSize);
    // 4. One row per sound event, unticked and without a file.
    for (int event = 0; event < SoundEventCount; ++event) {
        auto* row = new QTreeWidgetItem(lstSounds);
        row->setText(0, QCoreApplication::translate("Settings", SoundEvents[std::size_t(event)].DialogName));
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(0, Qt::Unchecked);
    }
    // 5. The colour items, the first selected.
    for (const TColorItemInfo& item : ColorItems)
        cmbItem->addItem(QCoreApplication::translate("Settings", item.DialogName));
    cmbItem->setCurrentIndex(0);
    // 6. The help topics.
    setHelpTopics();
}

void TfrmOptions::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TfrmOptions::FormShow()
{
    if (!m_placed) {
        const QRect main = m_main.frameGeometry();
        const QSize own = frameGeometry().size();
        move(main.left() + (main.width() - own.width()) / 2, main.top() + (main.height() - own.height()) / 2);
        m_placed = true;
    }
    FillFromSettings();
}

void TfrmOptions::btnOKClick()
{
    if (!TakeTypedDelay())
        return;
    ApplySettings();
    hide();
}

void TfrmOptions::btnApplyClick()
{
    if (!TakeTypedDelay())
        return;
    ApplySettings();
}

void TfrmOptions::btnCancelClick()
{
    hide();
}

void TfrmOptions::btnRestoreClick()
{
    FillFromSettings();
    RepaintSample();
}

void TfrmOptions::btnHelpClick()
{
    static constexpr int PageTopics[] = {PreferencesTopic::LogicPage, PreferencesTopic::GameFieldPage,
                                         PreferencesTopic::ViewPage, PreferencesTopic::SoundPage};
    const int page = PageControl1->currentIndex();
    if (page >= 0 && page < int(std::size(PageTopics)))
        HelpViewer(PageTopics[page]);
}

void TfrmOptions::FieldSizeBarChange()
{
    const int side = FieldSizeBar->Position();
    const QString size = QString::fromStdString(TOptions::FieldSizeText(side));
    lblSize->setText(side == ClassicFieldSize ? tr("Game field size: %1 (classic)").arg(size)
                                              : tr("Game field size: %1").arg(size));
}

void TfrmOptions::LevelBarChange()
{
    lblLevel->setText(
        tr("Complexity level: %1").arg(QString::fromStdString(TOptions::LevelText(LevelBar->Position()))));
}

void TfrmOptions::FillFromSettings()
{
    const TOptions& o = m_main.Options();
    // 1. The thinking time.
    SetDelay(o.Delay);
    // 2. The bars, clamped to their ranges.
    LevelBar->SetPosition(o.Level);
    FieldSizeBar->SetPosition(o.FieldSize);
    // 3. The initial position.
    (o.InitPos == 1 ? rbtnInitPos1 : rbtnInitPos2)->setChecked(true);
    // 4. The check boxes, in this order; a box whose state changes runs its handler.
    const std::pair<QCheckBox*, bool> boxes[] = {
        {chkToolBar, o.ToolBar},
        {chkToolTips, o.ToolTips},
        {chkFlatButtons, o.FlatButtons},
        {chkStatusBar, o.StatusBar},
        {chkScorePanel, o.ScorePanel},
        {chkHistoryPanel, o.HistoryPanel},
        {chkButtonPanel, o.ButtonPanel},
        {chkSound, o.SoundOn},
        {chkCellMarks, o.CellMarks},
        {chkLight, o.LightEffect},
        {chkGrid, o.FieldGrid},
        {chkSquare, o.Square},
        {chkMoveHint, o.MoveHint},
        {chkShowLastMove, o.ShowLastMove},
        {chkAnimateMoves, o.AnimateMoves},
    };
    for (const auto& [box, value] : boxes)
        box->setChecked(value);
    // 5. The sound rows.
    for (int event = 0; event < SoundEventCount; ++event) {
        QTreeWidgetItem* row = lstSounds->topLevelItem(event);
        row->setCheckState(0, o.SoundEnabled[std::size_t(event)] ? Qt::Checked : Qt::Unchecked);
        row->setText(1, QString::fromStdString(o.SoundFiles[std::size_t(event)]));
    }
    // 6. The working colours.
    ItemColors = o.Colors;
    // 7. The swatch and the sound controls.
    ShowItemColor();
    UpdateSoundControls();
    // 8. The labels of the two bars.
    FieldSizeBarChange();
    LevelBarChange();
}

void TfrmOptions::ApplySettings()
{
    TOptions& o = m_main.Options();
    // 1. Thinking time and level.
    o.Delay = DelayMs;
    o.Level = LevelBar->Position();
    // 2. What the main window shows.
    o.ToolBar = chkToolBar->isChecked();
    o.ToolTips = chkToolTips->isChecked();
    o.FlatButtons = chkFlatButtons->isChecked();
    o.StatusBar = chkStatusBar->isChecked();
    o.ScorePanel = chkScorePanel->isChecked();
    o.HistoryPanel = chkHistoryPanel->isChecked();
    o.ButtonPanel = chkButtonPanel->isChecked();
    // 3. Sound on or off, through its setter.
    o.SetSound(chkSound->isChecked());
    // 4. The drawing options.
    o.CellMarks = chkCellMarks->isChecked();
    o.LightEffect = chkLight->isChecked();
    o.FieldGrid = chkGrid->isChecked();
    o.Square = chkSquare->isChecked();
    o.ShowLastMove = chkShowLastMove->isChecked();
    o.AnimateMoves = chkAnimateMoves->isChecked();
    // 5. Move hints, through their setter.
    o.SetMoveHint(chkMoveHint->isChecked());
    // 6. The sound of each event.
    for (int event = 0; event < SoundEventCount; ++event) {
        const QTreeWidgetItem* row = lstSounds->topLevelItem(event);
        o.SoundEnabled[std::size_t(event)] = row->checkState(0) == Qt::Checked;
        o.SoundFiles[std::size_t(event)] = row->text(1).toStdString();
    }
    // 7. The colours.
    o.Colors = ItemColors;
    // 8. The main window takes them over and repaints.
    m_main.ApplyOptions();
    m_main.RepaintGameField();
    m_main.RepaintScore();
    // 9. A new board size goes through the window's question; the bar then
    //    shows the side in play, changed or not.
    if (FieldSizeBar->Position() != m_main.Reversi().Size) {
        m_main.ChangeFieldSize(FieldSizeBar->Position());
        FieldSizeBar->SetPosition(m_main.Reversi().Size);
        FieldSizeBarChange();
    }
    // 10. A new initial position; before the first move it starts a game at once.
    const int initPos = rbtnInitPos1->isChecked() ? 1 : 0;
    if (initPos != o.InitPos) {
        o.InitPos = initPos;
        if (m_main.IsFirstMoveAllowed())
            m_main.NewGame();
    }
}
