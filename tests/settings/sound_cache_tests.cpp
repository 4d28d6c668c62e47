// The sounds the media player keeps: a file is read once while it stays
// unchanged on disk, and read again as soon as anything about it changes.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "media_player.h"
#include "sound_support.h"
#include "temporary_folder.h"

namespace {

class SoundCache : public testing::Test {
protected:
    SoundCache()
    {
        Player.SetOnNotify([this] { ++Notices; });
    }
    bool OpenAndPlay(const std::string& file)
    {
        Player.SetFileName(file);
        return Player.Open() && Player.Play();
    }

    TemporaryFolder Folder;
    UiQueue Ui;
    TMediaPlayer Player{Ui.Poster()};
    int Notices = 0;
};

// Gives the file the modification time it had before.
void keepTime(const std::string& path, const struct stat& before)
{
    const timespec times[2] = {before.st_atim, before.st_mtim};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
}

// The system stamps files from a clock that moves in steps of a few
// milliseconds; waits until a file written now gets a later status change
// time than the given file, so that a change cannot pass unseen in a test
// that runs within one step.
void waitForTheFileClock(const std::string& path)
{
    struct stat before {
    }, probe{};
    stat(path.c_str(), &before);
    const std::string probePath = path + ".probe";
    do {
        std::FILE* file = std::fopen(probePath.c_str(), "wb");
        std::fclose(file);
        stat(probePath.c_str(), &probe);
    } while (probe.st_ctim.tv_sec == before.st_ctim.tv_sec && probe.st_ctim.tv_nsec <= before.st_ctim.tv_nsec);
    unlink(probePath.c_str());
}

struct Change {
    const char* Name;
    void (*Apply)(const std::string& path);
    bool Reads;  // the second opening reads the file again
    bool Opens;
};

void PrintTo(const Change& row, std::ostream* out)
{
    *out << row.Name;
}

const Change Changes[] = {
    {"Unchanged", [](const std::string&) {}, false, true},
    {"RewrittenLonger", [](const std::string& path) { WriteTestWave(path, 0.4); }, true, true},
    {"Touched",
     [](const std::string& path) {
         struct stat info {};
         stat(path.c_str(), &info);
         info.st_mtim.tv_sec += 10;
         keepTime(path, info);
     },
     true, true},
    {"ReplacedByAnEqualCopyOfTheSameTime",
     [](const std::string& path) {
         struct stat info {};
         stat(path.c_str(), &info);
         WriteTestWave(path + ".new", 0.2);
         keepTime(path + ".new", info);
         std::rename((path + ".new").c_str(), path.c_str());
     },
     true, true},
    {"SpoiltAtTheSameSizeAndTime",
     [](const std::string& path) {
         struct stat info {};
         stat(path.c_str(), &info);
         waitForTheFileClock(path);
         std::FILE* file = std::fopen(path.c_str(), "r+b");
         std::fputs("this is no longer a sound", file);
         std::fclose(file);
         keepTime(path, info);
     },
     true, false},
    {"Removed", [](const std::string& path) { unlink(path.c_str()); }, false, false},
};

class SoundCacheChange : public SoundCache, public testing::WithParamInterface<Change> {};

TEST_P(SoundCacheChange, OpeningAgainSeesTheFileAsItIsNow)
{
    const std::string path = WriteTestWave(Folder.File("tone.wav"), 0.2);
    Player.SetFileName(path);
    ASSERT_TRUE(Player.Open()) << Player.ErrorText();
    ASSERT_EQ(Player.LoadCount(), 1);
    GetParam().Apply(path);
    EXPECT_EQ(Player.Open(), GetParam().Opens) << Player.ErrorText();
    EXPECT_EQ(Player.LoadCount(), GetParam().Reads ? 2 : 1);
    if (GetParam().Opens) {
        EXPECT_TRUE(Player.Play());
        EXPECT_TRUE(Player.IsPlaying());
    } else {
        EXPECT_EQ(Player.Mode(), TPlayerMode::NotOpen);
        EXPECT_FALSE(Player.Play());
    }
}

INSTANTIATE_TEST_SUITE_P(Files, SoundCacheChange, testing::ValuesIn(Changes),
                         [](const testing::TestParamInfo<Change>& Info) { return std::string(Info.param.Name); });

// The computer's and the user's clicks take turns at every move; each file is
// read once, and each opening still cuts off the sound before it.
TEST_F(SoundCache, FilesTakingTurnsAreReadOnceAndCutEachOtherOff)
{
    const std::string click = WriteTestWave(Folder.File("click.wav"), 3.0);
    const std::string note = WriteTestMidi(Folder.File("note.mid"), 3.0);
    for (int move = 0; move < 6; ++move)
        ASSERT_TRUE(OpenAndPlay(move % 2 ? note : click)) << Player.ErrorText();
    EXPECT_EQ(Player.LoadCount(), 2);
    ASSERT_TRUE(Ui.RunUntil([this] { return Notices == 5; }));
    EXPECT_TRUE(Player.IsPlaying());
    ASSERT_TRUE(OpenAndPlay(note));
    ASSERT_TRUE(Ui.RunUntil([this] { return Notices == 6; }));
    EXPECT_EQ(Player.FileName(), note);
    EXPECT_EQ(Player.LoadCount(), 2);

    Player.Close();
    EXPECT_EQ(Player.Mode(), TPlayerMode::NotOpen);
    ASSERT_TRUE(OpenAndPlay(note));
    EXPECT_EQ(Player.LoadCount(), 3) << "closing lets go of the sounds kept";
}

// Seven event sounds and the one the Preferences dialog tries stay; a ninth
// file lets the least recently used go.
TEST_F(SoundCache, KeepsEightSoundsAndLetsTheLeastRecentlyUsedGo)
{
    std::string files[9];
    for (int i = 0; i < 9; ++i)
        files[i] = WriteTestWave(Folder.File("tone" + std::to_string(i) + ".wav"), 0.05);
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(OpenAndPlay(files[i]));
    ASSERT_TRUE(OpenAndPlay(files[0]));
    EXPECT_EQ(Player.LoadCount(), 8);
    ASSERT_TRUE(OpenAndPlay(files[8]));  // the second file has waited longest
    EXPECT_EQ(Player.LoadCount(), 9);
    for (const int i : {0, 2, 7, 8})
        ASSERT_TRUE(OpenAndPlay(files[i]));
    EXPECT_EQ(Player.LoadCount(), 9);
    ASSERT_TRUE(OpenAndPlay(files[1]));
    EXPECT_EQ(Player.LoadCount(), 10);
}

}  // namespace
