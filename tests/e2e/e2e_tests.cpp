// The game as a user meets it: the real executable in a real X window.
// The test starts `reversi` with a fresh settings file in flat, pure colours,
// finds the board on a screenshot, clicks a legal cell with xdotool, waits for
// the computer's reply, then closes the window through the exit question and
// checks that the settings file was written.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>

#include <cmath>

namespace {

// Flat colours that nothing else in the window uses.
const QRgb ComputerColour = qRgb(255, 0, 0);
const QRgb UserColour = qRgb(0, 0, 255);
const QRgb CellColour = qRgb(0, 128, 0);

const char* const IniText =
    "[Logic]\r\nDelay=0\r\nLevel=1\r\nFieldSize=8\r\nInitPos=0\r\n"
    "[View]\r\nMoveHint=0\r\nLightEffect=0\r\nFieldGrid=0\r\nCellMarks=0\r\n"
    "[Sound]\r\nSound=0\r\n"
    "[Color]\r\nComputer=255\r\nHuman=16711680\r\nChipBorder=0\r\nCell1=32768\r\nCell2=32768\r\n"
    "Grid=0\r\nFrame=8421504\r\n";

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(10000);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

void pause(int ms)
{
    QThread::msleep(ms);
    QCoreApplication::processEvents();
}

QImage screenshot()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// What a screenshot shows of the board: the cells' box, and the pieces inside it.
struct BoardShot {
    QRect cells;
    int computerPixels = 0, userPixels = 0;
    QPointF pieceCentre;  // centre of all piece pixels
    QRect pieces;         // box of all piece pixels
};

BoardShot readBoard(const QImage& img)
{
    BoardShot s;
    int x1 = img.width(), y1 = img.height(), x2 = -1, y2 = -1;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (CellColour & 0xFFFFFF)) {
                x1 = std::min(x1, x);
                y1 = std::min(y1, y);
                x2 = std::max(x2, x);
                y2 = std::max(y2, y);
            }
    }
    if (x2 < 0)
        return s;
    s.cells = QRect(QPoint(x1, y1), QPoint(x2, y2));
    double sx = 0, sy = 0;
    int px1 = x2, py1 = y2, px2 = x1, py2 = y1;
    for (int y = y1; y <= y2; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = x1; x <= x2; ++x) {
            const QRgb c = line[x] & 0xFFFFFF;
            const bool computer = c == (ComputerColour & 0xFFFFFF), user = c == (UserColour & 0xFFFFFF);
            if (!computer && !user)
                continue;
            (computer ? s.computerPixels : s.userPixels)++;
            sx += x;
            sy += y;
            px1 = std::min(px1, x);
            py1 = std::min(py1, y);
            px2 = std::max(px2, x);
            py2 = std::max(py2, y);
        }
    }
    const int n = s.computerPixels + s.userPixels;
    if (n > 0) {
        s.pieceCentre = QPointF(sx / n, sy / n);
        s.pieces = QRect(QPoint(px1, py1), QPoint(px2, py2));
    }
    return s;
}

}  // namespace

TEST(RealWindow, PlaysAMoveAndSavesTheSettingsOnExit)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no X display";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath("reversi.ini");
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(IniText);
    }
    const QByteArray before = [&] {
        QFile f(ini);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    QProcess game;
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    game.start(QStringLiteral(REVERSI_EXE), {QStringLiteral("--ini"), ini});
    ASSERT_TRUE(game.waitForStarted(10000));

    // 1. The start position: four pieces in the middle of the board.
    BoardShot start;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20000) {
        start = readBoard(screenshot());
        if (start.computerPixels > 0 && start.userPixels > 0)
            break;
        pause(100);
    }
    ASSERT_GT(start.computerPixels, 0) << "the board never showed the computer's pieces";
    ASSERT_GT(start.userPixels, 0) << "the board never showed the user's pieces";
    screenshot().save(QStringLiteral(E2E_SHOT_DIR "/e2e-start.png"));

    // The two colours' pixels are two discs each; the box of all four discs is
    // one cell pitch plus one disc wide.
    const double discArea = (start.computerPixels + start.userPixels) / 4.0;
    const double disc = 2.0 * std::sqrt(discArea / M_PI);
    const double pitch = start.pieces.width() - disc;
    ASSERT_GT(pitch, 8.0);

    // 2. The user plays D3: the cell above the computer's piece on D4.
    const QPoint d3 = (start.pieceCentre + QPointF(-pitch / 2, -1.5 * pitch)).toPoint();
    run("xdotool", {"mousemove", QString::number(d3.x()), QString::number(d3.y())});
    pause(200);
    run("xdotool", {"click", "1"});

    // 3. Wait for the computer's reply: after it at least six pieces stand.
    BoardShot after;
    clock.restart();
    while (clock.elapsed() < 20000) {
        pause(200);
        after = readBoard(screenshot());
        if ((after.computerPixels + after.userPixels) / discArea > 5.5 && after.computerPixels > discArea * 1.5)
            break;
    }
    screenshot().save(QStringLiteral(E2E_SHOT_DIR "/e2e-after-move.png"));
    const double pieces = (after.computerPixels + after.userPixels) / discArea;
    EXPECT_GT(pieces, 4.5) << "the board shows no more than the four start pieces";
    EXPECT_GE(std::lround(pieces), 6) << "the computer did not reply";

    // 4. Close through the exit question and answer Yes.
    run("xdotool", {"key", "--clearmodifiers", "alt+F4"});
    clock.restart();
    bool closed = false;
    while (clock.elapsed() < 15000 && !closed) {
        pause(300);
        run("xdotool", {"key", "y"});  // the "&Yes" button's mnemonic
        closed = game.waitForFinished(500);
    }
    if (!closed) {
        game.kill();
        game.waitForFinished();
    }
    ASSERT_TRUE(closed) << "the window did not close after the exit question";
    EXPECT_EQ(game.exitCode(), 0);

    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray saved = f.readAll();
    EXPECT_NE(saved, before);
    EXPECT_TRUE(saved.contains("Width=")) << saved.constData();
    EXPECT_TRUE(saved.contains("RightWidth=")) << saved.constData();
}

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
