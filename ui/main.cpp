// Velmo Reversi: start-up. Reads the command line, creates the main window
// (which loads the settings and sets up the first game) and runs the event
// loop until the main window has closed.

#include "tool_images.h"
#include "ui/command_line.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/options_dialog.h"
#include "ui/translations.h"
#include "ui/version.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QPixmap>

#include <cstdio>

namespace {

QIcon programIcon()
{
    QIcon icon;
    for (int px : {16, 32, 48, 256})
        icon.addPixmap(QPixmap::fromImage(paintProgramIcon(px)));
    return icon;
}

// Prints what --version or --help asks for, or tells of an unknown option;
// the exit code, or -1 when the game is to run.
// The texts in the language of the installed catalogues.
int answerCommandLine(const TCommandLine& line)
{
    const QByteArray usage = QCoreApplication::translate("CommandLine", CommandLineUsage).toUtf8();
    switch (line.Action) {
    case TCommandLine::TAction::PrintVersion: std::printf("%s %s\n", ReversiProductName, ReversiFileVersion); return 0;
    case TCommandLine::TAction::PrintHelp: std::fputs(usage.constData(), stdout); return 0;
    case TCommandLine::TAction::UnknownOption:
        std::fputs(QCoreApplication::translate("CommandLine", "reversi: unknown option '%1'")
                       .arg(QString::fromStdString(line.UnknownOption))
                       .toUtf8()
                       .constData(),
                   stderr);
        std::fprintf(stderr, "\n\n%s", usage.constData());
        return 2;
    case TCommandLine::TAction::Run: break;
    }
    return -1;
}

}  // namespace

int main(int argc, char* argv[])
{
    // --version and --help answer before the window system is asked for, so
    // they work without a display, unless an option the game does not know
    // comes first: that may be one of Qt's, which QApplication takes below.
    // They are printed in the user's language, for which a core application
    // holds the catalogues; it needs no display.
    const TCommandLine early = parseCommandLine(commandLineArguments(argc, argv));
    if (early.Action == TCommandLine::TAction::PrintVersion || early.Action == TCommandLine::TAction::PrintHelp) {
        QCoreApplication core(argc, argv);
        loadTranslations(translationsFolder());
        return answerCommandLine(early);
    }

    // 1. The application, which takes Qt's own options out of the
    //    arguments, and the catalogues of the user's language; what is left
    //    must be the game's. Then its title, version, desktop name and icon. Its help file is "Reversi.hlp" beside the
    //    executable, which the main window opens.
    QApplication application(argc, argv);
    loadTranslations(translationsFolder());
    const TCommandLine line = parseCommandLine(commandLineArguments(argc, argv));
    if (const int exitCode = answerCommandLine(line); exitCode >= 0)
        return exitCode;
    TMainWindowSetup setup;
    setup.IniFileName = line.IniFileName;
    setup.LoadFileName = line.LoadFileName;
    installFontSubstitutes();
    QApplication::setApplicationName(QStringLiteral(ReversiProductName));
    QApplication::setApplicationVersion(QStringLiteral(ReversiFileVersion));
    QGuiApplication::setDesktopFileName(QStringLiteral(ReversiAppId));
    QApplication::setWindowIcon(programIcon());

    // 2. The main window: settings, first game and greeting come before it shows.
    TfrmMain frmMain(setup);

    // 3. The Preferences dialog, hidden; the main window owns it, and it
    //    lives for the whole run and goes just before the main window.
    createOptionsDialog(frmMain);
    frmMain.show();

    // 4. The event loop runs until the main window has closed.
    return application.exec();
}
