// The game as a user meets it: the real executable in a real X window under
// a real window manager (openbox). The test starts `reversi` with a fresh
// settings file in flat, pure colours, finds the board on a screenshot,
// clicks a legal cell with xdotool, waits for the computer's reply, takes
// both back with Ctrl+Z and plays them again with Ctrl+Y and Ctrl+Shift+Z,
// asks for a hint with H and finds its yellow mark on the board,
// has the window manager maximise the window, maximise it only vertically (as tiling
// does) and put it in full screen, each time checking that the window stays
// on the screen with a square board in the middle of its panel and that
// leaving the state gives the old size back; then snaps it wide, where the
// square rule must stop at the bottom of the screen; then closes the window
// through the exit question and checks that the settings file was written.
// A second run starts the game with --load and a saved game of four moves,
// finds that position on the board and turns the move values on with V.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMargins>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>

#include <cmath>
#include <functional>
#include <string>

namespace {

// Flat colours that nothing else in the window uses.
const QRgb ComputerColor = qRgb(255, 0, 0);
const QRgb UserColor = qRgb(0, 0, 255);
const QRgb CellColor = qRgb(0, 128, 0);
const QRgb HintMarkColor = qRgb(255, 224, 0);     // the yellow of the hint's mark
const QRgb BestValueColor = qRgb(255, 224, 0);    // the best move values' yellow
const QRgb ValueHaloColor = qRgb(255, 255, 255);  // the white halo of the other values
const QRgb FrameColor = qRgb(128, 128, 128);

// The right column beside the board at its design width, with its splitter.
constexpr int RightColumn = 200 + 2;

// How long one change of the window's size may take, in milliseconds; every
// wait for the window manager together stays well inside the test's limit.
constexpr int WindowManagerWait = 5000;

const char* const IniText =
    "[Logic]\r\nDelay=0\r\nLevel=1\r\nFieldSize=8\r\nInitPos=0\r\n"
    "[View]\r\nMoveHint=0\r\nLightEffect=0\r\nFieldGrid=0\r\nCellMarks=0\r\n"
    "[Sound]\r\nSound=0\r\n"
    "[Color]\r\nComputer=255\r\nHuman=16711680\r\nChipBorder=0\r\nCell1=32768\r\nCell2=32768\r\n"
    "Grid=0\r\nFrame=8421504\r\n";

QString run(const QString& program, const QStringList& args, int* exitCode = nullptr)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(10000);
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

void pause(int ms)
{
    QThread::msleep(ms);
    QCoreApplication::processEvents();
}

// Polls `done` until it holds or `ms` milliseconds have passed.
bool waitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        pause(100);
    }
    return true;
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
            if ((line[x] & 0xFFFFFF) == (CellColor & 0xFFFFFF)) {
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
            const bool computer = c == (ComputerColor & 0xFFFFFF), user = c == (UserColor & 0xFFFFFF);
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

// The game's window as the window manager sees it.
struct TWindowView {
    QRect client;   // the window without its frame, on the screen
    QMargins edge;  // the frame the window manager draws around it
    QString state;  // its _NET_WM_STATE
    QRect frame() const { return client.marginsAdded(edge); }
};

QString gameWindow()
{
    return run("xdotool", {"search", "--onlyvisible", "--name", "^Velmo Reversi$"}).section('\n', 0, 0);
}

TWindowView viewOf(const QString& id)
{
    TWindowView v;
    int x = 0, y = 0, w = 0, h = 0;
    for (QString line : run("xwininfo", {"-id", id}).split('\n')) {
        line = line.trimmed();
        const int value = line.section(':', 1).trimmed().toInt();
        if (line.startsWith("Absolute upper-left X:"))
            x = value;
        else if (line.startsWith("Absolute upper-left Y:"))
            y = value;
        else if (line.startsWith("Width:"))
            w = value;
        else if (line.startsWith("Height:"))
            h = value;
    }
    v.client = QRect(x, y, w, h);
    const QStringList extents = run("xprop", {"-id", id, "_NET_FRAME_EXTENTS"}).section('=', 1).split(',');
    if (extents.size() == 4)
        v.edge = QMargins(extents[0].toInt(), extents[2].toInt(), extents[1].toInt(), extents[3].toInt());
    v.state = run("xprop", {"-id", id, "_NET_WM_STATE"});
    return v;
}

// A state the window manager can put the window in, as wmctrl names it.
struct THeldState {
    const char* Name;
    const char* Properties;  // for wmctrl -b add,... and remove,...
    QStringList Atoms;       // what _NET_WM_STATE then holds
    bool FillsScreen;        // the frame covers the whole screen, not only its height
};

const THeldState HeldStates[] = {
    {"maximised",
     "maximized_vert,maximized_horz",
     {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"},
     true},
    {"maximised vertically", "maximized_vert", {"_NET_WM_STATE_MAXIMIZED_VERT"}, false},
    {"full screen", "fullscreen", {"_NET_WM_STATE_FULLSCREEN"}, true},
};

bool holds(const TWindowView& v, const THeldState& s)
{
    for (const QString& atom : s.Atoms)
        if (!v.state.contains(atom))
            return false;
    return true;
}

// Has the window manager put the window in `s` and the game laid out the board for it?
bool settledIn(const QString& id, const THeldState& s, const QRect& screen)
{
    const TWindowView v = viewOf(id);
    if (!holds(v, s))
        return false;
    const QRect frame = v.frame();
    if (s.FillsScreen ? frame != screen : frame.height() != screen.height())
        return false;
    const QRect cells = readBoard(screenshot()).cells;
    return cells.isValid() && v.client.contains(cells) && std::abs(cells.width() - cells.height()) <= 1;
}

// The board on the screen is square, in the middle of the panel left of the
// right column, with the panel's colour beside it on its longer side.
void checkBoardInPanel(const QImage& shot, const QRect& client)
{
    const QRect cells = readBoard(shot).cells;
    ASSERT_TRUE(cells.isValid());
    EXPECT_LE(std::abs(cells.width() - cells.height()), 1);
    const QRect panel(client.left(), cells.top(), client.width() - RightColumn, cells.height());
    EXPECT_NEAR(cells.center().x(), panel.center().x(), 3);
    const int cell = cells.width() / 8;
    const bool wide = panel.width() > client.height() - 100;
    const QPoint before =
        wide ? QPoint(cells.left() - cell, cells.center().y()) : QPoint(cells.center().x(), cells.top() - cell);
    const QPoint after =
        wide ? QPoint(cells.right() + cell, cells.center().y()) : QPoint(cells.center().x(), cells.bottom() + cell);
    if (shot.rect().contains(before) && shot.rect().contains(after)) {
        const QRgb around = shot.pixel(before) & 0xFFFFFF;
        EXPECT_EQ(around, shot.pixel(after) & 0xFFFFFF);
        EXPECT_NE(around, FrameColor & 0xFFFFFF);
        EXPECT_NE(around, CellColor & 0xFFFFFF);
    } else {
        ADD_FAILURE() << "the board reaches past the screen";
    }
}

void checkHeldState(const QString& id, const THeldState& s, const QRect& screen)
{
    SCOPED_TRACE(s.Name);
    const TWindowView normal = viewOf(id);
    ASSERT_TRUE(normal.client.isValid());
    run("wmctrl", {"-i", "-r", id, "-b", QStringLiteral("add,") + s.Properties});
    const bool settled = waitFor([&] { return settledIn(id, s, screen); }, WindowManagerWait);
    const QImage shot = screenshot();
    shot.save(QStringLiteral(E2E_SHOT_DIR "/e2e-%1.png").arg(QString(s.Name).replace(' ', '-')));
    const TWindowView held = viewOf(id);
    EXPECT_TRUE(settled) << "state " << held.state.toStdString() << ", frame " << held.frame().width() << "x"
                         << held.frame().height() << "+" << held.frame().x() << "+" << held.frame().y();

    // The window manager's size, all of it on the screen.
    EXPECT_TRUE(screen.contains(held.frame()));
    checkBoardInPanel(shot, held.client);

    // Leaving the state gives the old size back.
    run("wmctrl", {"-i", "-r", id, "-b", QStringLiteral("remove,") + s.Properties});
    const bool restored = waitFor(
        [&] {
            const TWindowView v = viewOf(id);
            return !holds(v, s) && v.client.size() == normal.client.size();
        },
        WindowManagerWait);
    EXPECT_TRUE(restored) << "size after leaving: " << viewOf(id).client.width() << "x" << viewOf(id).client.height()
                          << ", before: " << normal.client.width() << "x" << normal.client.height();
}

// A window manager that snaps the window to a size without holding it: the
// square rule sets the height, but no further than the bottom of the screen.
void checkSnappedWide(const QString& id, const QRect& screen)
{
    SCOPED_TRACE("snapped wide");
    const TWindowView normal = viewOf(id);
    const int width = screen.width() - 100;
    run("xdotool", {"windowsize", id, QString::number(width), "400"});
    const bool settled = waitFor(
        [&] {
            const TWindowView v = viewOf(id);
            const QRect cells = readBoard(screenshot()).cells;
            return v.client.width() == width && v.client.height() > 400 && screen.contains(v.frame()) &&
                   cells.isValid() && std::abs(cells.width() - cells.height()) <= 1;
        },
        WindowManagerWait);
    const QImage shot = screenshot();
    shot.save(QStringLiteral(E2E_SHOT_DIR "/e2e-snapped-wide.png"));
    const TWindowView wide = viewOf(id);
    EXPECT_TRUE(settled) << "frame " << wide.frame().width() << "x" << wide.frame().height() << "+" << wide.frame().x()
                         << "+" << wide.frame().y();
    EXPECT_TRUE(screen.contains(wide.frame()));
    checkBoardInPanel(shot, wide.client);

    // Back at its old width, the square rule gives the old height too.
    run("xdotool", {"windowsize", id, QString::number(normal.client.width()), "400"});
    EXPECT_TRUE(waitFor([&] { return viewOf(id).client.size() == normal.client.size(); }, WindowManagerWait))
        << "size: " << viewOf(id).client.width() << "x" << viewOf(id).client.height();
}

// Closes the game with Alt+F4 and answers Yes to the exit question (and to
// any question after it).
void closeThroughExitQuestion(QProcess& game)
{
    run("xdotool", {"key", "--clearmodifiers", "alt+F4"});
    QElapsedTimer clock;
    clock.start();
    bool closed = false;
    while (clock.elapsed() < 15000 && !closed) {
        pause(300);
        run("xdotool", {"key", "y"});  // the "&Yes" button's mnemonic
        // The game may end while the events are processed in between;
        // waitForFinished answers false once it has been seen to end.
        closed = game.state() == QProcess::NotRunning || game.waitForFinished(500);
    }
    if (!closed) {
        game.kill();
        game.waitForFinished();
    }
    ASSERT_TRUE(closed) << "the window did not close after the exit question";
    EXPECT_EQ(game.exitCode(), 0);
}

// Waits for the window manager that the script started.
bool windowManagerUp()
{
    return waitFor(
        [] {
            int code = -1;
            run("wmctrl", {"-m"}, &code);
            return code == 0;
        },
        10000);
}

bool writeFile(const QString& fileName, const QByteArray& text)
{
    QFile f(fileName);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

// What each cell of an 8 x 8 board shows, row by row from the top: 'C' the
// computer's piece, 'U' the user's, '.' none. A cell counts as a piece when
// a third of its middle is the piece's colour.
std::string cellsShown(const QImage& shot)
{
    const QRect cells = readBoard(shot).cells;
    if (!cells.isValid())
        return {};
    const double pitch = (cells.width() + 1) / 8.0;
    std::string shown;
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            const QPoint centre(cells.left() + int((column + 0.5) * pitch), cells.top() + int((row + 0.5) * pitch));
            const int r = int(pitch / 3);
            int computer = 0, user = 0;
            for (int y = centre.y() - r; y <= centre.y() + r; ++y)
                for (int x = centre.x() - r; x <= centre.x() + r; ++x) {
                    const QRgb c = shot.pixel(x, y) & 0xFFFFFF;
                    computer += c == (ComputerColor & 0xFFFFFF);
                    user += c == (UserColor & 0xFFFFFF);
                }
            const int third = (2 * r + 1) * (2 * r + 1) / 3;
            shown += computer > third ? 'C' : user > third ? 'U' : '.';
        }
        shown += '\n';
    }
    return shown;
}

// Pixels of one colour on the board's cells.
int boardPixels(const QImage& shot, QRgb colour)
{
    const QRect cells = readBoard(shot).cells;
    int n = 0;
    for (int y = cells.top(); y <= cells.bottom(); ++y)
        for (int x = cells.left(); x <= cells.right(); ++x)
            n += (shot.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

}  // namespace

TEST(RealWindow, PlaysAMoveAndSavesTheSettingsOnExit)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no X display";
    ASSERT_TRUE(windowManagerUp()) << "no window manager";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath("reversi.ini");
    ASSERT_TRUE(writeFile(ini, IniText));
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

    // 4. Ctrl+Z takes the move and its reply back to the four start pieces;
    //    Ctrl+Y and Ctrl+Shift+Z each play them again.
    const auto showsPieces = [&](const BoardShot& expected) {
        return waitFor(
            [&] {
                const BoardShot now = readBoard(screenshot());
                return std::abs(now.computerPixels - expected.computerPixels) < discArea / 4 &&
                       std::abs(now.userPixels - expected.userPixels) < discArea / 4;
            },
            10000);
    };
    const std::pair<const char*, const char*> takeBacks[] = {{"ctrl+z", "ctrl+y"}, {"ctrl+z", "ctrl+shift+z"}};
    for (const auto& [undo, redo] : takeBacks) {
        SCOPED_TRACE(redo);
        run("xdotool", {"key", "--clearmodifiers", undo});
        EXPECT_TRUE(showsPieces(start)) << "the board did not go back to the start";
        screenshot().save(QStringLiteral(E2E_SHOT_DIR "/e2e-after-undo.png"));
        run("xdotool", {"key", "--clearmodifiers", redo});
        EXPECT_TRUE(showsPieces(after)) << "the move and its reply did not come back";
    }

    // 4b. H marks the hint's cell with a yellow diamond.
    const auto hintPixels = [] { return boardPixels(screenshot(), HintMarkColor); };
    EXPECT_EQ(hintPixels(), 0);
    run("xdotool", {"key", "--clearmodifiers", "h"});
    EXPECT_TRUE(waitFor([&] { return hintPixels() > 20; }, 10000)) << "no hint's mark on the board";
    screenshot().save(QStringLiteral(E2E_SHOT_DIR "/e2e-hint.png"));

    // 5. The window manager's sizes, and back.
    const QString id = gameWindow();
    ASSERT_FALSE(id.isEmpty()) << "the game's window was not found";
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    for (const THeldState& state : HeldStates)
        checkHeldState(id, state, screen);
    checkSnappedWide(id, screen);

    // 6. Close through the exit question and answer Yes.
    closeThroughExitQuestion(game);

    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray saved = f.readAll();
    EXPECT_NE(saved, before);
    EXPECT_TRUE(saved.contains("Width=")) << saved.constData();
    EXPECT_TRUE(saved.contains("RightWidth=")) << saved.constData();
}

TEST(RealWindow, OpensTheGameGivenWithLoadAndShowsMoveValues)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no X display";
    ASSERT_TRUE(windowManagerUp()) << "no window manager";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath("reversi.ini"), saved = dir.filePath("four.rev");
    ASSERT_TRUE(writeFile(ini, IniText));
    // The user's F5 and E6, the computer's F6 and F4: the user is to move.
    ASSERT_TRUE(writeFile(saved, "VelmoReversi 1\nSize=8\nFirstMove=user\nLevel=1\n\nf5f6e6f4\n"));

    QProcess game;
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    game.start(QStringLiteral(REVERSI_EXE), {QStringLiteral("--ini"), ini, QStringLiteral("--load"), saved});
    ASSERT_TRUE(game.waitForStarted(10000));

    // 1. The board shows the game's position, not the start.
    const std::string position = "........\n"
                                 "........\n"
                                 "........\n"
                                 "...CCC..\n"
                                 "...UUC..\n"
                                 "....UC..\n"
                                 "........\n"
                                 "........\n";
    std::string shown;
    EXPECT_TRUE(waitFor(
        [&] {
            shown = cellsShown(screenshot());
            return shown == position;
        },
        20000))
        << "the board shows\n"
        << shown;
    screenshot().save(QStringLiteral(E2E_SHOT_DIR "/e2e-loaded.png"));

    // 2. V shows the values of the user's moves: the best in yellow, the
    //    others in white halos, where nothing of the two colours was before.
    const QImage before = screenshot();
    EXPECT_EQ(boardPixels(before, BestValueColor), 0);
    EXPECT_EQ(boardPixels(before, ValueHaloColor), 0);
    run("xdotool", {"key", "--clearmodifiers", "v"});
    EXPECT_TRUE(waitFor(
        [] {
            const QImage shot = screenshot();
            return boardPixels(shot, BestValueColor) > 10 && boardPixels(shot, ValueHaloColor) > 10;
        },
        10000))
        << "no move values on the board";
    screenshot().save(QStringLiteral(E2E_SHOT_DIR "/e2e-move-values.png"));
    EXPECT_EQ(cellsShown(screenshot()), position) << "the values changed the pieces";

    closeThroughExitQuestion(game);
}

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
