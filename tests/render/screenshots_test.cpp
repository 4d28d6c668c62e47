// Pictures to look at: with REVERSI_SHOTS set to a folder, paints boards and
// score charts in their main variants and saves them there as PNG files.
#include "board_painter.h"
#include "score_painter.h"
#include "smile.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

const BoardColours Colours = {0x0000FF, 0xFFFFFF, 0x000000, 0x00A000, 0x008000, 0x000000, 0x808080};
constexpr TColor Panel = 0xC8D0D4;

QString shotsFolder()
{
    return qEnvironmentVariable("REVERSI_SHOTS");
}

// A position from the middle of a game: the starting square plus a few
// rings of pieces.
int sampleCell(int n, int c, int r)
{
    const int m = n / 2;
    if (c == 1 && r == 1)
        return 0;
    if (std::abs(c - m) + std::abs(r - m) > n / 2)
        return 0;
    return (c * 7 + r * 3) % 5 < 2 ? 1 : -1;
}

void saveBoard(const QString& name, int side, int n, bool light, bool grid, bool marks)
{
    BoardScene s;
    s.Layout = computeFieldLayout(side, side, n);
    s.Colours = Colours;
    s.Background = Panel;
    s.LightEffect = light;
    s.FieldGrid = grid;
    s.CellMarks = marks;
    s.MoveHint = true;
    s.HintsVisible = true;
    s.CursorShown = true;
    s.CursorColumn = n / 2;
    s.CursorRow = n / 2;
    s.GetCell = [n](int c, int r) { return sampleCell(n, c, r); };
    s.IsUserMoveLegal = [n](int c, int r) { return sampleCell(n, c, r) == 0 && (c + r) % 7 == 0; };
    const PieceImages pieces =
        buildPieceImages(s.Layout, {Colours.Computer, Colours.Human, Colours.ChipBorder}, grid, light);
    s.Pieces = &pieces;
    QImage image = makeCanvasImage(side, side);
    TCanvas canvas(image);
    paintBoard(canvas, s);
    ASSERT_TRUE(image.save(QDir(shotsFolder()).filePath(name)));
}

TEST(Screenshots, Boards)
{
    if (shotsFolder().isEmpty())
        GTEST_SKIP() << "REVERSI_SHOTS not set";
    QDir().mkpath(shotsFolder());
    saveBoard("board8-lit-grid-marks.png", 342, 8, true, true, true);
    saveBoard("board8-flat-grid-marks.png", 342, 8, false, true, true);
    saveBoard("board8-lit-nogrid.png", 342, 8, true, false, false);
    saveBoard("board8-flat-nogrid.png", 342, 8, false, false, false);
    saveBoard("board24-lit-grid-marks.png", 800, 24, true, true, true);
    saveBoard("board24-flat-nogrid-marks.png", 800, 24, false, false, true);
    saveBoard("board24-lit-small.png", 240, 24, true, true, true);
}

TEST(Screenshots, ScoreAndFace)
{
    if (shotsFolder().isEmpty())
        GTEST_SKIP() << "REVERSI_SHOTS not set";
    QDir().mkpath(shotsFolder());
    for (bool light : {true, false}) {
        QImage image = makeCanvasImage(178, 58);
        TCanvas canvas(image);
        ScoreScene s;
        s.ComputerCount = 20;
        s.UserCount = 31;
        s.ScoreScale = 31;
        s.Background = Panel;
        s.Computer = Colours.Computer;
        s.Human = Colours.Human;
        s.ChipBorder = Colours.ChipBorder;
        s.LightEffect = light;
        paintScore(canvas, s);
        ASSERT_TRUE(image.save(QDir(shotsFolder()).filePath(light ? "score-lit.png" : "score-flat.png")));
    }
    SmilePlan plan;
    plan.Hair = plan.LeftHair = plan.RightHair = true;
    plan.Frame2Mouth = SmileMouth::WideSmile;
    plan.LeftEyeWinks = true;
    for (int frame = 1; frame <= 4; ++frame) {
        QImage image = makeCanvasImage(35, 27);
        TCanvas canvas(image);
        canvas.setBrushColor(Panel);
        canvas.fillRect(0, 0, 35, 27);
        for (int f = 1; f <= frame; ++f)
            paintSmileFrame(canvas, plan, f, Panel);
        ASSERT_TRUE(image.scaled(35 * 8, 27 * 8)
                        .save(QDir(shotsFolder()).filePath(QStringLiteral("face-frame%1.png").arg(frame))));
    }
}

}  // namespace
