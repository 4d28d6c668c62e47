// TOptions: defaults, loading rules, the first-save layout, save identity
// and a refused save.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "app_paths.h"
#include "file_size_limit.h"
#include "options.h"
#include "options_observer.h"
#include "settings_rows.h"
#include "temporary_folder.h"

namespace {

TEST(Options, LabelsForSizesAndLevels)
{
    EXPECT_EQ(TOptions::FieldSizeText(8), "8x8");
    EXPECT_EQ(TOptions::FieldSizeText(24), "24x24");
    EXPECT_EQ(TOptions::LevelText(-3), "-3 (losing)");
    EXPECT_EQ(TOptions::LevelText(0), "0 (not thinking)");
    EXPECT_EQ(TOptions::LevelText(11), "11");
    TOptions Options("unused.ini");
    Options.FieldSize = 10;
    Options.Level = 5;
    EXPECT_EQ(Options.CurrentFieldSizeText(), "10x10");
    EXPECT_EQ(Options.CurrentLevelText(), "5");
}

TEST(Options, CreateLeavesEverythingEmptyButTheFileName)
{
    const TOptions Options("/somewhere/reversi.ini");
    EXPECT_EQ(Options.IniFileName, "/somewhere/reversi.ini");
    EXPECT_EQ(Options.Level, 0);
    EXPECT_FALSE(Options.SoundOn);
    EXPECT_EQ(Options.SoundFiles[SoundEvent::Win], "");
}

TEST(Options, CreateFindsTheIniFileBesideTheExecutable)
{
    EXPECT_EQ(TOptions().IniFileName, ExecutableFolder() + "settings_tests.ini");
}

// The defaults with no file, by the screen's colour depth.
struct DepthRow {
    int Depth;
    bool LightEffect;
    bool FieldGrid;
    const TColorScheme* Scheme;
};

void PrintTo(const DepthRow& Row, std::ostream* Out)
{
    *Out << Row.Depth << " bits per pixel";
}

class OptionsDefaults : public testing::TestWithParam<DepthRow> {};

TEST_P(OptionsDefaults, WithoutAFile)
{
    TemporaryFolder Folder;
    TOptions Options(Folder.File("reversi.ini"));
    Options.LoadFromIni(GetParam().Depth);

    EXPECT_EQ(Options.Delay, 300);
    EXPECT_EQ(Options.Level, 3);
    EXPECT_EQ(Options.FieldSize, 8);
    EXPECT_EQ(Options.InitPos, 0);
    for (bool On : {Options.MoveHint, Options.ToolBar, Options.ToolTips, Options.FlatButtons, Options.StatusBar,
                    Options.ScorePanel, Options.HistoryPanel, Options.ButtonPanel, Options.SoundOn, Options.Square})
        EXPECT_TRUE(On);
    EXPECT_FALSE(Options.CellMarks);
    EXPECT_EQ(Options.LightEffect, GetParam().LightEffect);
    EXPECT_EQ(Options.FieldGrid, GetParam().FieldGrid);
    const std::array<bool, SoundEventCount> Enabled = {true, true, true, true, true, true, false};
    const std::array<std::string, SoundEventCount> Files = {
        "Click1.wav", "Click2.wav", "Error2.wav", "Win.wav", "Loss.wav", "Win.wav", ""};
    EXPECT_EQ(Options.SoundEnabled, Enabled);
    EXPECT_EQ(Options.SoundFiles, Files);
    EXPECT_EQ(Options.Colors, *GetParam().Scheme);
    for (int Geometry :
         {Options.Left, Options.Top, Options.Width, Options.Height, Options.RightWidth, Options.ScoreHeight})
        EXPECT_EQ(Geometry, -1);
    EXPECT_FALSE(std::filesystem::exists(Options.IniFileName));
}

INSTANTIATE_TEST_SUITE_P(Depths, OptionsDefaults,
                         testing::Values(DepthRow{8, false, true, &ColorScheme8Bit},
                                         DepthRow{15, false, true, &ColorScheme8Bit},
                                         DepthRow{16, true, false, &ColorScheme16Bit},
                                         DepthRow{24, true, false, &ColorScheme16Bit}));

TEST(Options, SchemesHoldTheirColours)
{
    EXPECT_EQ(ColorScheme8Bit[ColorItem::Computer], 255u);
    EXPECT_EQ(ColorScheme8Bit[ColorItem::Cell1], 16777215u);
    EXPECT_EQ(ColorScheme16Bit[ColorItem::Computer], 13157557u);
    EXPECT_EQ(ColorScheme16Bit[ColorItem::Frame], 5460736u);
}

TEST(Options, PartialColorSectionTakesTheRestFromTheScreensScheme)
{
    TemporaryFolder Folder;
    TOptions Options(Folder.Write("reversi.ini", "[Color]\nComputer=255\n"));
    for (int Depth : {8, 24}) {
        Options.LoadFromIni(Depth);
        TColorScheme Expected = DefaultColorScheme(Depth);
        Expected[ColorItem::Computer] = 255;
        EXPECT_EQ(Options.Colors, Expected) << Depth << " bits per pixel";
    }
}

TEST(Options, LoadTakesValuesAsReadButKeepsLevelsTheGameOffers)
{
    TemporaryFolder Folder;
    TOptions Options(Folder.Write("reversi.ini", "[Logic]\nLevel=0x0A\nFieldSize=30\nDelay=-5\n"
                                                 "[View]\nMoveHint=yes\nCellMarks=yes\nSquare=2\n"));
    Options.LoadFromIni(24);
    EXPECT_EQ(Options.Level, 10);
    EXPECT_EQ(Options.FieldSize, 30);
    EXPECT_EQ(Options.Delay, -5);
    EXPECT_TRUE(Options.MoveHint);
    EXPECT_FALSE(Options.CellMarks);
    EXPECT_TRUE(Options.Square);

    Folder.Write("reversi.ini", "[Logic]\nLevel=-50\n");
    Options.LoadFromIni(24);
    EXPECT_EQ(Options.Level, MinLevel);
}

// A level or a thinking time typed by hand that would stall the game is
// brought to the nearest one the game offers; everything else stays as read.
TEST(Options, LoadKeepsLevelAndDelayWithinWhatTheGameOffers)
{
    struct TRow {
        const char* Key;
        const char* Value;
        std::int32_t TOptions::*Field;
        std::int32_t Expected;
    };
    const TRow Rows[] = {
        {"Level", "-2147483648", &TOptions::Level, -3},
        {"Level", "-21", &TOptions::Level, -3},
        {"Level", "-4", &TOptions::Level, -3},
        {"Level", "-3", &TOptions::Level, -3},
        {"Level", "11", &TOptions::Level, 11},
        {"Level", "12", &TOptions::Level, 11},
        {"Level", "2147483647", &TOptions::Level, 11},
        {"Delay", "-2147483648", &TOptions::Delay, -2147483647 - 1},
        {"Delay", "0", &TOptions::Delay, 0},
        {"Delay", "5000", &TOptions::Delay, 5000},
        {"Delay", "5001", &TOptions::Delay, 5000},
        {"Delay", "2147483647", &TOptions::Delay, 5000},
        {"FieldSize", "-2", &TOptions::FieldSize, -2},
        {"FieldSize", "2147483647", &TOptions::FieldSize, 2147483647},
        {"InitPos", "-2147483648", &TOptions::InitPos, -2147483647 - 1},
    };
    TemporaryFolder Folder;
    for (const TRow& Row : Rows) {
        TOptions Options(Folder.Write("reversi.ini", std::string("[Logic]\n") + Row.Key + "=" + Row.Value + "\n"));
        Options.LoadFromIni(24);
        EXPECT_EQ(Options.*Row.Field, Row.Expected) << Row.Key << "=" << Row.Value;
    }
}

// The window learns of the two settings with setters, also while loading.
struct RecordingObserver : TOptionsObserver {
    void MoveHintChanged(bool Value) override { Calls.push_back(Value ? "hint on" : "hint off"); }
    void SoundChanged(bool Value) override { Calls.push_back(Value ? "sound on" : "sound off"); }
    std::vector<std::string> Calls;
};

TEST(Options, SettersAndLoadTellTheWindow)
{
    TemporaryFolder Folder;
    TOptions Options(Folder.Write("reversi.ini", "[View]\nMoveHint=0\n"));
    RecordingObserver Window;
    Options.SetObserver(&Window);
    Options.LoadFromIni(24);
    Options.SetMoveHint(true);
    Options.SetSound(false);
    EXPECT_EQ(Window.Calls, (std::vector<std::string>{"hint off", "sound on", "hint on", "sound off"}));
    EXPECT_TRUE(Options.MoveHint);
    EXPECT_FALSE(Options.SoundOn);
    EXPECT_STREQ(SoundHintText(true), "Sound is on");
    EXPECT_STREQ(SoundHintText(false), "Sound is off");
}

// Each key stands once in the table, as the file matches keys without
// regard to case, and each row reads, puts and writes one type of value.
TEST(Options, EveryRowHasItsOwnKeyAndOneType)
{
    const std::vector<TSettingRow>& Rows = SettingRows();
    auto Folded = [](const TSettingRow& Row) {
        std::string Name = std::string(Row.Section) + "/" + Row.Key;
        for (char& C : Name)
            C = char(std::tolower(static_cast<unsigned char>(C)));
        return Name;
    };
    TOptions Options("unused.ini");
    for (std::size_t I = 0; I < Rows.size(); ++I) {
        for (std::size_t J = 0; J < I; ++J)
            EXPECT_NE(Folded(Rows[I]), Folded(Rows[J]));
        const std::size_t Type = Rows[I].Default(8).index();
        EXPECT_EQ(Rows[I].Default(24).index(), Type) << Rows[I].Key;
        EXPECT_EQ(Rows[I].Get(Options, TWindowGeometry{}).index(), Type) << Rows[I].Key;
        Rows[I].Put(Options, Rows[I].Default(24));
    }
}

class OptionsSave : public testing::Test {
protected:
    TemporaryFolder Folder;
    TWindowGeometry Live{10, 20, 640, 480, 200, 150};
};

TEST_F(OptionsSave, FirstSaveWritesSectionsAndKeysInOrder)
{
    TOptions Options(Folder.File("reversi.ini"));
    Options.LoadFromIni(24);
    Options.Left = 99;  // the loaded geometry is not what a save writes
    std::string Error;
    ASSERT_TRUE(Options.SaveToIni(Live, Error));
    EXPECT_EQ(Folder.Read("reversi.ini"), "[Logic]\nDelay=300\nLevel=3\nFieldSize=8\nInitPos=0\n"
                                          "\n[View]\nMoveHint=1\nToolBar=1\nToolTips=1\nFlatButtons=1\nStatusBar=1\n"
                                          "ScorePanel=1\nHistoryPanel=1\nButtonPanel=1\nSquare=1\nCellMarks=0\n"
                                          "LightEffect=1\nFieldGrid=0\nLeft=10\nTop=20\nWidth=640\nHeight=480\n"
                                          "RightWidth=200\nScoreHeight=150\n"
                                          "\n[Sound]\nSound=1\nComputerMoveOn=1\nComputerMoveFile=Click1.wav\n"
                                          "HumanMoveOn=1\nHumanMoveFile=Click2.wav\nErrorOn=1\nErrorFile=Error2.wav\n"
                                          "WinOn=1\nWinFile=Win.wav\nLossOn=1\nLossFile=Loss.wav\nDrawOn=1\n"
                                          "DrawFile=Win.wav\nNewOn=0\nNewFile=\n"
                                          "\n[Color]\nComputer=13157557\nHuman=526372\nChipBorder=0\nCell1=8947712\n"
                                          "Cell2=6973952\nGrid=0\nFrame=5460736\n");
}

TEST_F(OptionsSave, SavingTwiceWritesTheSameFileAndKeepsUnknownLines)
{
    const std::string Path = Folder.Write("reversi.ini", "; written by hand\r\n[Logic]\r\nLevel=5\r\nTheme=dark\r\n"
                                                         "[Mine]\r\nAnswer=42\r\n");
    TOptions Options(Path);
    Options.LoadFromIni(24);
    std::string Error;
    ASSERT_TRUE(Options.SaveToIni(Live, Error));
    const std::string First = Folder.Read("reversi.ini");
    Options.LoadFromIni(24);
    ASSERT_TRUE(Options.SaveToIni(Live, Error));
    EXPECT_EQ(Folder.Read("reversi.ini"), First);
    for (const char* Kept : {"; written by hand\r\n", "Level=5\r\nTheme=dark\r\n", "[Mine]\r\nAnswer=42\r\n"})
        EXPECT_NE(First.find(Kept), std::string::npos) << Kept;
}

TEST_F(OptionsSave, RefusedSaveReportsTheFullPathAndKeepsTheOldFile)
{
    const std::string Old = "[Logic]\nLevel=5\n";
    Folder.Write("reversi.ini", Old);
    const auto Before = std::filesystem::current_path();
    std::filesystem::current_path(Folder.Path());
    TOptions Options("reversi.ini");
    Options.LoadFromIni(24);
    std::string Error;
    {
        const FileSizeLimit FullDisk(64);
        EXPECT_FALSE(Options.SaveToIni(Live, Error));
    }
    EXPECT_EQ(Error, "Unable to write to " + Folder.File("reversi.ini"));
    EXPECT_EQ(Folder.Read("reversi.ini"), Old);
    std::filesystem::current_path(Before);
}

TEST_F(OptionsSave, UnreadableFileIsNotOverwritten)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    const std::string Path = Folder.Write("reversi.ini", "[Mine]\nAnswer=42\n");
    chmod(Path.c_str(), 0200);
    TOptions Options(Path);
    Options.LoadFromIni(24);
    std::string Error;
    EXPECT_FALSE(Options.SaveToIni(Live, Error));
    EXPECT_EQ(Error, "Unable to write to " + Path);
    chmod(Path.c_str(), 0600);
    EXPECT_EQ(Folder.Read("reversi.ini"), "[Mine]\nAnswer=42\n");
}

}  // namespace
