/*
 * Turns the program's arguments into a result that says what to do and which files to use. The
 * arguments are first copied into strings, then read from left to right; parsing only records the
 * decision and prints or opens nothing.
 */
#include "ui/command_line.h"

#include <QtGlobal>

// The macro only marks the text for translation; the constant itself stays in English.
const char* const CommandLineUsage =
    QT_TRANSLATE_NOOP("CommandLine", "Usage: reversi [--ini FILE] [--load FILE]\n"
                                     "Velmo Reversi, a game of logic: play Reversi against the computer.\n"
                                     "\n"
                                     "  --ini FILE   keep the settings in FILE instead of reversi.ini\n"
                                     "  --load FILE  open the game saved in FILE and play on\n"
                                     "  --version    print the program's version and exit\n"
                                     "  --help       print this text and exit\n");

TCommandLine parseCommandLine(const std::vector<std::string>& arguments)
{
    TCommandLine result;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--version") {
            result.Action = TCommandLine::TAction::PrintVersion;
            // Returns at once, so later arguments are not looked at.
            return result;
        }
        if (argument == "--help") {
            result.Action = TCommandLine::TAction::PrintHelp;
            return result;
        }
        // As the last argument, the option has no value and falls through to the unknown ones.
        if (argument == "--ini" && i + 1 < arguments.size()) {
            // The next argument is taken whatever it looks like: "--ini --help" names a file
            // "--help".
            result.IniFileName = arguments[++i];
            continue;
        }
        if (argument == "--load" && i + 1 < arguments.size()) {
            result.LoadFileName = arguments[++i];
            continue;
        }
        result.Action = TCommandLine::TAction::UnknownOption;
        result.UnknownOption = argument;
        return result;
    }
    return result;
}

std::vector<std::string> commandLineArguments(int argc, const char* const argv[])
{
    std::vector<std::string> arguments;
    // Starts at 1 to skip the program's own name.
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    return arguments;
}
