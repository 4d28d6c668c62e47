/*
 * Keeps decoded sounds by file name and hands one back only while the file's stat data matches the
 * stamp taken when it was added. After a miss in Find the caller reads the file and calls Add,
 * which trims the list. Entries hold raw SDL_mixer pointers, so each must pass through Free before
 * it is erased.
 */
#include "sound_cache.h"

#include <algorithm>

TSoundCache::TStamp TSoundCache::StampOf(const struct stat& info)
{
    return TStamp{info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

bool TSoundCache::Same(const TStamp& a, const TStamp& b)
{
    return a.Device == b.Device && a.Inode == b.Inode && a.Size == b.Size && a.Modified.tv_sec == b.Modified.tv_sec &&
           a.Modified.tv_nsec == b.Modified.tv_nsec && a.Changed.tv_sec == b.Changed.tv_sec &&
           a.Changed.tv_nsec == b.Changed.tv_nsec;
}

std::size_t TSoundCache::WaveBytes(const TEntry& entry)
{
    return entry.Sound.Wave ? entry.Sound.Wave->alen : 0;
}

void TSoundCache::Free(TEntry& entry)
{
    if (entry.Sound.Wave)
        Mix_FreeChunk(entry.Sound.Wave);
    if (entry.Sound.Music)
        Mix_FreeMusic(entry.Sound.Music);
    entry.Sound = TSound{};
}

const TSound* TSoundCache::Find(const std::string& name, const struct stat& info)
{
    const auto entry =
        std::find_if(m_entries.begin(), m_entries.end(), [&name](const TEntry& kept) { return kept.Name == name; });
    if (entry == m_entries.end())
        return nullptr;
    if (!Same(entry->Stamp, StampOf(info))) {
        Free(*entry);
        m_entries.erase(entry);
        return nullptr;
    }
    // Only the clock value changes, not the position, so the vector stays in order of adding.
    entry->LastUsed = ++m_clock;
    return &entry->Sound;
}

const TSound& TSoundCache::Add(const std::string& name, const struct stat& info, TSound sound)
{
    m_entries.push_back(TEntry{name, StampOf(info), sound, ++m_clock});
    Trim();
    // This reference, like Find's pointer, may dangle once the vector changes again.
    return m_entries.back().Sound;
}

void TSoundCache::Trim()
{
    // The newest entry is the last one and stays; the oldest of the others go
    // first until both bounds hold.
    for (;;) {
        std::size_t bytes = 0;
        for (const TEntry& entry : m_entries)
            bytes += WaveBytes(entry);
        // Music counts as zero bytes. Older waves of 600 and 500 MiB together pass 1 GiB, so one
        // goes, whatever the newest one's size.
        if (m_entries.size() <= 1 ||
            (m_entries.size() <= MaxSounds && bytes - WaveBytes(m_entries.back()) <= MaxWaveBytes))
            return;
        // At least two entries remain here, so the range without the last is not empty.
        const auto oldest = std::min_element(m_entries.begin(), m_entries.end() - 1,
                                             [](const TEntry& a, const TEntry& b) { return a.LastUsed < b.LastUsed; });
        Free(*oldest);
        m_entries.erase(oldest);
    }
}

void TSoundCache::Clear()
{
    for (TEntry& entry : m_entries)
        Free(entry);
    m_entries.clear();
}
