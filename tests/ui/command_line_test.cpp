// The command line: the game's own options read in order, and the real
// program taking Qt's standard options before it reads its own.

#include "ui/command_line.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

using TAction = TCommandLine::TAction;

struct TLineRow {
    std::vector<std::string> Arguments;
    TAction Action;
    std::string IniFileName;
    std::string UnknownOption;
};

class TCommandLineTest : public ::testing::TestWithParam<TLineRow> {};

TEST_P(TCommandLineTest, ReadsTheGamesOwnOptionsInOrder)
{
    const TLineRow& row = GetParam();
    const TCommandLine line = parseCommandLine(row.Arguments);
    EXPECT_EQ(line.Action, row.Action);
    EXPECT_EQ(line.IniFileName, row.IniFileName);
    EXPECT_EQ(line.UnknownOption, row.UnknownOption);
}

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

struct TRun {
    int ExitCode;
    QString Output;
    QString Errors;
};

TRun runGame(const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(REVERSI_EXE), arguments);
    EXPECT_TRUE(game.waitForFinished(30000)) << arguments.join(' ').toStdString();
    return {game.exitCode(), QString::fromLocal8Bit(game.readAllStandardOutput()),
            QString::fromLocal8Bit(game.readAllStandardError())};
}

QProcessEnvironment offscreen()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    return environment;
}

TEST(CommandLine, QtsOwnOptionsAreTakenBeforeTheGamesAreRead)
{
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
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    const TRun version = runGame({"--ini", "unused.ini", "--version"}, environment);
    EXPECT_EQ(version.ExitCode, 0) << version.Errors.toStdString();
    EXPECT_TRUE(version.Output.startsWith("Velmo Reversi ")) << version.Output.toStdString();
    const TRun help = runGame({"--help"}, environment);
    EXPECT_EQ(help.ExitCode, 0) << help.Errors.toStdString();
    EXPECT_EQ(help.Output.toStdString(), CommandLineUsage);
}

}  // namespace
