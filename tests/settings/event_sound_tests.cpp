// The sounds of game events: the file-name rule, the global and per-event
// switches, and an unplayable file switching its event off.

#include <gtest/gtest.h>

#include "event_sound.h"
#include "media_player.h"
#include "options.h"
#include "sound_support.h"
#include "temporary_folder.h"

namespace {

using namespace std::chrono_literals;

// Checks how a game event becomes a sound. The table gives soundFileFullName a stored name and a
// folder and expects the full name; the fixture then drives PlayEventSound with real options and a
// real player, a temporary folder standing for the executable's. Its tests set switches or file
// names in Options, play events, and read the outcome from the switches and from the player's file
// name and mode.
struct NameRow {
    std::string Stored;
    std::string Folder;
    std::string Full;
};

class SoundFileName : public testing::TestWithParam<NameRow> {};

TEST_P(SoundFileName, BareNamesLiveInTheExecutablesFolder)
{
    EXPECT_EQ(soundFileFullName(GetParam().Stored, GetParam().Folder), GetParam().Full);
}

// Any forward slash in the stored name leaves it alone, even a relative one. A backslash does not
// count as a separator, so a Windows path is treated as a bare name, and an empty name stays empty
// instead of becoming the folder.
INSTANTIATE_TEST_SUITE_P(Rule, SoundFileName,
                         testing::Values(NameRow{"Win.wav", "/opt/reversi/", "/opt/reversi/Win.wav"},
                                         NameRow{"Win.wav", "/opt/reversi", "/opt/reversi/Win.wav"},
                                         NameRow{"/home/ann/tunes/win.mid", "/opt/reversi/", "/home/ann/tunes/win.mid"},
                                         NameRow{"sounds/win.wav", "/opt/reversi/", "sounds/win.wav"},
                                         NameRow{"C:\\Sounds\\Win.wav", "/opt/reversi/",
                                                 "/opt/reversi/C:\\Sounds\\Win.wav"},
                                         NameRow{"", "/opt/reversi/", ""}));

// The game's settings loaded with defaults from an empty folder that stands
// for the executable's folder, one playable file "Tone.wav" in it.
class EventSound : public testing::Test {
protected:
    EventSound()
    {
        Options.LoadFromIni(24);
        // Options needs the player because SetSound(false) has to stop a sound that is playing.
        Options.SetPlayer(&Player);
        WriteTestWave(ExeFolder.File("Tone.wav"), 3.0);
    }
    void Play(int event) { PlayEventSound(Options, Player, ExeFolder.Path().string() + "/", event); }

    // The order matters: the player takes its poster from Ui and Options its path from ExeFolder,
    // and destruction runs backwards, so both go before what they were built from.
    TemporaryFolder ExeFolder;
    UiQueue Ui;
    TMediaPlayer Player{Ui.Poster()};
    TOptions Options{ExeFolder.File("reversi.ini")};
};

TEST_F(EventSound, GlobalSwitchOffPlaysNothingAndSwitchesNothingOff)
{
    Options.SetSound(false);
    // The copy is taken before New is ticked, so the comparison at the end shows that playing
    // changed no switch.
    const auto enabled = Options.SoundEnabled;
    Options.SoundEnabled[SoundEvent::New] = true;
    for (int event = 0; event < SoundEventCount; ++event)
        Play(event);
    EXPECT_EQ(Player.FileName(), "");
    EXPECT_EQ(Player.Mode(), TPlayerMode::NotOpen);
    auto expected = enabled;
    expected[SoundEvent::New] = true;
    EXPECT_EQ(Options.SoundEnabled, expected);
}

TEST_F(EventSound, MissingDefaultFileSwitchesItsEventOffUntilTheNextExit)
{
    // The folder holds Tone.wav alone, so the event's default file cannot be opened.
    Play(SoundEvent::Win);
    EXPECT_FALSE(Options.SoundEnabled[SoundEvent::Win]);
    EXPECT_TRUE(Options.SoundEnabled[SoundEvent::Draw]) << "other events keep their switch";
    std::string error;
    ASSERT_TRUE(Options.SaveToIni(TWindowGeometry{}, error));
    // The line breaks on both sides make the search match the whole line, not the tail of a longer
    // key.
    EXPECT_NE(ExeFolder.Read("reversi.ini").find("\nWinOn=0\n"), std::string::npos);
    Options.LoadFromIni(24);
    EXPECT_FALSE(Options.SoundEnabled[SoundEvent::Win]);
}

TEST_F(EventSound, NewGameTickedWithoutAFileSwitchesOff)
{
    // The same tick survives while the global switch is off; here it is taken back, as there is
    // nothing to play.
    Options.SoundEnabled[SoundEvent::New] = true;
    Play(SoundEvent::New);
    EXPECT_FALSE(Options.SoundEnabled[SoundEvent::New]);
    EXPECT_EQ(Player.Mode(), TPlayerMode::NotOpen);
}

TEST_F(EventSound, BareNamePlaysFromTheExecutablesFolderWhateverTheCurrentFolder)
{
    TemporaryFolder elsewhere;
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(elsewhere.Path());
    Options.SoundFiles[SoundEvent::Error] = "Tone.wav";
    Play(SoundEvent::Error);
    // The current folder belongs to the whole process, so it is restored before any check.
    std::filesystem::current_path(before);
    EXPECT_TRUE(Options.SoundEnabled[SoundEvent::Error]);
    EXPECT_EQ(Player.FileName(), ExeFolder.File("Tone.wav"));
    EXPECT_TRUE(Player.IsPlaying());
}

TEST_F(EventSound, FullPathPlaysFromItsFolder)
{
    TemporaryFolder music;
    Options.SoundFiles[SoundEvent::Loss] = WriteTestMidi(music.File("sad.mid"), 3.0);
    Play(SoundEvent::Loss);
    EXPECT_TRUE(Options.SoundEnabled[SoundEvent::Loss]);
    EXPECT_EQ(Player.FileName(), music.File("sad.mid"));
    EXPECT_TRUE(Player.IsPlaying());
}

TEST_F(EventSound, NewerSoundCutsTheEarlierOneOff)
{
    int notices = 0;
    Player.SetOnNotify([&notices] { ++notices; });
    Options.SoundFiles[SoundEvent::HumanMove] = "Tone.wav";
    Options.SoundFiles[SoundEvent::ComputerMove] = WriteTestWave(ExeFolder.File("Other.wav"), 3.0);
    Play(SoundEvent::HumanMove);
    Play(SoundEvent::ComputerMove);
    EXPECT_EQ(Player.FileName(), ExeFolder.File("Other.wav"));
    EXPECT_TRUE(Player.IsPlaying());
    // The one notice is for the sound cut off; the newer one is still playing.
    ASSERT_TRUE(Ui.RunUntil([&notices] { return notices == 1; }));
}

TEST_F(EventSound, SwitchingSoundOffStopsThePlayingSoundAndOnStartsNothing)
{
    Options.SoundFiles[SoundEvent::Win] = WriteTestMidi(ExeFolder.File("long.mid"), 10.0);
    Play(SoundEvent::Win);
    ASSERT_TRUE(Player.IsPlaying());
    Options.SetSound(false);
    EXPECT_EQ(Player.Mode(), TPlayerMode::Stopped);
    Options.SetSound(true);
    // Gives a sound wrongly started by the switch time to show itself.
    Ui.RunFor(50ms);
    EXPECT_EQ(Player.Mode(), TPlayerMode::Stopped);
}

}  // namespace
