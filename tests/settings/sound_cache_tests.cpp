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
    bool OpenAndPlay(const std::string& File)
    {
        Player.SetFileName(File);
        return Player.Open() && Player.Play();
    }

    TemporaryFolder Folder;
    UiQueue Ui;
    TMediaPlayer Player{Ui.Poster()};
    int Notices = 0;
};

// Gives the file the modification time it had before.
void KeepTime(const std::string& Path, const struct stat& Before)
{
    const timespec Times[2] = {Before.st_atim, Before.st_mtim};
    utimensat(AT_FDCWD, Path.c_str(), Times, 0);
}

// The system stamps files from a clock that moves in steps of a few
// milliseconds; waits until a file written now gets a later status change
// time than the given file, so that a change cannot pass unseen in a test
// that runs within one step.
void WaitForTheFileClock(const std::string& Path)
{
    struct stat Before {
    }, Probe{};
    stat(Path.c_str(), &Before);
    const std::string ProbePath = Path + ".probe";
    do {
        std::FILE* File = std::fopen(ProbePath.c_str(), "wb");
        std::fclose(File);
        stat(ProbePath.c_str(), &Probe);
    } while (Probe.st_ctim.tv_sec == Before.st_ctim.tv_sec && Probe.st_ctim.tv_nsec <= Before.st_ctim.tv_nsec);
    unlink(ProbePath.c_str());
}

struct Change {
    const char* Name;
    void (*Apply)(const std::string& Path);
    bool Reads;  // the second opening reads the file again
    bool Opens;
};

void PrintTo(const Change& Row, std::ostream* Out)
{
    *Out << Row.Name;
}

const Change Changes[] = {
    {"Unchanged", [](const std::string&) {}, false, true},
    {"RewrittenLonger", [](const std::string& Path) { WriteTestWave(Path, 0.4); }, true, true},
    {"Touched",
     [](const std::string& Path) {
         struct stat Info {};
         stat(Path.c_str(), &Info);
         Info.st_mtim.tv_sec += 10;
         KeepTime(Path, Info);
     },
     true, true},
    {"ReplacedByAnEqualCopyOfTheSameTime",
     [](const std::string& Path) {
         struct stat Info {};
         stat(Path.c_str(), &Info);
         WriteTestWave(Path + ".new", 0.2);
         KeepTime(Path + ".new", Info);
         std::rename((Path + ".new").c_str(), Path.c_str());
     },
     true, true},
    {"SpoiltAtTheSameSizeAndTime",
     [](const std::string& Path) {
         struct stat Info {};
         stat(Path.c_str(), &Info);
         WaitForTheFileClock(Path);
         std::FILE* File = std::fopen(Path.c_str(), "r+b");
         std::fputs("this is no longer a sound", File);
         std::fclose(File);
         KeepTime(Path, Info);
     },
     true, false},
    {"Removed", [](const std::string& Path) { unlink(Path.c_str()); }, false, false},
};

class SoundCacheChange : public SoundCache, public testing::WithParamInterface<Change> {};

TEST_P(SoundCacheChange, OpeningAgainSeesTheFileAsItIsNow)
{
    const std::string Path = WriteTestWave(Folder.File("tone.wav"), 0.2);
    Player.SetFileName(Path);
    ASSERT_TRUE(Player.Open()) << Player.ErrorText();
    ASSERT_EQ(Player.LoadCount(), 1);
    GetParam().Apply(Path);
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
    const std::string Click = WriteTestWave(Folder.File("click.wav"), 3.0);
    const std::string Note = WriteTestMidi(Folder.File("note.mid"), 3.0);
    for (int Move = 0; Move < 6; ++Move)
        ASSERT_TRUE(OpenAndPlay(Move % 2 ? Note : Click)) << Player.ErrorText();
    EXPECT_EQ(Player.LoadCount(), 2);
    ASSERT_TRUE(Ui.RunUntil([this] { return Notices == 5; }));
    EXPECT_TRUE(Player.IsPlaying());
    ASSERT_TRUE(OpenAndPlay(Note));
    ASSERT_TRUE(Ui.RunUntil([this] { return Notices == 6; }));
    EXPECT_EQ(Player.FileName(), Note);
    EXPECT_EQ(Player.LoadCount(), 2);

    Player.Close();
    EXPECT_EQ(Player.Mode(), TPlayerMode::NotOpen);
    ASSERT_TRUE(OpenAndPlay(Note));
    EXPECT_EQ(Player.LoadCount(), 3) << "closing lets go of the sounds kept";
}

// Seven event sounds and the one the Preferences dialog tries stay; a ninth
// file lets the least recently used go.
TEST_F(SoundCache, KeepsEightSoundsAndLetsTheLeastRecentlyUsedGo)
{
    std::string Files[9];
    for (int I = 0; I < 9; ++I)
        Files[I] = WriteTestWave(Folder.File("tone" + std::to_string(I) + ".wav"), 0.05);
    for (int I = 0; I < 8; ++I)
        ASSERT_TRUE(OpenAndPlay(Files[I]));
    ASSERT_TRUE(OpenAndPlay(Files[0]));
    EXPECT_EQ(Player.LoadCount(), 8);
    ASSERT_TRUE(OpenAndPlay(Files[8]));  // the second file has waited longest
    EXPECT_EQ(Player.LoadCount(), 9);
    for (const int I : {0, 2, 7, 8})
        ASSERT_TRUE(OpenAndPlay(Files[I]));
    EXPECT_EQ(Player.LoadCount(), 9);
    ASSERT_TRUE(OpenAndPlay(Files[1]));
    EXPECT_EQ(Player.LoadCount(), 10);
}

}  // namespace
