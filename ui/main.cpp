// Velmo Reversi: start-up. Reads the command line, creates the main window
// (which loads the settings and sets up the first game) and runs the event
// loop until the main window has closed.

#include "tool_images.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/options_dialog.h"
#include "ui/version.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char* const Usage = "Usage: reversi [--ini FILE]\n"
                          "Velmo Reversi, a game of logic: play Reversi against the computer.\n"
                          "\n"
                          "  --ini FILE   keep the settings in FILE instead of reversi.ini\n"
                          "  --version    print the program's version and exit\n"
                          "  --help       print this text and exit\n";

QIcon programIcon()
{
    QIcon icon;
    for (int px : {16, 32, 48, 256})
        icon.addPixmap(QPixmap::fromImage(PaintProgramIcon(px)));
    return icon;
}

}  // namespace

int main(int argc, char* argv[])
{
    // The command line is read before the window system is asked for, so
    // --version and --help work without a display.
    TMainWindowSetup setup;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("%s %s\n", ReversiProductName, ReversiFileVersion);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(Usage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--ini") == 0 && i + 1 < argc) {
            setup.IniFileName = argv[++i];
            continue;
        }
        std::fprintf(stderr, "reversi: unknown option '%s'\n\n%s", argv[i], Usage);
        return 2;
    }

    // 1. Initialise the application; 2. its title; 3. its help file is
    //    "Reversi.hlp" beside the executable (the main window opens it).
    QApplication application(argc, argv);
    InstallFontSubstitutes();
    QApplication::setApplicationName(QStringLiteral(ReversiProductName));
    QApplication::setApplicationVersion(QStringLiteral(ReversiFileVersion));
    QGuiApplication::setDesktopFileName(QStringLiteral("velmo-reversi"));
    QApplication::setWindowIcon(programIcon());

    // 4. The main window: settings, first game and greeting come before it shows.
    TfrmMain frmMain(setup);

    // 5. The Preferences dialog, hidden; the main window owns it, and it
    //    lives for the whole run and goes just before the main window.
    CreateOptionsDialog(frmMain);
    frmMain.show();

    // 6. The event loop runs until the main window has closed.
    return application.exec();
}
