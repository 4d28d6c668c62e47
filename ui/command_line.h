#pragma once
// The game's own command-line options: --ini FILE, --load FILE, --version
// and --help.
//
// Qt's standard options (-style, -platform, -reverse, -qwindowgeometry and
// the rest) belong to QApplication, which takes them out of the argument
// list when it is made. The game reads its own options twice: once before
// the application exists, so that --version and --help work without a
// display as long as only the game's options come before them, and once
// after QApplication has taken its own, when whatever is left and not the
// game's is an unknown option.

#include <string>
#include <vector>

struct TCommandLine {
    enum class TAction { Run, PrintVersion, PrintHelp, UnknownOption };
    TAction Action = TAction::Run;
    std::string IniFileName;    // --ini FILE; empty: the game's own INI file
    std::string LoadFileName;   // --load FILE: a game to open at start-up
    std::string UnknownOption;  // the first argument that is not the game's
};

// Reads the arguments after the program's name, in order: the first
// --version, --help or unknown argument decides; --ini and --load take the
// next argument as their file (the last one wins). Either without a file is
// an unknown option.
TCommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The arguments after the program's name.
std::vector<std::string> commandLineArguments(int argc, const char* const argv[]);

// The usage text that --help prints and an unknown option follows with, in
// English; the program prints it translated in the "CommandLine" context.
extern const char* const CommandLineUsage;
