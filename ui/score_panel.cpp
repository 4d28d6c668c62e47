// The score panel on the main window: its controls, the bar chart's paint,
// the layout of the counts and the button, and the face animation. The
// pictures come from the score painter and the face frames; these methods
// gather the window's state for them.

#include "ui/main_window.h"

#include "canvas.h"
#include "options.h"
#include "picture_scale.h"
#include "random.h"
#include "score_layout.h"
#include "score_painter.h"
#include "smile.h"
#include "ui/event_widgets.h"
#include "ui/window_color.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Design sizes of the panel's parts, in pixels.
constexpr int ScoreBorder = 11;  // border width 10 inside a one-pixel edge
constexpr int ScoreLabelHeight = 45;
constexpr int NumbersHeight = 71;
constexpr int ButtonsHeight = 29;
constexpr int CountHeight = 45;
constexpr int NameTop = 40;
constexpr int NameHeight = 27;
constexpr int NewGameLeft = 16;
constexpr int NewGameHeight = 28;
constexpr int SmileRightMargin = 19;  // SpeedButton1's left edge from the panel's right edge
constexpr int SmilePauseMs = 200;

QLabel* comicLabel(const QString& text, int pixels, bool bold, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

// The New Game button's picture: a dark and a light piece, lit, designed on
// 16 x 16 pixels; 24 and 32-pixel versions keep it sharp on screens that
// scale.
QIcon newGameIcon()
{
    QIcon icon;
    for (int px : {16, 24, 32}) {
        QImage image(px, px, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        TCanvas canvas(image);
        const TPictureScale k{px / 16.0};
        DrawShadedDisc(canvas, k(0), k(3), k(9), k(12), 0x202020, 0.0f, 0.6f);
        DrawShadedDisc(canvas, k(6), k(3), k(15), k(12), 0xF0F0F0, 0.0f, 0.6f);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace

QWidget* TfrmMain::createScorePanel(QWidget* parent)
{
    auto* panel = new TPanel(parent);
    panScore = panel;
    panel->DesignSize = QSize(200, 225);
    panScore->setMinimumSize(200, 200);
    panScore->setToolTip(tr("Score panel"));
    auto* layout = new QVBoxLayout(panScore);
    layout->setContentsMargins(ScoreBorder, ScoreBorder, ScoreBorder, ScoreBorder);
    layout->setSpacing(0);

    Label1 = comicLabel(tr("Score"), 32, false, panScore);
    Label1->setFixedHeight(ScoreLabelHeight);
    layout->addWidget(Label1);

    pbScore = new TPaintBox(panScore);
    pbScore->OnPaint = [this](QPainter& p) { pbScorePaint(p); };
    layout->addWidget(pbScore, 1);

    auto* numbers = new TPanel(panScore);
    panNumbers = numbers;
    panNumbers->setFixedHeight(NumbersHeight);
    lblPlayer1 = comicLabel(QStringLiteral("0"), 32, true, panNumbers);
    lblColon = comicLabel(QStringLiteral(":"), 32, false, panNumbers);
    lblColon->adjustSize();
    lblPlayer2 = comicLabel(QStringLiteral("0"), 32, true, panNumbers);
    lblPlayer1Name = comicLabel(tr("Computer"), 19, false, panNumbers);
    lblPlayer2Name = comicLabel(tr("You"), 19, false, panNumbers);
    numbers->OnResize = [this] { panNumbersResize(); };
    layout->addWidget(panNumbers);

    auto* buttons = new TPanel(panScore);
    panButtons = buttons;
    panButtons->setFixedHeight(ButtonsHeight);
    btnNewGame = new QPushButton(newGameIcon(), tr("New Game"), panButtons);
    btnNewGame->setGeometry(NewGameLeft, 0, 145, NewGameHeight);
    btnNewGame->setToolTip(tr("Press this button to start a new game"));
    btnNewGame->setFocusPolicy(Qt::NoFocus);
    connect(btnNewGame, &QPushButton::clicked, this, &TfrmMain::btnNewGameClick);
    buttons->OnResize = [this] { panButtonsResize(); };
    layout->addWidget(panButtons);

    // The face and its button float over the heading.
    pbLeftSmile = new TPaintBox(panScore, false);
    pbLeftSmile->setGeometry(10, 10, 35, 27);
    SpeedButton1 = new QToolButton(panScore);
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setToolTip(tr("Smile with me"));
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    SpeedButton1->setGeometry(181, 9, 10, 10);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { AnimateSmile(pbLeftSmile); });
    panel->OnResize = [this] { SpeedButton1->move(panScore->width() - SmileRightMargin, 9); };
    applyDesignTextColors();
    return panScore;
}

void TfrmMain::applyDesignTextColors()
{
    const QColor text = designTextColor(palette());
    for (QLabel* label : {Label1, lblPlayer1, lblColon, lblPlayer2, lblPlayer1Name, lblPlayer2Name}) {
        QPalette own = label->palette();
        own.setColor(QPalette::WindowText, text);
        label->setPalette(own);
    }
}

void TfrmMain::RepaintScore()
{
    pbScore->repaint();
}

void TfrmMain::pbScorePaint(QPainter& target)
{
    // 1. Background and bars into an off-screen picture.
    const auto& colors = m_options->Colors;
    TScoreScene scene;
    scene.ComputerCount = ComputerCount;
    scene.UserCount = UserCount;
    scene.ScoreScale = ScoreScale;
    scene.Background = windowColor(panScore);
    scene.Computer = colors[ColorItem::Computer];
    scene.Human = colors[ColorItem::Human];
    scene.ChipBorder = colors[ColorItem::ChipBorder];
    scene.LightEffect = m_options->LightEffect;
    const QSize box = pbScore->deviceSize();
    QImage image = makeCanvasImage(box.width(), box.height());
    TCanvas canvas(image);
    ScoreScale = paintScore(canvas, scene);
    // 2. Onto the screen in one copy, one image pixel to a device pixel.
    canvas.copyAtRatio(target, pbScore->pixelRatio());
}

void TfrmMain::panNumbersResize()
{
    const TNumbersLayout n = layoutNumbers(panNumbers->width(), lblColon->width());
    lblPlayer1->setGeometry(n.Player1Left, 0, n.Player1Width, CountHeight);
    lblPlayer2->setGeometry(n.Player2Left, 0, n.Player2Width, CountHeight);
    lblColon->move(n.ColonLeft, 0);
    lblPlayer1Name->setGeometry(n.Player1NameLeft, NameTop, n.Player1NameWidth, NameHeight);
    lblPlayer2Name->setGeometry(n.Player2NameLeft, NameTop, n.Player2NameWidth, NameHeight);
}

void TfrmMain::panButtonsResize()
{
    btnNewGame->resize(newGameButtonWidth(panButtons->width(), btnNewGame->x()), btnNewGame->height());
}

void TfrmMain::btnNewGameClick()
{
    NewGame();
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

void TfrmMain::AnimateSmile(TPaintBox* Box)
{
    // The face's chances, drawn in the animation's order.
    const TSmilePlan plan = chooseSmile([this] { return m_random->Random(); });
    // Four frames and the wipe, each shown at once; the window waits between
    // them without taking events, as the face's little show requires.
    const QSize box = Box->deviceSize();
    QImage face = makeCanvasImage(box.width(), box.height());
    const TColor background = windowColor(Box->parentWidget());
    TCanvas canvas(face);
    canvas.setBrushColor(background);
    canvas.fillRect(0, 0, face.width(), face.height());
    Box->OnPaint = [&canvas, Box](QPainter& p) { canvas.copyAtRatio(p, Box->pixelRatio()); };
    for (int frame = 1; frame <= SmileFrameCount; ++frame) {
        paintSmileFrame(canvas, plan, frame, background, Box->pixelRatio());
        Box->repaint();
        if (frame < SmileFrameCount)
            QThread::msleep(SmilePauseMs);
    }
    Box->OnPaint = nullptr;
}
