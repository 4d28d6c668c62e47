// Boards, score charts and the face in their main variants, each checked
// where a fault would show; with REVERSI_SHOTS set to a folder they are also
// saved there as PNG files to look at.
#include "board_painter.h"
#include "canvas.h"
#include "field_layout.h"
#include "pixel_count.h"
#include "sample_board.h"
#include "score_painter.h"
#include "smile.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

void saveIfAsked(const QImage& picture, const QString& name)
{
    const QString folder = qEnvironmentVariable("REVERSI_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    EXPECT_TRUE(picture.save(QDir(folder).filePath(name))) << name.toStdString();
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

void checkBoard(const QString& name, int side, int n, bool light, bool grid, bool marks)
{
    const TSampleBoard board(
        side, n, {light, grid, marks}, [n](int c, int r) { return sampleCell(n, c, r); },
        [n](int c, int r) { return sampleCell(n, c, r) == 0 && (c + r) % 7 == 0; });
    const TBoardScene& s = board.Scene;
    QImage image = makeCanvasImage(side, side);
    TCanvas canvas(image);
    paintBoard(canvas, s);
    saveIfAsked(image, name);

    // The corner cell is empty and no hint; beside the centre lies a user's
    // piece, flat in its colour or lit from it.
    SCOPED_TRACE(name.toStdString());
    const TPixelPoint corner = cellCentre(s.Layout, 1, 1);
    const QRgb atCorner = image.pixel(corner.X, corner.Y);
    EXPECT_TRUE(atCorner == toQRgb(SampleColors.Cell1) || atCorner == toQRgb(SampleColors.Cell2))
        << std::hex << atCorner;
    ASSERT_EQ(sampleCell(n, n / 2 + 1, n / 2), -1);
    const TPixelPoint piece = cellCentre(s.Layout, n / 2 + 1, n / 2);
    const QRgb atPiece = image.pixel(piece.X, piece.Y);
    if (light)
        EXPECT_NE(atPiece, atCorner);
    else
        EXPECT_EQ(atPiece, toQRgb(SampleColors.Human)) << std::hex << atPiece;
}

TEST(Screenshots, Boards)
{
    checkBoard("board8-lit-grid-marks.png", 342, 8, true, true, true);
    checkBoard("board8-flat-grid-marks.png", 342, 8, false, true, true);
    checkBoard("board8-lit-nogrid.png", 342, 8, true, false, false);
    checkBoard("board8-flat-nogrid.png", 342, 8, false, false, false);
    checkBoard("board24-lit-grid-marks.png", 800, 24, true, true, true);
    checkBoard("board24-flat-nogrid-marks.png", 800, 24, false, false, true);
    checkBoard("board24-lit-small.png", 240, 24, true, true, true);
}

TEST(Screenshots, ScoreAndFace)
{
    for (bool light : {true, false}) {
        QImage image = makeCanvasImage(178, 58);
        TCanvas canvas(image);
        TScoreScene s;
        s.ComputerCount = 20;
        s.UserCount = 31;
        s.ScoreScale = 31;
        s.Background = SamplePanel;
        s.Computer = SampleColors.Computer;
        s.Human = SampleColors.Human;
        s.ChipBorder = SampleColors.ChipBorder;
        s.LightEffect = light;
        paintScore(canvas, s);
        saveIfAsked(image, light ? "score-lit.png" : "score-flat.png");
        // Flat bars are their pieces' colours, the user's taller one with more of them.
        if (!light) {
            EXPECT_GT(CountPixels(image, SampleColors.Computer), 0);
            EXPECT_GT(CountPixels(image, SampleColors.Human), CountPixels(image, SampleColors.Computer));
        }
    }
    TSmilePlan plan;
    plan.Hair = plan.LeftHair = plan.RightHair = true;
    plan.Frame2Mouth = TSmileMouth::WideSmile;
    plan.LeftEyeWinks = true;
    QImage previous;
    for (int frame = 1; frame <= 4; ++frame) {
        QImage image = makeCanvasImage(35, 27);
        TCanvas canvas(image);
        canvas.setBrushColor(SamplePanel);
        canvas.fillRect(0, 0, 35, 27);
        for (int f = 1; f <= frame; ++f)
            paintSmileFrame(canvas, plan, f, SamplePanel);
        saveIfAsked(image.scaled(35 * 8, 27 * 8), QStringLiteral("face-frame%1.png").arg(frame));
        // Every frame draws on the panel and changes the face.
        EXPECT_LT(CountPixels(image, SamplePanel), 35 * 27) << frame;
        EXPECT_NE(image, previous) << frame;
        previous = image;
    }
}

}  // namespace
