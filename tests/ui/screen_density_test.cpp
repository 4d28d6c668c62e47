// The window on a screen that scales (this program runs with QT_SCALE_FACTOR
// set, at 1.25, 1.5, 2 and 3): the board, the score bars and the Preferences
// sample are painted in the screen's own pixels, not at 1x and stretched;
// their one-pixel lines stay one device pixel wide; a click hits the cell
// under the pointer; the toolbar's pictures have versions of their own for
// the ratio. With REVERSI_SHOTS set to a folder the pictures are also saved
// there to look at.

#include "window_fixture.h"

#include "canvas.h"
#include "field_layout.h"
#include "flip_picture.h"
#include "hint_mark.h"
#include "last_move_mark.h"
#include "options.h"
#include "piece_images.h"
#include "preference_previews.h"
#include "reversi.h"
#include "saved_shot.h"
#include "score_painter.h"
#include "tool_images.h"
#include "ui/about_box.h"
#include "ui/event_widgets.h"
#include "ui/flip_animation.h"
#include "ui/options_widgets.h"

#include <QAction>
#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

#include <cmath>

namespace {

qreal ScreenRatio()
{
    return qApp->devicePixelRatio();
}

QString ShotName(const char* what)
{
    return QStringLiteral("%1-at-%2x.png").arg(QLatin1String(what)).arg(ScreenRatio());
}

// The share of a picture's edge pixels inside `part` (a pixel of another
// colour than `ground` next to one of it) that lie in a 2 x 2 block of one
// colour. A picture painted at 1x and stretched to 2x is all such blocks, so
// the share is 1; stretched to 1.5x every other row and column is doubled
// and a disc's share is a third or more. Painted in the screen's own pixels
// the edge of a disc is a curve one pixel thin, with next to no such block.
double BlockyEdgeShare(const QImage& picture, const QRect& part, QRgb ground)
{
    const auto at = [&picture](int x, int y) { return picture.pixel(x, y); };
    const auto uniform = [&](int x, int y) {
        const QRgb p = at(x, y);
        return at(x + 1, y) == p && at(x, y + 1) == p && at(x + 1, y + 1) == p;
    };
    int edges = 0, blocky = 0;
    for (int y = part.top() + 1; y < part.bottom(); ++y)
        for (int x = part.left() + 1; x < part.right(); ++x) {
            const QRgb p = at(x, y);
            if (p == ground)
                continue;
            if (at(x - 1, y) != ground && at(x + 1, y) != ground && at(x, y - 1) != ground && at(x, y + 1) != ground)
                continue;
            ++edges;
            if (uniform(x, y) || uniform(x - 1, y) || uniform(x, y - 1) || uniform(x - 1, y - 1))
                ++blocky;
        }
    EXPECT_GT(edges, 0);
    return edges > 0 ? double(blocky) / edges : 1.0;
}

// How many pixels of `color` run from (x, y) on along the row, one way.
int RunLength(const QImage& picture, int x, int y, int step, QRgb color)
{
    int n = 0;
    while (x >= 0 && x < picture.width() && picture.pixel(x, y) == color) {
        ++n;
        x += step;
    }
    return n;
}

// An image of the board's parts (a piece, a turning piece) laid on the shot
// with its top-left corner at o: how many of its pixels are opaque, and how
// many of those the shot shows in another colour.
struct TOverlay {
    int Covered = 0;
    int Differing = 0;
};
TOverlay Overlay(const QImage& image, const QImage& shot, TPixelPoint o)
{
    TOverlay v;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) {
                ++v.Covered;
                v.Differing += (image.pixel(x, y) | 0xFF000000u) != shot.pixel(o.X + x, o.Y + y);
            }
    return v;
}

class TScreenDensityTest : public TWindowTest {
protected:
    void Open(bool light, bool grid)
    {
        Start("Delay=0\nLevel=1\nFieldSize=8\n");
        TOptions& options = Window->Options();
        options.LightEffect = light;
        options.FieldGrid = grid;
        options.CellMarks = true;
        Window->resize(820, 600);
        Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
        Window->NewGame();
        QCoreApplication::processEvents();
    }
    QRgb Colour(int item) const { return toQRgb(Window->Options().Colors[std::size_t(item)]); }
    // The board's layout in the paint box's device pixels.
    TFieldLayout DeviceLayout() const
    {
        const QSize box = Window->pbGameField->deviceSize();
        return computeFieldLayout(box.width(), box.height(), 8);
    }
    QImage BoardShot() const
    {
        const QPixmap shot = Window->pbGameField->grab();
        EXPECT_EQ(shot.devicePixelRatio(), ScreenRatio());
        return shot.toImage().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(TScreenDensityTest, TheScreenScales)
{
    // The rest of this program means something only on a screen that scales.
    EXPECT_GT(ScreenRatio(), 1.0);
    Open(true, true);
    const QSize logical = Window->pbGameField->size();
    EXPECT_EQ(Window->pbGameField->deviceSize(),
              QSize(qRound(logical.width() * ScreenRatio()), qRound(logical.height() * ScreenRatio())));
}

TEST_F(TScreenDensityTest, BoardPiecesAreThePieceImagesOfTheDeviceLayout)
{
    // Lit and flat, each piece on the screen is, pixel for pixel, the piece
    // image shaded for a cell of the device-pixel layout.
    for (const bool light : {false, true}) {
        SCOPED_TRACE(light ? "lit" : "flat");
        Open(light, true);
        const QImage shot = BoardShot();
        saveShotIfAsked(Window->grab().toImage(), ShotName(light ? "window8-lit" : "window8-flat"));
        const TFieldLayout f = DeviceLayout();
        ASSERT_EQ(shot.size(), QSize(f.Width, f.Height));
        const TColorScheme& colors = Window->Options().Colors;
        const TPieceImages pieces = buildPieceImages(
            f, {colors[ColorItem::Computer], colors[ColorItem::Human], colors[ColorItem::ChipBorder]}, true, light);
        for (const auto& [column, row] : {std::pair{4, 4}, std::pair{5, 4}, std::pair{4, 5}, std::pair{5, 5}}) {
            const int side = Window->Reversi().GetCell(column, row);
            const QImage& piece = pieces[side == ComputerPiece ? ComputerPieceImage : UserPieceImage];
            const TOverlay v = Overlay(piece, shot, cellOrigin(f, column, row));
            EXPECT_GT(v.Covered, 0);
            EXPECT_EQ(v.Differing, 0) << column << "," << row;
        }
    }
}

TEST_F(TScreenDensityTest, DiscEdgesAreNotStretchedBlocks)
{
    for (const bool light : {false, true}) {
        SCOPED_TRACE(light ? "lit" : "flat");
        Open(light, false);
        const QImage shot = BoardShot();
        const TFieldLayout f = DeviceLayout();
        const TPixelPoint o = cellOrigin(f, 4, 4);
        const QRect cell(o.X, o.Y, f.CellWidth, f.CellHeight);
        // Lit, the cell around the piece holds its shadow; flat, only the cell colour.
        const QRgb ground = shot.pixel(cell.topLeft() + QPoint(1, 1));
        EXPECT_LT(BlockyEdgeShare(shot, cell, ground), 0.1);
    }
}

TEST_F(TScreenDensityTest, BoardLinesAreOneDevicePixel)
{
    Open(false, true);
    const QImage shot = BoardShot();
    const TFieldLayout f = DeviceLayout();
    // Across the middle of row 1, empty at the start: the raised frame's
    // light line on the left and dark line on the right, and the grid line
    // between the first two cells.
    const int y = cellCentre(f, 1, 1).Y;
    const QRgb frame = Colour(ColorItem::Frame), grid = Colour(ColorItem::Grid);
    EXPECT_EQ(RunLength(shot, f.FrameLeft, y, 1, qRgb(255, 255, 255)), 1);
    EXPECT_EQ(shot.pixel(f.FrameLeft + 1, y), frame);
    EXPECT_EQ(RunLength(shot, f.FrameRight, y, -1, qRgb(0, 0, 0)), 1);
    EXPECT_EQ(shot.pixel(f.FrameRight - 1, y), frame);
    const int gridX = cellOrigin(f, 2, 1).X;
    EXPECT_EQ(RunLength(shot, gridX, y, 1, grid), 1);
    EXPECT_EQ(RunLength(shot, gridX, y, -1, grid), 1);
}

TEST_F(TScreenDensityTest, AClickHitsTheCellUnderThePointer)
{
    // Where the device-pixel layout puts a legal cell's first column of
    // pixels, a click on the logical point over it plays that cell; one
    // logical pixel to the left, over the neighbouring cell, it does not.
    Open(false, true);
    const TFieldLayout f = DeviceLayout();
    const qreal r = ScreenRatio();
    // D3 is legal for the user at the start; C3 is not.
    const TPixelPoint o = cellOrigin(f, 4, 3);
    const int y = int(std::ceil(cellCentre(f, 4, 3).Y / r));
    const int firstX = int(std::ceil(o.X / r));  // the first logical point whose device pixel is in D3
    ASSERT_LT(int(std::floor((firstX - 1) * r)), o.X);
    QTest::mouseClick(Window->pbGameField, Qt::LeftButton, {}, QPoint(firstX - 1, y));
    EXPECT_EQ(Window->Reversi().GetCell(3, 3), EmptyCell);
    EXPECT_EQ(Window->Reversi().GetCell(4, 3), EmptyCell);
    QTest::mouseClick(Window->pbGameField, Qt::LeftButton, {}, QPoint(firstX, y));
    EXPECT_NE(Window->Reversi().GetCell(4, 3), EmptyCell);
}

TEST_F(TScreenDensityTest, MarksLieWhereTheDeviceLayoutPutsThem)
{
    // The computer's last move and the hint's diamond, drawn on the
    // device-pixel layout: the dot only inside its box, the diamond's rims
    // one device pixel wide around its yellow band.
    Open(false, true);
    Window->Options().ShowLastMove = true;
    Window->UserMove(4, 3);
    Window->mnHint->trigger();
    ASSERT_GT(Window->GetHintColumn(), 0);
    ASSERT_GT(Window->GetLastMoveColumn(), 0);
    QCoreApplication::processEvents();
    const QImage shot = BoardShot();
    saveShotIfAsked(Window->grab().toImage(), ShotName("window8-marks"));
    const TFieldLayout f = DeviceLayout();
    const TOptions& o = Window->Options();
    const QRgb mark = toQRgb(lastMoveMarkColor(o.Colors[ColorItem::Computer], o.Colors[ColorItem::Human]));
    const TPixelBox box = lastMoveMarkBox(f, Window->GetLastMoveColumn(), Window->GetLastMoveRow(), 1);
    EXPECT_EQ(shot.pixel((box.X1 + box.X2) / 2, (box.Y1 + box.Y2) / 2), mark);
    int inside = 0, all = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) == mark) {
                ++all;
                inside += x >= box.X1 && x < box.X2 && y >= box.Y1 && y < box.Y2;
            }
    EXPECT_GT(all, 0);
    EXPECT_EQ(inside, all);

    const TPixelPoint c = cellCentre(f, Window->GetHintColumn(), Window->GetHintRow());
    const THintMarkSize size = hintMarkSize(f);
    const QRgb yellow = toQRgb(HintMarkColor), rim = toQRgb(HintMarkRimColor);
    EXPECT_EQ(RunLength(shot, c.X + size.Outer, c.Y, -1, yellow), size.Width);
    EXPECT_EQ(RunLength(shot, c.X + size.Outer + 1, c.Y, 1, rim), 1);
    EXPECT_EQ(RunLength(shot, c.X + size.Outer - size.Width, c.Y, -1, rim), 1);
}

TEST_F(TScreenDensityTest, ATurningPieceIsTheNarrowedPieceImageOfTheDeviceLayout)
{
    // C1 captures B1 and the computer cannot answer; a tenth of the way
    // through its turn B1 shows its old side narrowed, pixel for pixel.
    Start("Delay=0\nLevel=1\nFieldSize=4\n");
    TOptions& options = Window->Options();
    options.AnimateMoves = true;
    options.LightEffect = false;
    options.FieldGrid = false;
    qint64 now = 0;
    Window->FlipAnimation().setClock([&now] { return now; });
    Window->resize(700, 520);
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    Window->NewGame();
    SetBoard({"OX..", "....", "OX..", "...."});
    const QSize box = Window->pbGameField->deviceSize();
    const TFieldLayout f = computeFieldLayout(box.width(), box.height(), 4);
    const TPixelPoint c = cellCentre(f, 3, 1);
    const qreal r = ScreenRatio();
    QTest::mouseClick(Window->pbGameField, Qt::LeftButton, {},
                      QPoint(int(std::ceil(c.X / r)), int(std::ceil(c.Y / r))));
    ASSERT_EQ(Board()[0], "OOO.");
    ASSERT_TRUE(Window->FlipAnimation().isRunning());
    now = TFlipAnimation::DurationMs / 10;
    const QImage shot = BoardShot();
    const TFlipFrame frame = flipFrame(Window->FlipAnimation().phase());
    ASSERT_TRUE(frame.SideBefore);
    const TColorScheme& colors = Window->Options().Colors;
    const TPieceImages pieces = buildPieceImages(
        f, {colors[ColorItem::Computer], colors[ColorItem::Human], colors[ColorItem::ChipBorder]}, false, false);
    const QImage turning = narrowedPiece(pieces[ComputerPieceImage], pieceBox(f, 0), frame.Fraction);
    const TPixelPoint o = cellOrigin(f, 2, 1);
    const TOverlay v = Overlay(turning, shot, o);
    EXPECT_GT(v.Covered, 0);
    EXPECT_LT(v.Covered, Overlay(pieces[ComputerPieceImage], shot, o).Covered);  // narrowed
    EXPECT_EQ(v.Differing, 0);
    Window->FlipAnimation().stop();  // its clock reads a local of this test
}

TEST_F(TScreenDensityTest, ScoreBarsArePaintedInDevicePixels)
{
    Open(false, true);
    const QPixmap grabbed = Window->pbScore->grab();
    const QImage shot = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
    saveShotIfAsked(shot, ShotName("score"));
    const QSize box = Window->pbScore->deviceSize();
    ASSERT_EQ(shot.size(), box);
    // The chart the painter makes on the device-pixel box, pixel for pixel.
    TScoreScene scene;
    scene.ComputerCount = 2;
    scene.UserCount = 2;
    scene.ScoreScale = Window->GetScoreScale();
    scene.Background = fromQRgb(shot.pixel(0, 0));
    scene.Computer = Window->Options().Colors[ColorItem::Computer];
    scene.Human = Window->Options().Colors[ColorItem::Human];
    scene.ChipBorder = Window->Options().Colors[ColorItem::ChipBorder];
    QImage expected = makeCanvasImage(box.width(), box.height());
    TCanvas canvas(expected);
    paintScore(canvas, scene);
    EXPECT_TRUE(shot == expected);
    // The bar's side line is one device pixel, and its caps are no stretched blocks.
    const TScoreChart chart = computeScoreChart(box.width(), box.height(), 2, 2, scene.ScoreScale);
    const TScoreBar& bar = chart.Computer;
    const int y = bar.YBottom - (bar.YBottom - bar.YTop) / 2;
    EXPECT_EQ(RunLength(shot, bar.X1, y, 1, toQRgb(scene.ChipBorder)), 1);
    EXPECT_EQ(shot.pixel(bar.X1 + 1, y), toQRgb(scene.Computer));
    EXPECT_LT(BlockyEdgeShare(shot, QRect(0, 0, box.width(), box.height()), toQRgb(scene.Background)), 0.1);
}

TEST_F(TScreenDensityTest, PreferencesSampleIsPaintedInDevicePixels)
{
    StartWithIni("");
    Window->mnOptionsClick();
    TfrmOptions& d = *Preferences;
    d.PageControl1->setCurrentIndex(1);
    d.chkLight->setChecked(false);
    d.chkGrid->setChecked(true);
    d.chkCellMarks->setChecked(false);
    saveShotIfAsked(d.grab().toImage(), ShotName("prefs-field"));
    const QImage shot = d.pbSample->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int side = qRound(SampleSide * ScreenRatio());
    ASSERT_EQ(shot.size(), QSize(side, side));
    // The frame line and the grid lines stay one device pixel.
    const QRgb frame = shot.pixel(side / 2, 3);
    EXPECT_EQ(RunLength(shot, 0, side / 2, 1, qRgb(255, 255, 255)), 1);
    EXPECT_EQ(shot.pixel(1, side / 2), frame);
    EXPECT_EQ(RunLength(shot, side - 1, side / 2, -1, qRgb(0, 0, 0)), 1);
    const QRgb grid = toQRgb(d.WorkingColors()[ColorItem::Grid]);
    const int gridX = qRound(45 * ScreenRatio());  // between the first two columns of cells
    EXPECT_EQ(RunLength(shot, gridX, qRound(30 * ScreenRatio()), 1, grid), 1);
    // The rim of the piece on the second cell of the second row is no
    // stretched blocks.
    const int from = qRound(45 * ScreenRatio()) + 1, to = qRound(75 * ScreenRatio());
    const QRect cell(from, from, to - from, to - from);
    EXPECT_LT(BlockyEdgeShare(shot, cell, shot.pixel(cell.topLeft())), 0.1);

    d.chkLight->setChecked(true);
    d.chkCellMarks->setChecked(true);
    saveShotIfAsked(d.grab().toImage(), ShotName("prefs-field-lit-marks"));

    // The initial-position thumbnails of the "Logic" page: laid out on the
    // box's device pixels, their pieces' rims no stretched blocks either.
    d.PageControl1->setCurrentIndex(0);
    saveShotIfAsked(d.grab().toImage(), ShotName("prefs-logic"));
    const QImage thumbnail = d.pbInitPos1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QSize box = d.pbInitPos1->deviceSize();
    ASSERT_EQ(thumbnail.size(), box);
    const int half = std::min(box.width(), box.height()) / 2;
    const QRect first(1, 1, half - 1, half - 1);
    EXPECT_LT(BlockyEdgeShare(thumbnail, first, thumbnail.pixel(first.topLeft())), 0.1);
}

TEST_F(TScreenDensityTest, ToolbarPicturesHaveTheirOwnVersionForTheRatio)
{
    // A toolbar picture at the screen's ratio is the picture painted at that
    // size, not the 16-pixel one stretched.
    Start();
    const int px = qRound(16 * ScreenRatio());
    const QIcon icon = FindCommand(*Window, "mnNewGame")->icon();
    const QImage shown = icon.pixmap(QSize(16, 16), ScreenRatio()).toImage();
    EXPECT_EQ(shown.size(), QSize(px, px));
    EXPECT_TRUE(shown.convertToFormat(QImage::Format_ARGB32) ==
                paintToolImage(tiNewGame, px).convertToFormat(QImage::Format_ARGB32));
}

TEST_F(TScreenDensityTest, AboutBoxIconIsPaintedAtTheScreensDensity)
{
    Start();
    TfrmAbout about(Window.get());
    const int px = qRound(32 * ScreenRatio());
    const QLabel* icon = nullptr;
    for (const QLabel* label : about.findChildren<QLabel*>())
        if (!label->pixmap().isNull())
            icon = label;
    ASSERT_NE(icon, nullptr);
    const QPixmap shown = icon->pixmap();
    EXPECT_EQ(shown.devicePixelRatio(), ScreenRatio());
    EXPECT_EQ(icon->size(), QSize(32, 32));
    EXPECT_TRUE(shown.toImage().convertToFormat(QImage::Format_ARGB32) ==
                paintProgramIcon(px).convertToFormat(QImage::Format_ARGB32));
}

}  // namespace
