// The Preferences dialog's controls: the four pages and the buttons below
// them, created in the order the keyboard visits them: the page in front
// from top to bottom, then the buttons from left to right.

#include "ui/options_dialog.h"

#include "game_limits.h"
#include "preference_previews.h"
#include "ui/options_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The smallest board side the size bar offers; the menu commands go down to
// MinFieldSize.
constexpr int MinBarFieldSize = 6;
constexpr int InitPosSide = 57;

// The label starts without text. Those under the two bars get theirs from FieldSizeBarChange and
// LevelBarChange, the sample's hints from the loop that makes them.
QLabel* centredLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    return label;
}

// A bar between its two end labels, with its own label centred below.
QGridLayout* barLayout(QGroupBox* group, const QString& less, TTrackBar* bar, const QString& more, QLabel* label)
{
    // Constructing the grid with the group installs it as the group's layout, so callers can
    // ignore the returned pointer. The bar and the label must already exist.
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(2);
    grid->addWidget(new QLabel(less, group), 0, 0);
    grid->addWidget(bar, 0, 1);
    grid->addWidget(new QLabel(more, group), 0, 2);
    // The label spans all three columns, so it is centred under the whole row even when the two
    // end labels differ in width.
    grid->addWidget(label, 1, 0, 1, 3);
    return grid;
}

// One half of the thinking time's arrows; its name says what it does.
QToolButton* spinHalf(Qt::ArrowType arrow, const QString& name, QWidget* parent)
{
    auto* half = new QToolButton(parent);
    half->setArrowType(arrow);
    half->setAccessibleName(name);
    half->setFixedSize(16, 11);
    // While the half is held down, clicked is emitted again and again, and every click moves the
    // delay by one step.
    half->setAutoRepeat(true);
    // The half takes no focus itself; createLogicPage hands the focus to the edit box on each
    // press instead.
    half->setFocusPolicy(Qt::NoFocus);
    return half;
}

// A button of the standard size at the end of a row, pressing handler.
template <typename Handler>
QPushButton* addButton(TfrmOptions* form, QWidget* parent, QHBoxLayout* row, const QString& caption, Handler handler)
{
    // The parent decides where the button sits, while form receives the click. On the Sound page
    // the two differ: the page is the parent and the dialog is still the receiver.
    auto* b = new QPushButton(caption, parent);
    b->setFixedSize(75, 25);
    QObject::connect(b, &QPushButton::clicked, form, handler);
    row->addWidget(b);
    return b;
}

}  // namespace

// Builds the dialog's main layout with the tabs in it. It must run before createButtons, which
// adds its row to this layout, and before FormCreate, which fills controls made here.
void TfrmOptions::createPageControl()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 6, 8, 8);
    column->setSpacing(8);
    PageControl1 = new QTabWidget(this);
    // The stretch factor gives the tabs all the spare height; the button row added later keeps its
    // natural height.
    column->addWidget(PageControl1, 1);
    LogicTabSheet = createLogicPage();
    FieldTabSheet = createFieldPage();
    ViewTabSheet = createViewPage();
    SoundTabSheet = createSoundPage();
    // The order of the tabs matters beyond their look: btnHelpClick uses the current index to pick
    // from PageTopics, so index 2 must stay the View page. addTab also makes the tab widget the
    // owner of each page, which was created without a parent.
    PageControl1->addTab(LogicTabSheet, tr("Logic"));
    PageControl1->addTab(FieldTabSheet, tr("Game field"));
    PageControl1->addTab(ViewTabSheet, tr("View"));
    PageControl1->addTab(SoundTabSheet, tr("Sound"));
}

void TfrmOptions::createButtons()
{
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    // The stretch comes before the buttons and so pushes them to the right edge.
    row->addStretch(1);
    const auto button = [this, row](const QString& caption, void (TfrmOptions::*handler)()) {
        return addButton(this, this, row, caption, handler);
    };
    btnOK = button(tr("OK"), &TfrmOptions::btnOKClick);
    btnRestore = button(tr("&Restore"), &TfrmOptions::btnRestoreClick);
    btnCancel = button(tr("Cancel"), &TfrmOptions::btnCancelClick);
    btnApply = button(tr("&Apply"), &TfrmOptions::btnApplyClick);
    btnHelp = button(tr("&Help"), &TfrmOptions::btnHelpClick);
    // Enter in the delay box presses OK, and btnOKClick takes the typed text through
    // TakeTypedDelay before it applies anything.
    btnOK->setDefault(true);
    // The cast holds only because createPageControl installed a QVBoxLayout on the dialog; another
    // kind of layout there needs a change here too. addLayout takes over the row, which was made
    // without a parent.
    static_cast<QBoxLayout*>(layout())->addLayout(row);
}

QWidget* TfrmOptions::createLogicPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setSpacing(6);

    // 1. Field size, top left.
    grpFieldsize = new QGroupBox(tr("&Field size"), page);
    FieldSizeBar = new TTrackBar(MinBarFieldSize, MaxFieldSize, 2, 2, 2, grpFieldsize);
    // The handler writes to lblSize, which is made on the next line, so nothing may move the bar
    // in between. The level bar below has the same order with lblLevel.
    FieldSizeBar->OnChange([this] { FieldSizeBarChange(); });
    lblSize = centredLabel(grpFieldsize);
    barLayout(grpFieldsize, tr("Less"), FieldSizeBar, tr("Larger"), lblSize);
    grid->addWidget(grpFieldsize, 0, 0);

    // 2. Initial position, top right: each radio button beside its thumbnail.
    grpInitpos = new QGroupBox(tr("&Initial position"), page);
    auto* pair = new QHBoxLayout(grpInitpos);
    pair->setContentsMargins(6, 2, 6, 4);
    // The radio button and the box are passed as references to the member pointers, so each call
    // fills in the dialog's own fields.
    const auto thumbnail = [this, pair](QRadioButton*& radio, TOptionsPaintBox*& box, const QString& name, int variant,
                                        void (TfrmOptions::*click)()) {
        // Both radio buttons share grpInitpos as parent, which makes them exclusive: checking one
        // unchecks the other. FillFromSettings therefore checks just one, and ApplySettings reads
        // just the first.
        radio = new QRadioButton(grpInitpos);
        // The radio button has no caption, only the picture beside it, so this name is what a
        // screen reader can announce.
        radio->setAccessibleName(name);
        box = new TOptionsPaintBox(InitPosSide, InitPosSide, grpInitpos);
        // The variant is captured by value because painting happens long after this call has
        // returned. PaintInitPos also reads chkGrid from the "Game field" page, which is made
        // later; that works since nothing is painted before the dialog is shown.
        box->OnPaint = [this, variant](QPainter& painter) { PaintInitPos(painter, variant); };
        box->OnClick = [this, click] { (this->*click)(); };
        pair->addWidget(radio);
        pair->addWidget(box);
    };
    thumbnail(rbtnInitPos1, pbInitPos1, tr("First initial position"), 1, &TfrmOptions::pbInitPos1Click);
    pair->addSpacing(10);
    thumbnail(rbtnInitPos2, pbInitPos2, tr("Second initial position"), 2, &TfrmOptions::pbInitPos2Click);
    grid->addWidget(grpInitpos, 0, 1);

    // 3. Complexity level, across the page.
    grpLevel = new QGroupBox(tr("&Complexity level"), page);
    // LevelMinimum and LevelMaximum return this bar's range to the main window, so changing the
    // bounds here changes them for its level commands as well.
    LevelBar = new TTrackBar(MinLevel, MaxLevel, 1, 2, 1, grpLevel);
    LevelBar->OnChange([this] { LevelBarChange(); });
    lblLevel = centredLabel(grpLevel);
    barLayout(grpLevel, tr("Easy"), LevelBar, tr("Complex"), lblLevel);
    grid->addWidget(grpLevel, 1, 0, 1, 2);

    // 4. The thinking time with its spin button.
    auto* delay = new QHBoxLayout;
    delay->setSpacing(4);
    auto* caption = new QLabel(tr("&Minimal thinking time for computer (seconds):"), page);
    edtDelay = new QLineEdit(page);
    edtDelay->setFixedWidth(48);
    // Lets eventFilter see the box lose the focus and pass that to edtDelayFocusOut. setHelpTopics
    // installs the same filter again, which does not make it run twice.
    edtDelay->installEventFilter(this);
    caption->setBuddy(edtDelay);
    // The holder gives both arrows one widget to carry the help topic, so a question about either
    // half is passed on to it.
    spinDelay = new QWidget(page);
    auto* halves = new QVBoxLayout(spinDelay);
    halves->setContentsMargins(0, 0, 0, 0);
    halves->setSpacing(0);
    spinDelayUp = spinHalf(Qt::UpArrow, tr("Longer thinking time"), spinDelay);
    spinDelayDown = spinHalf(Qt::DownArrow, tr("Shorter thinking time"), spinDelay);
    halves->addWidget(spinDelayUp);
    halves->addWidget(spinDelayDown);
    // pressed comes before clicked, so the edit box already has the focus when the step is taken.
    for (QToolButton* half : {spinDelayUp, spinDelayDown})
        connect(half, &QToolButton::pressed, edtDelay, [this] { edtDelay->setFocus(Qt::OtherFocusReason); });
    // Each step goes through SetDelay, which clamps the value and rewrites the text: a step down
    // from 50 ms gives -50, which becomes 0.
    connect(spinDelayUp, &QToolButton::clicked, this, &TfrmOptions::spinDelayUpClick);
    connect(spinDelayDown, &QToolButton::clicked, this, &TfrmOptions::spinDelayDownClick);
    delay->addWidget(caption);
    delay->addWidget(edtDelay);
    delay->addWidget(spinDelay);
    delay->addStretch(1);
    grid->addLayout(delay, 2, 0, 1, 2);
    // The empty row below takes the spare height and keeps the groups together at the top.
    grid->setRowStretch(3, 1);
    return page;
}

QWidget* TfrmOptions::createFieldPage()
{
    auto* page = new QWidget;
    auto* columns = new QHBoxLayout(page);
    columns->setContentsMargins(6, 6, 6, 6);
    columns->setSpacing(8);

    // 1. The sample with its two hints.
    auto* sample = new QGroupBox(tr("Sample"), page);
    auto* sampleColumn = new QVBoxLayout(sample);
    sampleColumn->setContentsMargins(6, 2, 6, 4);
    sampleColumn->setSpacing(2);
    pbSample = new TOptionsPaintBox(SampleSide, SampleSide, sample);
    pbSample->OnPaint = [this](QPainter& painter) { pbSamplePaint(painter); };
    // Any mouse button selects. The press that begins a double click has thus already set the item
    // in cmbItem, and ChangeItemColor edits that one.
    pbSample->OnMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) { pbSampleMouseDown(X, Y); };
    pbSample->OnDblClick = [this] { ChangeItemColor(); };
    sampleColumn->addWidget(pbSample, 0, Qt::AlignHCenter);
    for (const QString& hint : {tr("To select an item click it"), tr("To change item color double click it")}) {
        QLabel* label = centredLabel(sample);
        label->setText(hint);
        sampleColumn->addWidget(label);
    }
    sampleColumn->addStretch(1);
    columns->addWidget(sample);

    // 2. The item list, the swatch and the colour buttons.
    auto* right = new QVBoxLayout;
    right->setSpacing(3);
    auto* itemRow = new QHBoxLayout;
    auto* itemCaption = new QLabel(tr("&Item:"), page);
    cmbItem = new QComboBox(page);
    itemCaption->setBuddy(cmbItem);
    // activated reports only the user's choices, not setCurrentIndex, which is why SelectColorItem
    // calls ShowItemColor itself.
    connect(cmbItem, &QComboBox::activated, this, &TfrmOptions::ShowItemColor);
    itemRow->addWidget(itemCaption);
    itemRow->addWidget(cmbItem, 1);
    right->addLayout(itemRow);

    auto* colorRow = new QHBoxLayout;
    panColorShape = new QFrame(page);
    panColorShape->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panColorShape->setFixedSize(25, 25);
    auto* swatchLayout = new QHBoxLayout(panColorShape);
    swatchLayout->setContentsMargins(2, 2, 2, 2);
    ColorShape = new TOptionsPaintBox(21, 21, panColorShape);
    ColorShape->OnPaint = [this](QPainter& painter) { ColorShapePaint(painter); };
    ColorShape->OnMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { ChangeItemColor(); };
    swatchLayout->addWidget(ColorShape);
    btnChangeColor = new QPushButton(tr("&Change item color"), page);
    connect(btnChangeColor, &QPushButton::clicked, this, &TfrmOptions::ChangeItemColor);
    colorRow->addWidget(panColorShape);
    colorRow->addWidget(btnChangeColor, 1);
    right->addLayout(colorRow);
    btnSwapColors = new QPushButton(tr("&Swap pieces colors"), page);
    connect(btnSwapColors, &QPushButton::clicked, this, &TfrmOptions::btnSwapColorsClick);
    right->addWidget(btnSwapColors);

    // 3. The drawing options: every change of state runs the box's handler.
    right->addSpacing(3);
    chkCellMarks = new QCheckBox(tr("Cell &marks"), page);
    connect(chkCellMarks, &QCheckBox::toggled, this, &TfrmOptions::RepaintSample);
    chkLight = new QCheckBox(tr("&Lighting effects"), page);
    // toggled also fires when code changes the state, so Restore, a showing of the dialog or a
    // default scheme can bring up the colour mode notice too.
    connect(chkLight, &QCheckBox::toggled, this, &TfrmOptions::chkLightClick);
    chkGrid = new QCheckBox(tr("Game field &grid"), page);
    connect(chkGrid, &QCheckBox::toggled, this, &TfrmOptions::RepaintSample);
    // No handler is connected: the previews do not use this box, and its state is read only when
    // the settings are applied.
    chkSquare = new QCheckBox(tr("Always &quadrate the game field"), page);
    for (QCheckBox* box : {chkCellMarks, chkLight, chkGrid, chkSquare})
        right->addWidget(box);
    right->addSpacing(3);

    // 4. The default schemes.
    btnDefault8bit = new QPushButton(tr("Default &8-bit color scheme"), page);
    // With 8 the scheme turns lighting off and the grid on and loads ColorScheme8Bit; with 16 it
    // does the reverse and loads ColorScheme16Bit.
    connect(btnDefault8bit, &QPushButton::clicked, this, [this] { SetDefaultScheme(8); });
    btnDefault16bit = new QPushButton(tr("Default 1&6-bit color scheme"), page);
    connect(btnDefault16bit, &QPushButton::clicked, this, [this] { SetDefaultScheme(16); });
    right->addWidget(btnDefault8bit);
    right->addWidget(btnDefault16bit);
    right->addStretch(1);
    columns->addLayout(right, 1);
    return page;
}

QWidget* TfrmOptions::createViewPage()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(10, 8, 10, 8);
    column->setSpacing(5);
    // The boxes get no handlers, so ticking one changes nothing until OK or Apply. Each caption's
    // Alt letter must differ from the others on the page and from R, A and H of the bottom
    // buttons.
    const auto box = [page, column](const QString& caption) {
        auto* check = new QCheckBox(caption, page);
        column->addWidget(check);
        return check;
    };
    chkToolBar = box(tr("&Toolbar (recommended)"));
    chkToolTips = box(tr("Pop-up h&ints (recommended)"));
    chkFlatButtons = box(tr("Pop-up &borders on tool bar buttons"));
    chkStatusBar = box(tr("&Status bar (recommended)"));
    chkScorePanel = box(tr("S&core panel"));
    chkHistoryPanel = box(tr("Hist&ory panel"));
    chkButtonPanel = box(tr("&New game button on Score panel"));
    chkMoveHint = box(tr("Show possible &moves (recommended for beginners)"));
    chkShowLastMove = box(tr("Mark the computer's &last move"));
    chkAnimateMoves = box(tr("Animate &flipping pieces"));
    column->addStretch(1);
    return page;
}

QWidget* TfrmOptions::createSoundPage()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(6);

    // 1. One row per event, with its on/off box.
    lstSounds = new QTreeWidget(page);
    // Column 0 holds the event's name and tick, column 1 its sound file. Fill and apply find a row
    // by its event number, so the list must not be sorted or reordered.
    lstSounds->setColumnCount(2);
    lstSounds->setHeaderLabels({tr("Event"), tr("File")});
    lstSounds->setColumnWidth(0, 140);
    lstSounds->setColumnWidth(1, 280);
    lstSounds->setRootIsDecorated(false);
    lstSounds->setUniformRowHeights(true);
    lstSounds->setSelectionMode(QAbstractItemView::SingleSelection);
    lstSounds->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Otherwise the file column would be stretched to fit the view and would not keep the width
    // set above.
    lstSounds->header()->setStretchLastSection(false);
    // An item view receives its mouse events on the viewport, so a filter on the list alone would
    // miss the double click that runs lstSoundsDblClick.
    lstSounds->viewport()->installEventFilter(this);
    column->addWidget(lstSounds, 1);

    // 2. The switch and the three buttons.
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    chkSound = new QCheckBox(tr("&Play sounds"), page);
    // FillFromSettings calls UpdateSoundControls directly as well, because toggled stays silent
    // when the box already has the right state.
    connect(chkSound, &QCheckBox::toggled, this, &TfrmOptions::UpdateSoundControls);
    row->addWidget(chkSound);
    row->addStretch(1);
    const auto button = [this, page, row](const QString& caption, void (TfrmOptions::*handler)()) {
        return addButton(this, page, row, caption, handler);
    };
    btnBrowse = button(tr("&Browse"), &TfrmOptions::btnBrowseClick);
    btnTest = button(tr("&Test"), &TfrmOptions::btnTestClick);
    btnStop = button(tr("&Stop"), &TfrmOptions::btnStopClick);
    // Nothing has been played yet when the page is created, so there is nothing to stop.
    btnStop->setEnabled(false);
    column->addLayout(row);
    return page;
}
