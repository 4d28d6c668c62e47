#pragma once
// The sounds a media player has read, kept while their files stay unchanged
// on disk, so that an event's file is read and decoded once rather than at
// every event. A file is unchanged while its name, size and modification time
// and its identity on disk (device, file number, status change time) are the
// same; a file rewritten, replaced or touched is read again.
//
// A few sounds are kept: one for each sound event and one more for the file
// the Preferences dialog tries. Beyond the newest one, the wave data kept has
// an upper bound. The least recently used sound goes first.

#include <SDL_mixer.h>
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct TSound {
    Mix_Chunk* Wave = nullptr;
    Mix_Music* Music = nullptr;
};

class TSoundCache {
public:
    static constexpr std::size_t MaxSounds = 8;
    static constexpr std::size_t MaxWaveBytes = std::size_t{1} << 30;

    TSoundCache() = default;
    ~TSoundCache() { Clear(); }
    TSoundCache(const TSoundCache&) = delete;
    TSoundCache& operator=(const TSoundCache&) = delete;

    // The sound kept for the file as Info shows it now, or null. A sound kept
    // for an earlier state of the file is freed.
    const TSound* Find(const std::string& name, const struct stat& info);
    // Keeps a sound just read from the file that Info describes, after Find
    // has found none for it (and so dropped any kept for its earlier state).
    // Frees the least recently used sounds beyond the bounds, never the one
    // added; none of them may be playing.
    const TSound& Add(const std::string& name, const struct stat& info, TSound sound);
    // Frees every sound.
    void Clear();

private:
    struct TStamp {
        dev_t Device = 0;
        ino_t Inode = 0;
        off_t Size = 0;
        timespec Modified{};
        timespec Changed{};
    };
    struct TEntry {
        std::string Name;
        TStamp Stamp;
        TSound Sound;
        std::uint64_t LastUsed = 0;
    };
    static TStamp StampOf(const struct stat& info);
    static bool Same(const TStamp& a, const TStamp& b);
    static std::size_t WaveBytes(const TEntry& entry);
    static void Free(TEntry& entry);
    void Trim();

    std::vector<TEntry> m_entries;
    std::uint64_t m_clock = 0;
};
