#include "atomic_write.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// A save's temporary file: this prefix and six letters or digits chosen by
// mkstemp. The name is short whatever the target's name, so it fits in a
// folder entry even beside a file whose name uses the whole limit.
constexpr char TemporaryPrefix[] = ".velmo-reversi.";
constexpr std::size_t TemporaryPrefixLength = sizeof TemporaryPrefix - 1;
constexpr int UniqueLetters = 6;

// The system's limit on symbolic links followed for one name.
constexpr int MaxLinks = 40;

bool writeAll(int file, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The mode a new file gets: read and write for all, less the umask.
mode_t newFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The file a name leads to: its symbolic links followed one by one, also the
// last one when what it names does not exist yet. False for a loop of links.
bool followLinks(fs::path& name)
{
    for (int followed = 0; followed < MaxLinks; ++followed) {
        struct stat info {};
        if (lstat(name.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return true;
        std::error_code error;
        const fs::path next = fs::read_symlink(name, error);
        if (error)
            return false;
        name = next.is_absolute() ? next : name.parent_path() / next;
    }
    return false;
}

bool isTemporaryName(const char* name)
{
    if (std::strlen(name) != TemporaryPrefixLength + UniqueLetters ||
        std::strncmp(name, TemporaryPrefix, TemporaryPrefixLength) != 0)
        return false;
    for (const char* letter = name + TemporaryPrefixLength; *letter; ++letter) {
        const char c = *letter;
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// Removes the temporaries that saves killed on their way left in the folder.
// A save holds a lock on its temporary until the file has its final name, and
// the system drops the lock of a process that dies, so a temporary that can be
// locked belongs to no save in progress, of this process or another. Only
// regular files of this user with exactly the temporaries' naming are touched.
void removeStaleTemporaries(const fs::path& folder)
{
    DIR* listing = opendir(folder.empty() ? "." : folder.c_str());
    if (!listing)
        return;
    const int dir = dirfd(listing);
    while (const dirent* entry = readdir(listing)) {
        if (!isTemporaryName(entry->d_name))
            continue;
        const int file = openat(dir, entry->d_name, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (file < 0)
            continue;
        struct stat opened {
        }, named{};
        if (fstat(file, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == geteuid() &&
            flock(file, LOCK_EX | LOCK_NB) == 0 && fstatat(dir, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            sameFile(opened, named))
            unlinkat(dir, entry->d_name, 0);
        close(file);
    }
    closedir(listing);
}

// Creates this save's temporary in the folder and locks it. A temporary that
// another save's clean-up took in the moment between its creation and the
// lock is given up for a new one. Where the file system has no locks the
// save goes on without one (and no clean-up there can lock a temporary).
int createTemporary(const fs::path& folder, std::string& name)
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::string pattern = (folder / (std::string(TemporaryPrefix) + std::string(UniqueLetters, 'X'))).string();
        const int file = mkostemp(pattern.data(), O_CLOEXEC);
        if (file < 0)
            return -1;
        if (flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(file);
            continue;
        }
        struct stat opened {
        }, named{};
        if (fstat(file, &opened) == 0 && lstat(pattern.c_str(), &named) == 0 && sameFile(opened, named)) {
            name = pattern;
            return file;
        }
        close(file);
    }
    return -1;
}

}  // namespace

bool writeFileAtomically(const std::string& fileName, std::string_view content)
{
    // 1. The real file behind symbolic links, which need not exist yet; a
    //    read-only file is refused as it would be when written in place.
    fs::path target(fileName);
    if (!followLinks(target))
        return false;
    struct stat info {};
    const bool exists = stat(target.c_str(), &info) == 0;
    if (exists && (!S_ISREG(info.st_mode) || access(target.c_str(), W_OK) != 0))
        return false;
    const mode_t mode = exists ? (info.st_mode & 07777) : newFileMode();

    // 2. A missing folder is created (the user's configuration folder on a
    //    first run); temporaries that killed saves left there are removed,
    //    and this save's temporary goes beside the target.
    const fs::path folder = target.parent_path();
    std::error_code error;
    if (!folder.empty())
        fs::create_directories(folder, error);
    removeStaleTemporaries(folder);
    std::string temporary;
    const int file = createTemporary(folder, temporary);
    if (file < 0)
        return false;

    // 3. Write, keep the old file's permissions, flush to disk, then replace.
    //    The temporary stays open, and so locked, until it has been renamed.
    const bool written = writeAll(file, content) && fchmod(file, mode) == 0 && fsync(file) == 0;
    const bool replaced = written && std::rename(temporary.c_str(), target.c_str()) == 0;
    if (!replaced)
        unlink(temporary.c_str());
    close(file);
    return replaced;
}
