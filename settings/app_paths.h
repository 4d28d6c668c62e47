#pragma once
// Where the program finds itself and its INI file.

#include <string>

// Full path of the running executable, symbolic links resolved; empty when
// the system does not tell.
std::string executablePath();

// The executable's folder with its closing "/"; "./" when unknown.
std::string executableFolder();

// The INI file of this copy of the game: the executable's path with ".ini"
// in place of its extension when that folder can be written (a copy run from
// its own folder), otherwise "reversi.ini" in the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config, then velmo-reversi/).
std::string defaultIniFileName();
