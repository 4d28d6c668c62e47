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

bool SameFile(const struct stat& A, const struct stat& B)
{
    return A.st_dev == B.st_dev && A.st_ino == B.st_ino;
}

// The file a name leads to: its symbolic links followed one by one, also the
// last one when what it names does not exist yet. False for a loop of links.
bool FollowLinks(fs::path& Name)
{
    for (int Followed = 0; Followed < MaxLinks; ++Followed) {
        struct stat Info {};
        if (lstat(Name.c_str(), &Info) != 0 || !S_ISLNK(Info.st_mode))
            return true;
        std::error_code Error;
        const fs::path Next = fs::read_symlink(Name, Error);
        if (Error)
            return false;
        Name = Next.is_absolute() ? Next : Name.parent_path() / Next;
    }
    return false;
}

bool IsTemporaryName(const char* Name)
{
    if (std::strlen(Name) != TemporaryPrefixLength + UniqueLetters ||
        std::strncmp(Name, TemporaryPrefix, TemporaryPrefixLength) != 0)
        return false;
    for (const char* Letter = Name + TemporaryPrefixLength; *Letter; ++Letter) {
        const char C = *Letter;
        if (!((C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9')))
            return false;
    }
    return true;
}

// Removes the temporaries that saves killed on their way left in the folder.
// A save holds a lock on its temporary until the file has its final name, and
// the system drops the lock of a process that dies, so a temporary that can be
// locked belongs to no save in progress, of this process or another. Only
// regular files of this user with exactly the temporaries' naming are touched.
void RemoveStaleTemporaries(const fs::path& Folder)
{
    DIR* Listing = opendir(Folder.empty() ? "." : Folder.c_str());
    if (!Listing)
        return;
    const int Dir = dirfd(Listing);
    while (const dirent* Entry = readdir(Listing)) {
        if (!IsTemporaryName(Entry->d_name))
            continue;
        const int File = openat(Dir, Entry->d_name, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (File < 0)
            continue;
        struct stat Opened {
        }, Named{};
        if (fstat(File, &Opened) == 0 && S_ISREG(Opened.st_mode) && Opened.st_uid == geteuid() &&
            flock(File, LOCK_EX | LOCK_NB) == 0 && fstatat(Dir, Entry->d_name, &Named, AT_SYMLINK_NOFOLLOW) == 0 &&
            SameFile(Opened, Named))
            unlinkat(Dir, Entry->d_name, 0);
        close(File);
    }
    closedir(Listing);
}

// Creates this save's temporary in the folder and locks it. A temporary that
// another save's clean-up took in the moment between its creation and the
// lock is given up for a new one. Where the file system has no locks the
// save goes on without one (and no clean-up there can lock a temporary).
int CreateTemporary(const fs::path& Folder, std::string& Name)
{
    for (int Attempt = 0; Attempt < 8; ++Attempt) {
        std::string Pattern = (Folder / (std::string(TemporaryPrefix) + std::string(UniqueLetters, 'X'))).string();
        const int File = mkostemp(Pattern.data(), O_CLOEXEC);
        if (File < 0)
            return -1;
        if (flock(File, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(File);
            continue;
        }
        struct stat Opened {
        }, Named{};
        if (fstat(File, &Opened) == 0 && lstat(Pattern.c_str(), &Named) == 0 && SameFile(Opened, Named)) {
            Name = Pattern;
            return File;
        }
        close(File);
    }
    return -1;
}

}  // namespace

bool WriteFileAtomically(const std::string& FileName, std::string_view Content)
{
    // 1. The real file behind symbolic links, which need not exist yet; a
    //    read-only file is refused as it would be when written in place.
    fs::path Target(FileName);
    if (!FollowLinks(Target))
        return false;
    struct stat Info {};
    const bool Exists = stat(Target.c_str(), &Info) == 0;
    if (Exists && (!S_ISREG(Info.st_mode) || access(Target.c_str(), W_OK) != 0))
        return false;
    const mode_t Mode = Exists ? (Info.st_mode & 07777) : NewFileMode();

    // 2. A missing folder is created (the user's configuration folder on a
    //    first run); temporaries that killed saves left there are removed,
    //    and this save's temporary goes beside the target.
    const fs::path Folder = Target.parent_path();
    std::error_code Error;
    if (!Folder.empty())
        fs::create_directories(Folder, Error);
    RemoveStaleTemporaries(Folder);
    std::string Temporary;
    const int File = CreateTemporary(Folder, Temporary);
    if (File < 0)
        return false;

    // 3. Write, keep the old file's permissions, flush to disk, then replace.
    //    The temporary stays open, and so locked, until it has been renamed.
    const bool Written = WriteAll(File, Content) && fchmod(File, Mode) == 0 && fsync(File) == 0;
    const bool Replaced = Written && std::rename(Temporary.c_str(), Target.c_str()) == 0;
    if (!Replaced)
        unlink(Temporary.c_str());
    close(File);
    return Replaced;
}
