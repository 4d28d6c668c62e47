// The command line: the game's own options read in order, the real program
// taking Qt's standard options before it reads its own, and its texts in the
// language the environment names.

#include "ui/command_line.h"

#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

using TAction = TCommandLine::TAction;

// One parse and what must come of it. Arguments start at the first option, without the program's
// name. LoadFileName has no column here, so a test of its own checks it.
struct TLineRow {
    std::vector<std::string> Arguments;
    TAction Action;
    std::string IniFileName;
    std::string UnknownOption;
};

class TCommandLineTest : public ::testing::TestWithParam<TLineRow> {};

// All three results are compared on every row, so an empty UnknownOption also asserts that nothing
// was reported, and an empty IniFileName that no file was taken.
TEST_P(TCommandLineTest, ReadsTheGamesOwnOptionsInOrder)
{
    const TLineRow& row = GetParam();
    const TCommandLine line = parseCommandLine(row.Arguments);
    EXPECT_EQ(line.Action, row.Action);
    EXPECT_EQ(line.IniFileName, row.IniFileName);
    EXPECT_EQ(line.UnknownOption, row.UnknownOption);
}

// A later --ini replaces an earlier one, so a.ini then b.ini leaves b.ini. The option takes the
// next argument whatever it looks like, so "--help" becomes a file name; with nothing after it,
// --ini itself is reported as unknown. The first --version, --help or unknown option settles the
// action and ends the reading: "--bogus" after --version goes unreported. The parser knows none of
// Qt's options, hence -style is unknown to it.
INSTANTIATE_TEST_SUITE_P(
    Lines, TCommandLineTest,
    ::testing::Values(TLineRow{{}, TAction::Run, "", ""}, TLineRow{{"--ini", "a.ini"}, TAction::Run, "a.ini", ""},
                      TLineRow{{"--ini", "a.ini", "--ini", "b.ini"}, TAction::Run, "b.ini", ""},
                      TLineRow{{"--ini", "--help"}, TAction::Run, "--help", ""},
                      TLineRow{{"--ini"}, TAction::UnknownOption, "", "--ini"},
                      TLineRow{{"--ini", "a.ini", "--version", "--bogus"}, TAction::PrintVersion, "a.ini", ""},
                      TLineRow{{"--help", "--version"}, TAction::PrintHelp, "", ""},
                      TLineRow{{"--bogus", "--version"}, TAction::UnknownOption, "", "--bogus"},
                      TLineRow{{"-style", "fusion"}, TAction::UnknownOption, "", "-style"}));

TEST(CommandLine, LoadTakesTheGameFileBesideTheOtherOptions)
{
    const TCommandLine line = parseCommandLine({"--load", "a.rev", "--ini", "b.ini"});
    EXPECT_EQ(line.Action, TAction::Run);
    EXPECT_EQ(line.LoadFileName, "a.rev");
    EXPECT_EQ(line.IniFileName, "b.ini");
    // A --load without its value is reported under its own name, just as --ini is.
    const TCommandLine missing = parseCommandLine({"--load"});
    EXPECT_EQ(missing.Action, TAction::UnknownOption);
    EXPECT_EQ(missing.UnknownOption, "--load");
}

// What one finished run of the program left behind, with the two output streams kept apart so that
// a test can tell which one a text went to.
struct TRun {
    int ExitCode;
    QString Output;
    QString Errors;
};

// The environment with LANG alone choosing the language.
QProcessEnvironment inLanguage(QProcessEnvironment environment, const QString& language)
{
    // These three come before LANG when the locale is looked up, so one inherited from the
    // tester's session would override the language asked for.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), language);
    return environment;
}

// The program in the language LANG gives, English unless a test says otherwise.
TRun runGame(const QStringList& arguments, const QProcessEnvironment& environment,
             const QString& language = QStringLiteral("C.UTF-8"))
{
    QProcess game;
    game.setProcessEnvironment(inLanguage(environment, language));
    game.start(QStringLiteral(REVERSI_EXE), arguments);
    // The check is EXPECT because ASSERT returns without a value and cannot stand in a function
    // that returns one. After a timeout of 30 seconds the test is marked failed and goes on with
    // whatever was collected.
    EXPECT_TRUE(game.waitForFinished(30000)) << arguments.join(' ').toStdString();
    return {game.exitCode(), QString::fromLocal8Bit(game.readAllStandardOutput()),
            QString::fromLocal8Bit(game.readAllStandardError())};
}

// Windows are drawn in memory and sound goes to no device, so the runs need neither a screen nor
// audio hardware. Only a copy of the environment is changed, not that of the test itself.
QProcessEnvironment offscreen()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    return environment;
}

TEST(CommandLine, QtsOwnOptionsAreTakenBeforeTheGamesAreRead)
{
    // The forms differ on purpose: an option with its value as a separate argument, a flag without
    // a value, and a value joined by "=". Were one left for the game's parser, it would stop there
    // as unknown and the exit code would be 2, not 0.
    const QStringList withQtOptions[] = {
        {"-style", "fusion", "--version"},
        {"-reverse", "--version"},
        {"-qwindowgeometry", "300x200+10+10", "--version"},
        {"-platform", "offscreen", "--version"},
        {"--style=fusion", "--version"},
    };
    for (const QStringList& arguments : withQtOptions) {
        const TRun run = runGame(arguments, offscreen());
        EXPECT_EQ(run.ExitCode, 0) << arguments.join(' ').toStdString() << "\n" << run.Errors.toStdString();
        // Only the start is compared, so a new version number does not break the test.
        EXPECT_TRUE(run.Output.startsWith("Velmo Reversi ")) << run.Output.toStdString();
    }
    const TRun help = runGame({"-style", "fusion", "--help"}, offscreen());
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_EQ(help.Output.toStdString(), CommandLineUsage);
}

TEST(CommandLine, AnOptionNeitherQtNorTheGameKnowsStopsTheGame)
{
    const TRun run = runGame({"-style", "fusion", "--bogus"}, offscreen());
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_TRUE(run.Output.isEmpty());
    // Qt may have warned of its own before the game's text.
    const std::string expected = std::string("reversi: unknown option '--bogus'\n\n") + CommandLineUsage;
    EXPECT_TRUE(run.Errors.endsWith(QString::fromStdString(expected))) << run.Errors.toStdString();
}

TEST(CommandLine, VersionAndHelpNeedNoDisplay)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With no platform plugin named and no display to connect to, starting the graphical interface
    // would fail on a desktop Unix, so an exit code of 0 shows the answer came without it.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    const TRun version = runGame({"--ini", "unused.ini", "--version"}, environment);
    EXPECT_EQ(version.ExitCode, 0) << version.Errors.toStdString();
    EXPECT_TRUE(version.Output.startsWith("Velmo Reversi ")) << version.Output.toStdString();
    const TRun help = runGame({"--help"}, environment);
    EXPECT_EQ(help.ExitCode, 0) << help.Errors.toStdString();
    EXPECT_EQ(help.Output.toStdString(), CommandLineUsage);
}

// LANG chooses the language and LANGUAGE, where set, comes before it; a
// language without a catalogue leaves the text English.
TEST(CommandLine, HelpIsPrintedInTheLanguageOfTheLocale)
{
    // The expected text is read straight from the catalogue, such as velmo-reversi_de.qm, so a
    // reworded translation needs no change here.
    const auto usageIn = [](const char* language) {
        QTranslator catalogue;
        EXPECT_TRUE(catalogue.load(QLocale(QString::fromLatin1(language)), QStringLiteral("velmo-reversi"),
                                   QStringLiteral("_"), QStringLiteral(REVERSI_TRANSLATIONS_DIR)));
        return catalogue.translate("CommandLine", CommandLineUsage);
    };
    const QString german = usageIn("de");
    // Pins a real translation: without it, an empty text from the catalogue could match an empty
    // output below.
    EXPECT_TRUE(german.startsWith("Aufruf: reversi [--ini DATEI] [--load DATEI]\n")) << german.toStdString();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    EXPECT_EQ(runGame({"--help"}, environment, QStringLiteral("de_DE.UTF-8")).Output, german);

    QProcessEnvironment withLanguage = inLanguage(environment, QStringLiteral("de_DE.UTF-8"));
    // Set after inLanguage, which removes LANGUAGE. For the same reason the program is started
    // directly here: runGame would strip the variable again.
    withLanguage.insert(QStringLiteral("LANGUAGE"), QStringLiteral("ru"));
    QProcess game;
    game.setProcessEnvironment(withLanguage);
    game.start(QStringLiteral(REVERSI_EXE), {"--help"});
    ASSERT_TRUE(game.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(game.readAllStandardOutput()), usageIn("ru"));

    EXPECT_EQ(runGame({"--help"}, environment, QStringLiteral("pt_BR.UTF-8")).Output.toStdString(), CommandLineUsage);
}

}  // namespace
