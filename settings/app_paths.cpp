/*
 * Asks Linux's /proc for the running executable and derives the program's folder and its INI file
 * name from the answer.
 */
#include "app_paths.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string executablePath()
{
    std::error_code error;
    const fs::path path = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

std::string executableFolder()
{
    const std::string path = executablePath();
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

namespace {

std::string configFolder()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // A relative or empty value is ignored and HOME is used instead.
    if (xdg && *xdg == '/')
        return std::string(xdg) + "/velmo-reversi/";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.config/velmo-reversi/";
}

}  // namespace

std::string defaultIniFileName()
{
    const std::string exe = executablePath();
    if (!exe.empty()) {
        fs::path ini(exe);
        ini.replace_extension(".ini");
        // Only the folder is tested, so an INI file that does not exist yet still gets its place
        // here.
        if (access(ini.parent_path().c_str(), W_OK) == 0)
            return ini.string();
    }
    return configFolder() + "reversi.ini";
}
