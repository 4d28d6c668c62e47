// TOptions: defaults, loading rules, the first-save layout, save identity
// and a refused save.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sstream>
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
    // The static functions label whatever number they are given, while the Current pair further
    // down label the object's own FieldSize and Level.
    EXPECT_EQ(TOptions::FieldSizeText(8), "8x8");
    EXPECT_EQ(TOptions::FieldSizeText(24), "24x24");
    EXPECT_EQ(TOptions::LevelText(-3), "-3 (losing)");
    EXPECT_EQ(TOptions::LevelText(0), "0 (not thinking)");
    EXPECT_EQ(TOptions::LevelText(11), "11");
    // The name is only stored here: nothing is loaded or saved, so no such file is needed.
    TOptions options("unused.ini");
    options.FieldSize = 10;
    options.Level = 5;
    EXPECT_EQ(options.CurrentFieldSizeText(), "10x10");
    EXPECT_EQ(options.CurrentLevelText(), "5");
}

// Construction does not bring in the defaults, LoadFromIni does: Level is 0 here but 3 after a
// load that finds no file.
TEST(Options, CreateLeavesEverythingEmptyButTheFileName)
{
    const TOptions options("/somewhere/reversi.ini");
    EXPECT_EQ(options.IniFileName, "/somewhere/reversi.ini");
    EXPECT_EQ(options.Level, 0);
    EXPECT_FALSE(options.SoundOn);
    EXPECT_EQ(options.SoundFiles[SoundEvent::Win], "");
}

TEST(Options, CreateFindsTheIniFileBesideTheExecutable)
{
    // The name is joined on with no separator between, so executableFolder() has to end in one.
    EXPECT_EQ(TOptions().IniFileName, executableFolder() + "settings_tests.ini");
}

// The defaults with no file, by the screen's colour depth.
struct DepthRow {
    int Depth;
    bool LightEffect;
    bool FieldGrid;
    // Only the address is taken when the rows are built; the colours themselves are read when the
    // test runs.
    const TColorScheme* Scheme;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of DepthRow.
// Without it a failing row would be shown as raw bytes.
void PrintTo(const DepthRow& row, std::ostream* out)
{
    *out << row.Depth << " bits per pixel";
}

class OptionsDefaults : public testing::TestWithParam<DepthRow> {};

TEST_P(OptionsDefaults, WithoutAFile)
{
    TemporaryFolder folder;
    TOptions options(folder.File("reversi.ini"));
    options.LoadFromIni(GetParam().Depth);

    EXPECT_EQ(options.Delay, 300);
    EXPECT_EQ(options.Level, 3);
    EXPECT_EQ(options.FieldSize, 8);
    EXPECT_EQ(options.InitPos, 0);
    for (bool on : {options.MoveHint, options.ToolBar, options.ToolTips, options.FlatButtons, options.StatusBar,
                    options.ScorePanel, options.HistoryPanel, options.ButtonPanel, options.SoundOn, options.Square})
        EXPECT_TRUE(on);
    EXPECT_FALSE(options.CellMarks);
    EXPECT_TRUE(options.ShowLastMove);
    EXPECT_FALSE(options.AnimateMoves);
    EXPECT_FALSE(options.ShowMoveValues);
    EXPECT_EQ(options.LightEffect, GetParam().LightEffect);
    EXPECT_EQ(options.FieldGrid, GetParam().FieldGrid);
    // The positions follow the keys of [Sound], from ComputerMove to New. A draw shares Win.wav
    // with a win, and New is the one event that starts switched off and without a file.
    const std::array<bool, SoundEventCount> enabled = {true, true, true, true, true, true, false};
    const std::array<std::string, SoundEventCount> files = {
        "Click1.wav", "Click2.wav", "Error2.wav", "Win.wav", "Loss.wav", "Win.wav", ""};
    EXPECT_EQ(options.SoundEnabled, enabled);
    EXPECT_EQ(options.SoundFiles, files);
    EXPECT_EQ(options.Colors, *GetParam().Scheme);
    // With no file to give a window geometry, a load leaves -1 in each of these fields.
    for (int geometry :
         {options.Left, options.Top, options.Width, options.Height, options.RightWidth, options.ScoreHeight})
        EXPECT_EQ(geometry, -1);
    // Loading must not create the file; that is left to a save.
    EXPECT_FALSE(std::filesystem::exists(options.IniFileName));
}

// The rows 15 and 16 pin the boundary: 15 is still served like 8, with the grid and no light
// effect, and 16 already like 24, the other way round.
INSTANTIATE_TEST_SUITE_P(Depths, OptionsDefaults,
                         testing::Values(DepthRow{8, false, true, &ColorScheme8Bit},
                                         DepthRow{15, false, true, &ColorScheme8Bit},
                                         DepthRow{16, true, false, &ColorScheme16Bit},
                                         DepthRow{24, true, false, &ColorScheme16Bit}));

TEST(Options, SchemesHoldTheirColours)
{
    // The other tests compare with the scheme objects and would follow a change in them, so a few
    // colours are fixed here as plain numbers.
    EXPECT_EQ(ColorScheme8Bit[ColorItem::Computer], 255u);
    EXPECT_EQ(ColorScheme8Bit[ColorItem::Cell1], 16777215u);
    EXPECT_EQ(ColorScheme16Bit[ColorItem::Computer], 13157557u);
    EXPECT_EQ(ColorScheme16Bit[ColorItem::Frame], 5460736u);
}

TEST(Options, PartialColorSectionTakesTheRestFromTheScreensScheme)
{
    TemporaryFolder folder;
    // In the 8-bit scheme Computer is 255 already, so only at depth 24 does the file's value
    // differ from the default, replacing 13157557.
    TOptions options(folder.Write("reversi.ini", "[Color]\nComputer=255\n"));
    // One object is loaded twice, so the second load also has to replace the colours that the
    // first one filled in.
    for (int depth : {8, 24}) {
        options.LoadFromIni(depth);
        TColorScheme expected = defaultColorScheme(depth);
        expected[ColorItem::Computer] = 255;
        EXPECT_EQ(options.Colors, expected) << depth << " bits per pixel";
    }
}

TEST(Options, LoadTakesValuesAsReadButKeepsLevelsTheGameOffers)
{
    TemporaryFolder folder;
    // Level shows that hexadecimal is read: 0x0A gives 10. The word yes is not a number, so both
    // switches fall back to their defaults, MoveHint to on and CellMarks to off; the pair shows
    // that it counts neither as on nor as off.
    TOptions options(folder.Write("reversi.ini", "[Logic]\nLevel=0x0A\nFieldSize=30\nDelay=-5\n"
                                                 "[View]\nMoveHint=yes\nCellMarks=yes\nSquare=2\n"));
    options.LoadFromIni(24);
    EXPECT_EQ(options.Level, 10);
    EXPECT_EQ(options.FieldSize, 30);
    EXPECT_EQ(options.Delay, -5);
    EXPECT_TRUE(options.MoveHint);
    EXPECT_FALSE(options.CellMarks);
    EXPECT_TRUE(options.Square);

    // The object keeps its path, so a second load sees the rewritten file.
    folder.Write("reversi.ini", "[Logic]\nLevel=-50\n");
    options.LoadFromIni(24);
    EXPECT_EQ(options.Level, MinLevel);
}

// A level or a thinking time typed by hand that would stall the game is
// brought to the nearest one the game offers; everything else stays as read.
TEST(Options, LoadKeepsLevelAndDelayWithinWhatTheGameOffers)
{
    struct TRow {
        const char* Key;
        const char* Value;
        // A pointer to member picks the field that the row checks, so one loop serves four
        // different keys.
        std::int32_t TOptions::*Field;
        std::int32_t Expected;
    };
    // Level is bounded at both ends, so -4 gives -3 and 12 gives 11. Delay is bounded only above:
    // 5001 gives 5000, but a negative one stays. FieldSize and InitPos pass unchanged even at the
    // extremes. The smallest value is spelled -2147483647 - 1 because 2147483648 does not fit in a
    // 32-bit int.
    const TRow rows[] = {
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
    TemporaryFolder folder;
    for (const TRow& row : rows) {
        // A new object and a rewritten file for each row keep one row's values from reaching the
        // next.
        TOptions options(folder.Write("reversi.ini", std::string("[Logic]\n") + row.Key + "=" + row.Value + "\n"));
        options.LoadFromIni(24);
        EXPECT_EQ(options.*row.Field, row.Expected) << row.Key << "=" << row.Value;
    }
}

// The window learns of the two settings with setters, also while loading.
struct RecordingObserver : TOptionsObserver {
    void MoveHintChanged(bool value) override { Calls.push_back(value ? "hint on" : "hint off"); }
    void SoundChanged(bool value) override { Calls.push_back(value ? "sound on" : "sound off"); }
    // Holds the calls in the order they came, so a single comparison checks values, order and that
    // there were no extra calls.
    std::vector<std::string> Calls;
};

TEST(Options, SettersAndLoadTellTheWindow)
{
    TemporaryFolder folder;
    TOptions options(folder.Write("reversi.ini", "[View]\nMoveHint=0\n"));
    RecordingObserver window;
    // Has to come before the load, whose own two notices belong to the expected list.
    options.SetObserver(&window);
    options.LoadFromIni(24);
    options.SetMoveHint(true);
    options.SetSound(false);
    // The first two come from the load: the hint is off by the file's 0, and the sound is on by
    // default, as the file has no [Sound]. The last two come from the setters.
    EXPECT_EQ(window.Calls, (std::vector<std::string>{"hint off", "sound on", "hint on", "sound off"}));
    EXPECT_TRUE(options.MoveHint);
    EXPECT_FALSE(options.SoundOn);
    EXPECT_STREQ(soundHintText(true), "Sound is on");
    EXPECT_STREQ(soundHintText(false), "Sound is off");
}

// Each key stands once in the table, as the file matches keys without
// regard to case, and each row reads, puts and writes one type of value.
TEST(Options, EveryRowHasItsOwnKeyAndOneType)
{
    const std::vector<TSettingRow>& rows = SettingRows();
    auto folded = [](const TSettingRow& row) {
        // The section is part of the name, so the same key may stand in two sections.
        std::string name = std::string(row.Section) + "/" + row.Key;
        for (char& c : name)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return name;
    };
    TOptions options("unused.ini");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Comparing with the earlier rows only meets each pair once and never sets a row against
        // itself.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(folded(rows[i]), folded(rows[j]));
        // The index tells which type the value holds. The default at depth 8 sets the type, and
        // the default at depth 24 and the value from Get have to match it.
        const std::size_t type = rows[i].Default(8).index();
        EXPECT_EQ(rows[i].Default(24).index(), type) << rows[i].Key;
        EXPECT_EQ(rows[i].Get(options, TWindowGeometry{}).index(), type) << rows[i].Key;
        // Put returns nothing to compare; the row passes if it accepts a value of its own type
        // without throwing.
        rows[i].Put(options, rows[i].Default(24));
    }
}

class OptionsSave : public testing::Test {
protected:
    TemporaryFolder Folder;
    // In order: Left, Top, Width, Height, RightWidth and ScoreHeight, all different so that a
    // mix-up shows in the saved text.
    TWindowGeometry Live{10, 20, 640, 480, 200, 150};
};

TEST_F(OptionsSave, FirstSaveWritesSectionsAndKeysInOrder)
{
    TOptions options(Folder.File("reversi.ini"));
    // Fills in the defaults first; a newly made object would save Level=0 and no sound files.
    options.LoadFromIni(24);
    options.Left = 99;  // the loaded geometry is not what a save writes
    std::string error;
    ASSERT_TRUE(options.SaveToIni(Live, error));
    const std::string fourSections = "[Logic]\nDelay=300\nLevel=3\nFieldSize=8\nInitPos=0\n"
                                     "\n[View]\nMoveHint=1\nToolBar=1\nToolTips=1\nFlatButtons=1\nStatusBar=1\n"
                                     "ScorePanel=1\nHistoryPanel=1\nButtonPanel=1\nSquare=1\nCellMarks=0\n"
                                     "LightEffect=1\nFieldGrid=0\nLeft=10\nTop=20\nWidth=640\nHeight=480\n"
                                     "RightWidth=200\nScoreHeight=150\n"
                                     "\n[Sound]\nSound=1\nComputerMoveOn=1\nComputerMoveFile=Click1.wav\n"
                                     "HumanMoveOn=1\nHumanMoveFile=Click2.wav\nErrorOn=1\nErrorFile=Error2.wav\n"
                                     "WinOn=1\nWinFile=Win.wav\nLossOn=1\nLossFile=Loss.wav\nDrawOn=1\n"
                                     "DrawFile=Win.wav\nNewOn=0\nNewFile=\n"
                                     "\n[Color]\nComputer=13157557\nHuman=526372\nChipBorder=0\nCell1=8947712\n"
                                     "Cell2=6973952\nGrid=0\nFrame=5460736\n";
    // The whole text is compared, so a setting that is added, renamed or moved has to be changed
    // here too.
    EXPECT_EQ(Folder.Read("reversi.ini"),
              fourSections + "\n[Extras]\nShowLastMove=1\nAnimateMoves=0\nShowMoveValues=0\n");
}

// The section names of an INI text, in their order.
std::vector<std::string> sectionsOf(const std::string& text)
{
    std::vector<std::string> sections;
    std::istringstream lines(text);
    // Only a bracket in the first column counts. The line is kept whole, so a text with \r\n
    // endings would leave the \r in the name.
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line.front() == '[')
            sections.push_back(line);
    return sections;
}

// A file saved before the extras existed reads their defaults, and its next
// save adds [Extras] at the end, whatever section stands last, leaving the
// sections before it in their order.
TEST_F(OptionsSave, FileWithoutExtrasReadsTheirDefaultsAndGetsThemAtItsEnd)
{
    struct TRow {
        const char* Name;
        const char* Text;
    };
    // The second text ends without a line break, so the save has to end that line before it adds a
    // section.
    const TRow rows[] = {
        {"color last", "[Logic]\nLevel=5\n\n[View]\nCellMarks=1\n\n[Color]\nGrid=255\n"},
        {"unknown section last", "[Color]\nGrid=255\n\n[Mine]\nAnswer=42"},
        {"color first, no blank lines", "[Color]\nGrid=255\n[Logic]\nLevel=5\n[View]\n[Sound]\n"},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        TOptions options(Folder.Write("reversi.ini", row.Text));
        // Each is set against its default, so the checks after the load fail if a missing key just
        // leaves the field alone.
        options.ShowLastMove = false;
        options.AnimateMoves = true;
        options.ShowMoveValues = true;
        options.LoadFromIni(24);
        EXPECT_TRUE(options.ShowLastMove);
        EXPECT_FALSE(options.AnimateMoves);
        EXPECT_FALSE(options.ShowMoveValues);

        // Again the opposite of the defaults, so that the saved text and the reload below cannot
        // pass on defaults alone.
        options.ShowLastMove = false;
        options.AnimateMoves = true;
        options.ShowMoveValues = true;
        std::string error;
        ASSERT_TRUE(options.SaveToIni(Live, error));
        const std::string saved = Folder.Read("reversi.ini");
        const std::string extras = "\n[Extras]\nShowLastMove=0\nAnimateMoves=1\nShowMoveValues=1\n";
        // Stops the test before the subtraction below could wrap around on a short file.
        ASSERT_GT(saved.size(), extras.size());
        EXPECT_EQ(saved.substr(saved.size() - extras.size()), extras);
        // The first and the last find agree only if the text stands there once.
        EXPECT_EQ(saved.find("[Extras]"), saved.rfind("[Extras]"));
        EXPECT_EQ(saved.find("ShowLastMove"), saved.rfind("ShowLastMove"));
        const std::vector<std::string> before = sectionsOf(row.Text);
        const std::vector<std::string> after = sectionsOf(saved);
        ASSERT_GE(after.size(), before.size());
        // Sections the file lacked may follow, so only the first ones are compared: three for the
        // first text, which has no [Sound].
        EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + std::ptrdiff_t(before.size())), before);

        options.LoadFromIni(24);
        EXPECT_FALSE(options.ShowLastMove);
        EXPECT_TRUE(options.AnimateMoves);
        EXPECT_TRUE(options.ShowMoveValues);
    }
}

TEST_F(OptionsSave, SavingTwiceWritesTheSameFileAndKeepsUnknownLines)
{
    const std::string path = Folder.Write("reversi.ini", "; written by hand\r\n[Logic]\r\nLevel=5\r\nTheme=dark\r\n"
                                                         "[Mine]\r\nAnswer=42\r\n");
    TOptions options(path);
    options.LoadFromIni(24);
    std::string error;
    ASSERT_TRUE(options.SaveToIni(Live, error));
    const std::string first = Folder.Read("reversi.ini");
    // The second save starts from what the first one wrote, so keys added twice or line endings
    // changed would show as a difference.
    options.LoadFromIni(24);
    ASSERT_TRUE(options.SaveToIni(Live, error));
    EXPECT_EQ(Folder.Read("reversi.ini"), first);
    // The second piece spans a known and an unknown key, which shows that they stay neighbours and
    // keep their \r\n.
    for (const char* kept : {"; written by hand\r\n", "Level=5\r\nTheme=dark\r\n", "[Mine]\r\nAnswer=42\r\n"})
        EXPECT_NE(first.find(kept), std::string::npos) << kept;
}

TEST_F(OptionsSave, RefusedSaveReportsTheFullPathAndKeepsTheOldFile)
{
    const std::string old = "[Logic]\nLevel=5\n";
    Folder.Write("reversi.ini", old);
    const auto before = std::filesystem::current_path();
    // The relative name below now means the test's own folder, while the error still has to give
    // the full path.
    std::filesystem::current_path(Folder.Path());
    TOptions options("reversi.ini");
    options.LoadFromIni(24);
    std::string error;
    {
        // The limit lives only for this block, and 64 is far less than a full save needs, so the
        // write fails partway.
        const FileSizeLimit fullDisk(64);
        EXPECT_FALSE(options.SaveToIni(Live, error));
    }
    EXPECT_EQ(error, "Unable to write to " + Folder.File("reversi.ini"));
    EXPECT_EQ(Folder.Read("reversi.ini"), old);
    // The current folder belongs to the whole process, so it is put back for the tests that
    // follow.
    std::filesystem::current_path(before);
}

TEST_F(OptionsSave, UnreadableFileIsNotOverwritten)
{
    // Permission bits do not stop root from reading, so the refusal could not be brought about.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    const std::string path = Folder.Write("reversi.ini", "[Mine]\nAnswer=42\n");
    // The owner may still write but not read, so a save that did not care about the failed read
    // could replace the file and lose [Mine].
    chmod(path.c_str(), 0200);
    TOptions options(path);
    options.LoadFromIni(24);
    std::string error;
    EXPECT_FALSE(options.SaveToIni(Live, error));
    EXPECT_EQ(error, "Unable to write to " + path);
    // Reading is allowed again so that the check below can see the content.
    chmod(path.c_str(), 0600);
    EXPECT_EQ(Folder.Read("reversi.ini"), "[Mine]\nAnswer=42\n");
}

}  // namespace
