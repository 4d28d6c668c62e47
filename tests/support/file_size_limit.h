#pragma once
// Limits the size of files this process may write for the object's
// lifetime, so a write fails as it would on a full disk, even for root.

#include <signal.h>
#include <sys/resource.h>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t Bytes)
    {
        signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &FSaved);
        rlimit Small = FSaved;
        Small.rlim_cur = Bytes;
        setrlimit(RLIMIT_FSIZE, &Small);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &FSaved); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit FSaved{};
};
