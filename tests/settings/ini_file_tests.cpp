// The settings file: reading rules, hostile input, writes in place and the
// atomic save.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include "file_size_limit.h"
#include "ini_file.h"
#include "temporary_folder.h"

namespace {

TIniFile FromText(const std::string& Text)
{
    TIniFile Ini("unused.ini");
    Ini.LoadFromText(Text);
    return Ini;
}

// Reading rules: one value under [S] K, read as an integer with default 3 and
// as a boolean with each default.
struct ValueRow {
    std::string Raw;
    std::int32_t Integer;
    bool BoolDefaultTrue;
    bool BoolDefaultFalse;
};

void PrintTo(const ValueRow& Row, std::ostream* Out)
{
    *Out << '"' << Row.Raw.substr(0, 20) << '"';
}

class IniValue : public testing::TestWithParam<ValueRow> {};

TEST_P(IniValue, ReadsAsIntegerAndBoolean)
{
    const ValueRow& Row = GetParam();
    const TIniFile Ini = FromText("[S]\nK=" + Row.Raw + "\n");
    EXPECT_EQ(Ini.ReadInteger("S", "K", 3), Row.Integer);
    EXPECT_EQ(Ini.ReadBool("S", "K", true), Row.BoolDefaultTrue);
    EXPECT_EQ(Ini.ReadBool("S", "K", false), Row.BoolDefaultFalse);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, IniValue,
    testing::Values(ValueRow{"0x0A", 10, true, true}, ValueRow{"$A", 10, true, true}, ValueRow{"0XaB", 171, true, true},
                    ValueRow{"x1F", 31, true, true}, ValueRow{"X1f", 31, true, true}, ValueRow{"-$10", -16, true, true},
                    ValueRow{"ten", 3, true, false}, ValueRow{"2", 2, true, true}, ValueRow{"0", 0, false, false},
                    ValueRow{"yes", 3, true, false}, ValueRow{"-3", -3, true, true}, ValueRow{"+5", 5, true, true},
                    ValueRow{" 7", 7, true, true}, ValueRow{"7 ", 7, true, true}, ValueRow{"\"7\"", 7, true, true},
                    ValueRow{"", 3, true, false}, ValueRow{"12abc", 3, true, false}, ValueRow{"1 2", 3, true, false},
                    ValueRow{"0x", 3, true, false}, ValueRow{"$", 3, true, false}, ValueRow{"-", 3, true, false},
                    ValueRow{"2147483647", INT_MAX, true, true}, ValueRow{"2147483648", 3, true, false},
                    ValueRow{"-2147483648", INT_MIN, true, true}, ValueRow{"$FFFFFFFF", -1, true, true},
                    ValueRow{"0x100000000", 3, true, false}, ValueRow{std::string(3000, '1'), 3, true, false}));

TEST(IniString, TrimsUnquotesAndCutsAt2047Characters)
{
    const std::string Long(3000, 'a');
    const TIniFile Ini = FromText("[Sound]\nWinFile=  Win.wav  \nLossFile='my loss.wav'\nNewFile=" + Long + "\n");
    EXPECT_EQ(Ini.ReadString("Sound", "WinFile", "-"), "Win.wav");
    EXPECT_EQ(Ini.ReadString("Sound", "LossFile", "-"), "my loss.wav");
    EXPECT_EQ(Ini.ReadString("Sound", "NewFile", "-"), Long.substr(0, TIniFile::MaxValueLength));
    EXPECT_EQ(Ini.ReadString("Sound", "DrawFile", "Win.wav"), "Win.wav");
    EXPECT_EQ(Ini.ReadString("Nowhere", "WinFile", ""), "");
}

// Hand-edited and broken files: each loads, and Logic/Level reads as given
// (or the default 3 where the file gives nothing usable).
struct FileRow {
    const char* Name;
    std::string Content;
    std::int32_t Level;
};

void PrintTo(const FileRow& Row, std::ostream* Out)
{
    *Out << Row.Name;
}

class HostileFile : public testing::TestWithParam<FileRow> {};

TEST_P(HostileFile, LoadsAndTakesWhatItCan)
{
    TemporaryFolder Folder;
    TIniFile Ini(Folder.Write("reversi.ini", GetParam().Content));
    Ini.Load();
    EXPECT_EQ(Ini.ReadInteger("Logic", "Level", 3), GetParam().Level);
    EXPECT_EQ(Ini.ReadInteger("Logic", "Missing", 3), 3);
}

std::string Binary()
{
    std::string Bytes;
    for (int Round = 0; Round < 64; ++Round)
        for (int Byte = 0; Byte < 256; ++Byte)
            Bytes += static_cast<char>(Byte * 7 + Round);
    return Bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileFile,
    testing::Values(FileRow{"Empty", "", 3}, FileRow{"NotText", Binary(), 3},
                    FileRow{"NoSections", "Level=5\nDelay=1\n", 3},
                    FileRow{"KeyBeforeFirstSection", "Level=4\n[Logic]\nDelay=1\n", 3},
                    FileRow{"HugeLine", std::string(100000, 'q') + "\n[Logic]\nLevel=5\n" + std::string(100000, '='),
                            5},
                    FileRow{"NulBytes", std::string("[Logic]\nLev\0el=4\nLevel=5\0\nLevel=6\n", 33), 3},
                    FileRow{"NulInKeyOnly", std::string("[Logic]\nLev\0el=4\nLevel=5\n", 25), 5},
                    FileRow{"CrOnly", "[View]\rMoveHint=0\r[Logic]\rLevel=5\r", 5},
                    FileRow{"MixedLineEnds", "[Logic]\r\nDelay=1\nLevel=5\rInitPos=1", 5},
                    FileRow{"DuplicateSection", "[Logic]\nLevel=5\n[logic]\nLevel=6\n", 5},
                    FileRow{"DuplicateKey", "[Logic]\nLevel=5\nLEVEL=6\n", 5},
                    FileRow{"ByteOrderMark", "\xEF\xBB\xBF[Logic]\r\nLevel=5\r\n", 5},
                    FileRow{"BlanksAround", "  [ logic ]  \n\t Level \t=\t 5 \t\n", 5},
                    FileRow{"UnclosedSection", "[Logic\nLevel=5\n", 5},
                    FileRow{"CommentedKey", "[Logic]\n;Level=5\n# Level=6\n", 3}),
    [](const testing::TestParamInfo<FileRow>& Info) { return std::string(Info.param.Name); });

TEST(IniFile, MissingFileReadsAsEmptyAndAPipeIsNotWaitedFor)
{
    TemporaryFolder Folder;
    TIniFile Ini(Folder.File("absent.ini"));
    EXPECT_TRUE(Ini.Load());
    EXPECT_EQ(Ini.ReadInteger("Logic", "Level", 3), 3);
    EXPECT_EQ(Ini.Text(), "");
    ASSERT_EQ(mkfifo(Folder.File("pipe.ini").c_str(), 0600), 0);
    TIniFile Pipe(Folder.File("pipe.ini"));
    EXPECT_FALSE(Pipe.Load());
    EXPECT_FALSE(Pipe.Save());
}

// Writes replace in place, add a missing key after the last line of its
// section and a missing section at the end; all other lines stay as they were.
TEST(IniFile, WritesInPlaceAndKeepsEveryOtherLine)
{
    TIniFile Ini = FromText("\xEF\xBB\xBF; my settings\r\n"
                            "[logic]\r\n"
                            "delay = 100\r\n"
                            "Mine=keep\r\n"
                            "\r\n"
                            "[Other]\r\n"
                            "x=1\r\n");
    Ini.WriteInteger("Logic", "Delay", 300);
    Ini.WriteInteger("Logic", "Level", 3);
    Ini.WriteBool("View", "MoveHint", true);
    Ini.WriteString("Sound", "WinFile", "Win\n[Evil]\r\nwav");
    EXPECT_EQ(Ini.Text(), "\xEF\xBB\xBF; my settings\r\n"
                          "[logic]\r\n"
                          "delay=300\r\n"
                          "Mine=keep\r\n"
                          "Level=3\r\n"
                          "\r\n"
                          "[Other]\r\n"
                          "x=1\r\n"
                          "\r\n"
                          "[View]\r\n"
                          "MoveHint=1\r\n"
                          "\r\n"
                          "[Sound]\r\n"
                          "WinFile=Win [Evil]  wav\r\n");
}

// The atomic save: a refused write leaves the old file whole and no
// temporary file behind.
class IniSave : public testing::Test {
protected:
    void ExpectRefusedAndUntouched(const std::string& Path, const std::string& Kept)
    {
        TIniFile Ini(Path);
        Ini.Load();
        Ini.WriteString("Sound", "WinFile", std::string(4000, 'w'));
        EXPECT_FALSE(Ini.Save());
        EXPECT_EQ(Folder.Read("reversi.ini"), Kept);
        EXPECT_EQ(
            std::distance(std::filesystem::directory_iterator(Folder.Path()), std::filesystem::directory_iterator()),
            1);
    }
    TemporaryFolder Folder;
    const std::string Old = "[Logic]\nLevel=5\n";
};

TEST_F(IniSave, WritesAndReplacesTheFile)
{
    const std::string Path = Folder.Write("reversi.ini", Old);
    chmod(Path.c_str(), 0640);
    TIniFile Ini(Path);
    Ini.Load();
    Ini.WriteInteger("Logic", "Level", 7);
    ASSERT_TRUE(Ini.Save());
    EXPECT_EQ(Folder.Read("reversi.ini"), "[Logic]\nLevel=7\n");
    struct stat Info {};
    stat(Path.c_str(), &Info);
    EXPECT_EQ(Info.st_mode & 0777, 0640u);
}

TEST_F(IniSave, FollowsASymbolicLink)
{
    const std::string Real = Folder.Write("real.ini", Old);
    const std::string Link = Folder.File("link.ini");
    ASSERT_EQ(symlink(Real.c_str(), Link.c_str()), 0);
    TIniFile Ini(Link);
    Ini.Load();
    Ini.WriteInteger("Logic", "Level", 7);
    ASSERT_TRUE(Ini.Save());
    EXPECT_TRUE(std::filesystem::is_symlink(Link));
    EXPECT_EQ(Folder.Read("real.ini"), "[Logic]\nLevel=7\n");
}

TEST_F(IniSave, FullDiskLeavesTheOldFileWhole)
{
    const std::string Path = Folder.Write("reversi.ini", Old);
    const FileSizeLimit FullDisk(1024);
    ExpectRefusedAndUntouched(Path, Old);
}

TEST_F(IniSave, ReadOnlyFileOrFolderIsRefused)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes read-only files";
    const std::string Path = Folder.Write("reversi.ini", Old);
    chmod(Path.c_str(), 0444);
    ExpectRefusedAndUntouched(Path, Old);
    chmod(Path.c_str(), 0644);
    chmod(Folder.Path().c_str(), 0555);
    ExpectRefusedAndUntouched(Path, Old);
}

TEST_F(IniSave, PathThatCannotHoldAFileIsRefused)
{
    Folder.Write("plain", "x");
    TIniFile UnderAFile(Folder.File("plain/reversi.ini"));
    EXPECT_FALSE(UnderAFile.Save());
    std::filesystem::create_directory(Folder.File("folder.ini"));
    TIniFile AFolder(Folder.File("folder.ini"));
    EXPECT_FALSE(AFolder.Save());
}

TEST_F(IniSave, CreatesAMissingFolder)
{
    TIniFile Ini(Folder.File("config/velmo-reversi/reversi.ini"));
    Ini.WriteInteger("Logic", "Level", 7);
    ASSERT_TRUE(Ini.Save());
    EXPECT_EQ(Folder.Read("config/velmo-reversi/reversi.ini"), "[Logic]\nLevel=7\n");
}

}  // namespace
