#include "atomic_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool WriteAll(int File, std::string_view Content)
{
    while (!Content.empty()) {
        const ssize_t Written = write(File, Content.data(), Content.size());
        if (Written < 0 && errno == EINTR)
            continue;
        if (Written <= 0)
            return false;
        Content.remove_prefix(static_cast<std::size_t>(Written));
    }
    return true;
}

// The mode a new file gets: read and write for all, less the umask.
mode_t NewFileMode()
{
    const mode_t Mask = umask(0);
    umask(Mask);
    return 0666 & ~Mask;
}

}  // namespace

bool WriteFileAtomically(const std::string& FileName, std::string_view Content)
{
    // 1. The real file behind a symbolic link; a read-only file is refused as
    //    it would be when written in place.
    std::error_code Error;
    fs::path Target(FileName);
    if (fs::is_symlink(Target, Error)) {
        Target = fs::weakly_canonical(Target, Error);
        if (Error)
            return false;
    }
    struct stat Info {};
    const bool Exists = stat(Target.c_str(), &Info) == 0;
    if (Exists && (!S_ISREG(Info.st_mode) || access(Target.c_str(), W_OK) != 0))
        return false;
    const mode_t Mode = Exists ? (Info.st_mode & 07777) : NewFileMode();

    // 2. A missing folder is created (the user's configuration folder on a
    //    first run); the temporary file goes beside the target.
    if (Target.has_parent_path())
        fs::create_directories(Target.parent_path(), Error);
    std::string Temporary = Target.string() + ".XXXXXX";
    std::vector<char> Name(Temporary.begin(), Temporary.end());
    Name.push_back('\0');
    const int File = mkstemp(Name.data());
    if (File < 0)
        return false;
    Temporary = Name.data();

    // 3. Write, keep the old file's permissions, flush to disk, then replace.
    const bool Written = WriteAll(File, Content) && fchmod(File, Mode) == 0 && fsync(File) == 0;
    const bool Closed = close(File) == 0;
    if (Written && Closed && std::rename(Temporary.c_str(), Target.c_str()) == 0)
        return true;
    unlink(Temporary.c_str());
    return false;
}
