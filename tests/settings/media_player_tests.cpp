// The media player over SDL (silent driver): opening, playing, stopping and
// the completion notice on the UI thread.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <thread>

#include "app_paths.h"
#include "media_player.h"
#include "settings_tables.h"
#include "sound_support.h"
#include "temporary_folder.h"

namespace {

using namespace std::chrono_literals;

// Drives TMediaPlayer with generated files and checks what its calls return, the mode it is in and
// how many completion notices arrive. A notice goes through the poster of Ui and reaches the
// handler only while the test runs that queue, so Notices stands still until RunUntil or RunFor.
// The usual order is SetFileName, Open and Play, and a playback that ends, by itself or cut off,
// gives one notice as long as the handler is attached and the player exists.
class MediaPlayer : public testing::Test {
protected:
    MediaPlayer()
    {
        Player.SetOnNotify([this] {
            ++Notices;
            NoticeThread = std::this_thread::get_id();
        });
    }
    bool OpenAndPlay(const std::string& file)
    {
        Player.SetFileName(file);
        // Play is not tried after a failed Open, so the error text is still that of the opening.
        return Player.Open() && Player.Play();
    }

    TemporaryFolder Folder;
    UiQueue Ui;  // outlives the player, which may post while it closes
    TMediaPlayer Player{Ui.Poster()};
    int Notices = 0;
    std::thread::id NoticeThread;
};

struct BadFile {
    // Names the file and the test, and "folder" and "no name" also choose a special set-up below.
    const char* Name;
    std::string Content;  // empty: the file is not made
};

void PrintTo(const BadFile& row, std::ostream* out)
{
    *out << row.Name;
}

class MediaPlayerOpen : public MediaPlayer, public testing::WithParamInterface<BadFile> {};

TEST_P(MediaPlayerOpen, FailsWithAnError)
{
    const BadFile& row = GetParam();
    std::string path = Folder.File(row.Name);
    // Empty content leaves the file missing, "-" makes a file of zero bytes, and anything else is
    // written as it stands.
    if (!row.Content.empty())
        Folder.Write(row.Name, row.Content == "-" ? "" : row.Content);
    if (std::string(row.Name) == "folder")
        std::filesystem::create_directory(path);
    if (std::string(row.Name) == "no name")
        path.clear();
    Player.SetFileName(path);
    EXPECT_FALSE(Player.Open());
    EXPECT_FALSE(Player.ErrorText().empty());
    EXPECT_EQ(Player.Mode(), TPlayerMode::NotOpen);
    EXPECT_FALSE(Player.Play());
    // Time for a stray notice to arrive; a playback that never began must not report an end.
    Ui.RunFor(50ms);
    EXPECT_EQ(Notices, 0);
}

// The lengths keep the NULs in the MIDI rows. The trackless one is a 14-byte header that announces
// one track with none behind it; in the cut one the track claims 256 bytes and has one.
INSTANTIATE_TEST_SUITE_P(
    Files, MediaPlayerOpen,
    testing::Values(BadFile{"missing.wav", ""}, BadFile{"empty.wav", "-"}, BadFile{"text.wav", "this is not a sound"},
                    BadFile{"text.mid", "MThd but not really"},
                    BadFile{"trackless.mid", std::string("MThd\0\0\0\6\0\0\0\1\0\x60", 14)},
                    BadFile{"cut.mid", std::string("MThd\0\0\0\6\0\0\0\1\0\x60MTrk\0\0\1\0\xFF", 23)},
                    BadFile{"folder", ""}, BadFile{"no name", ""}),
    [](const testing::TestParamInfo<BadFile>& Info) {
        std::string name = Info.param.Name;
        // Test names allow only letters, digits and underscores, so "no name" becomes "no_name".
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

struct Format {
    const char* Name;
    // Writes a sound of the given length to the path and returns the path, so the same tests run
    // for both kinds of file.
    std::string (*Write)(const std::string&, double);
};

void PrintTo(const Format& row, std::ostream* out)
{
    *out << row.Name;
}

class MediaPlayerFormat : public MediaPlayer, public testing::WithParamInterface<Format> {};

TEST_P(MediaPlayerFormat, PlaysAndStopsWithOneNoticeOnTheUiThread)
{
    ASSERT_TRUE(OpenAndPlay(GetParam().Write(Folder.File(GetParam().Name), 3.0))) << Player.ErrorText();
    EXPECT_EQ(Player.Mode(), TPlayerMode::Playing);
    Player.Stop();
    EXPECT_EQ(Player.Mode(), TPlayerMode::Stopped);
    EXPECT_EQ(Notices, 0) << "the notice waits for the UI thread's queue";
    ASSERT_TRUE(Ui.RunUntil([this] { return Notices == 1; }));
    EXPECT_EQ(NoticeThread, std::this_thread::get_id());
    // Stopping a player that is already stopped must not add a second notice.
    Player.Stop();
    Ui.RunFor(100ms);
    EXPECT_EQ(Notices, 1);
}

TEST_P(MediaPlayerFormat, PlaybackToTheEndNotifiesAndPlaysAgainFromTheStart)
{
    ASSERT_TRUE(OpenAndPlay(GetParam().Write(Folder.File(GetParam().Name), 0.15)));
    ASSERT_TRUE(Ui.RunUntil([this] { return Notices == 1; }));
    EXPECT_EQ(Player.Mode(), TPlayerMode::Stopped);
    EXPECT_EQ(NoticeThread, std::this_thread::get_id());
    // Reaching the end leaves the file open, so Play works without another Open.
    ASSERT_TRUE(Player.Play());
    EXPECT_TRUE(Player.IsPlaying());
    ASSERT_TRUE(Ui.RunUntil([this] { return Notices == 2; }));
}

INSTANTIATE_TEST_SUITE_P(Formats, MediaPlayerFormat,
                         testing::Values(Format{"tone.wav", WriteTestWave}, Format{"note.mid", WriteTestMidi}),
                         [](const testing::TestParamInfo<Format>& Info) {
                             // Both names have four letters and a dot, so index 5 is the first
                             // letter of the extension.
                             return Info.param.Name[5] == 'w' ? "Wave" : "Midi";
                         });

TEST_F(MediaPlayer, OpeningAnotherFileCutsTheFirstOff)
{
    ASSERT_TRUE(OpenAndPlay(WriteTestMidi(Folder.File("long.mid"), 5.0)));
    ASSERT_TRUE(OpenAndPlay(WriteTestWave(Folder.File("next.wav"), 3.0)));
    EXPECT_EQ(Player.FileName(), Folder.File("next.wav"));
    // This notice is for the first file, cut off by opening the second; closing the second brings
    // the other.
    ASSERT_TRUE(Ui.RunUntil([this] { return Notices == 1; }));
    EXPECT_TRUE(Player.IsPlaying());
    Player.Close();
    EXPECT_EQ(Player.Mode(), TPlayerMode::NotOpen);
    ASSERT_TRUE(Ui.RunUntil([this] { return Notices == 2; }));
}

TEST_F(MediaPlayer, DetachedHandlerAndDestroyedPlayerHearNothing)
{
    ASSERT_TRUE(OpenAndPlay(WriteTestWave(Folder.File("tone.wav"), 3.0)));
    Player.SetOnNotify({});
    Player.Stop();
    Ui.RunFor(50ms);
    EXPECT_EQ(Notices, 0);
    {
        // This player is destroyed while playing, so running the queue afterwards must not reach
        // its handler.
        TMediaPlayer gone(Ui.Poster());
        gone.SetOnNotify([this] { ++Notices; });
        gone.SetFileName(Folder.File("tone.wav"));
        ASSERT_TRUE(gone.Open() && gone.Play());
    }
    Ui.RunFor(50ms);
    EXPECT_EQ(Notices, 0);
}

TEST_F(MediaPlayer, WithoutAnAudioDeviceFilesAreCheckedAndPlaySilently)
{
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    // Copied, because setenv may invalidate the text getenv points to.
    const std::string saved = driver ? driver : "";
    setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    Player.SetFileName(Folder.Write("text.wav", "not a sound"));
    EXPECT_FALSE(Player.Open());
    // The result is kept and asserted only after the variable is restored: a failed ASSERT leaves
    // the test at once and would pass the made-up driver on to later tests.
    const bool played = OpenAndPlay(WriteTestWave(Folder.File("short.wav"), 0.1));
    if (driver)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(played) << Player.ErrorText();
    ASSERT_TRUE(Ui.RunUntil([this] { return Notices == 1; }));
}

TEST(DefaultSounds, LieBesideTheExecutableAndPlay)
{
    UiQueue ui;
    TMediaPlayer player(ui.Poster());
    for (const TSoundEventInfo& event : SoundEvents) {
        // An empty name marks an event without a default sound.
        if (!*event.DefaultFile)
            continue;
        // Joined without a slash, so this relies on executableFolder ending in one.
        player.SetFileName(executableFolder() + event.DefaultFile);
        EXPECT_TRUE(player.Open()) << player.ErrorText();
    }
}

}  // namespace
