#include "sound_cache.h"

#include <algorithm>

TSoundCache::TStamp TSoundCache::StampOf(const struct stat& Info)
{
    return TStamp{Info.st_dev, Info.st_ino, Info.st_size, Info.st_mtim, Info.st_ctim};
}

bool TSoundCache::Same(const TStamp& A, const TStamp& B)
{
    return A.Device == B.Device && A.Inode == B.Inode && A.Size == B.Size && A.Modified.tv_sec == B.Modified.tv_sec &&
           A.Modified.tv_nsec == B.Modified.tv_nsec && A.Changed.tv_sec == B.Changed.tv_sec &&
           A.Changed.tv_nsec == B.Changed.tv_nsec;
}

std::size_t TSoundCache::WaveBytes(const TEntry& Entry)
{
    return Entry.Sound.Wave ? Entry.Sound.Wave->alen : 0;
}

void TSoundCache::Free(TEntry& Entry)
{
    if (Entry.Sound.Wave)
        Mix_FreeChunk(Entry.Sound.Wave);
    if (Entry.Sound.Music)
        Mix_FreeMusic(Entry.Sound.Music);
    Entry.Sound = TSound{};
}

const TSound* TSoundCache::Find(const std::string& Name, const struct stat& Info)
{
    const auto Entry =
        std::find_if(FEntries.begin(), FEntries.end(), [&Name](const TEntry& Kept) { return Kept.Name == Name; });
    if (Entry == FEntries.end())
        return nullptr;
    if (!Same(Entry->Stamp, StampOf(Info))) {
        Free(*Entry);
        FEntries.erase(Entry);
        return nullptr;
    }
    Entry->LastUsed = ++FClock;
    return &Entry->Sound;
}

const TSound& TSoundCache::Add(const std::string& Name, const struct stat& Info, TSound Sound)
{
    const auto Old =
        std::find_if(FEntries.begin(), FEntries.end(), [&Name](const TEntry& Kept) { return Kept.Name == Name; });
    if (Old != FEntries.end()) {
        Free(*Old);
        FEntries.erase(Old);
    }
    FEntries.push_back(TEntry{Name, StampOf(Info), Sound, ++FClock});
    Trim();
    return FEntries.back().Sound;
}

void TSoundCache::Trim()
{
    // The newest entry is the last one and stays; the oldest of the others go
    // first until both bounds hold.
    for (;;) {
        std::size_t Bytes = 0;
        for (const TEntry& Entry : FEntries)
            Bytes += WaveBytes(Entry);
        if (FEntries.size() <= 1 ||
            (FEntries.size() <= MaxSounds && Bytes - WaveBytes(FEntries.back()) <= MaxWaveBytes))
            return;
        const auto Oldest = std::min_element(FEntries.begin(), FEntries.end() - 1,
                                             [](const TEntry& A, const TEntry& B) { return A.LastUsed < B.LastUsed; });
        Free(*Oldest);
        FEntries.erase(Oldest);
    }
}

void TSoundCache::Clear()
{
    for (TEntry& Entry : FEntries)
        Free(Entry);
    FEntries.clear();
}
