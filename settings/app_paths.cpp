#include "app_paths.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string ExecutablePath()
{
    std::error_code Error;
    const fs::path Path = fs::read_symlink("/proc/self/exe", Error);
    return Error ? std::string() : Path.string();
}

std::string ExecutableFolder()
{
    const std::string Path = ExecutablePath();
    const auto Slash = Path.rfind('/');
    return Slash == std::string::npos ? std::string("./") : Path.substr(0, Slash + 1);
}

namespace {

std::string ConfigFolder()
{
    const char* Xdg = std::getenv("XDG_CONFIG_HOME");
    if (Xdg && *Xdg == '/')
        return std::string(Xdg) + "/velmo-reversi/";
    const char* Home = std::getenv("HOME");
    return std::string(Home && *Home ? Home : ".") + "/.config/velmo-reversi/";
}

}  // namespace

std::string DefaultIniFileName()
{
    const std::string Exe = ExecutablePath();
    if (!Exe.empty()) {
        fs::path Ini(Exe);
        Ini.replace_extension(".ini");
        if (access(Ini.parent_path().c_str(), W_OK) == 0)
            return Ini.string();
    }
    return ConfigFolder() + "reversi.ini";
}
