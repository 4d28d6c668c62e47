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

// Tests TIniFile from parsed text to the file on disk. The value tests parse a string through
// fromText and touch no file, the hostile files go through a real folder and Load, and the save
// tests write values, call Save and look at the file or folder afterwards. A read returns its
// default where the text gives nothing usable, so the tables use 3 as the default and other
// numbers as content to tell the two apart.
TIniFile fromText(const std::string& text)
{
    TIniFile ini("unused.ini");
    ini.LoadFromText(text);
    return ini;
}

// Reading rules: one value under [S] K, read as an integer with default 3 and
// as a boolean with each default.
struct ValueRow {
    std::string Raw;
    // A 3 here means the text was refused as a number and the default came through.
    std::int32_t Integer;
    // The two booleans agree when the text is a number, false for zero and true otherwise. They
    // differ when it is not, since each then returns its own default; even "yes" counts as no
    // number.
    bool BoolDefaultTrue;
    bool BoolDefaultFalse;
};

// Only the first 20 characters are shown, as one row is 3000 digits long and would flood the
// output.
void PrintTo(const ValueRow& row, std::ostream* out)
{
    *out << '"' << row.Raw.substr(0, 20) << '"';
}

class IniValue : public testing::TestWithParam<ValueRow> {};

TEST_P(IniValue, ReadsAsIntegerAndBoolean)
{
    const ValueRow& row = GetParam();
    const TIniFile ini = fromText("[S]\nK=" + row.Raw + "\n");
    EXPECT_EQ(ini.ReadInteger("S", "K", 3), row.Integer);
    EXPECT_EQ(ini.ReadBool("S", "K", true), row.BoolDefaultTrue);
    EXPECT_EQ(ini.ReadBool("S", "K", false), row.BoolDefaultFalse);
}

// Hexadecimal may start with 0x, $ or x, in either case and after a sign, so -$10 is -16. It may
// fill all 32 bits, so $FFFFFFFF reads as -1, while 0x100000000 needs a 33rd bit and gives the
// default. Decimal has to fit the signed range: 2147483648 is one too many. Blanks and quotes
// around a number are dropped, but anything else beside the digits refuses the whole value.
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
    const TIniFile ini = fromText("[Sound]\nWinFile=  Win.wav  \nLossFile='my loss.wav'\nNewFile=" + Long + "\n");
    EXPECT_EQ(ini.ReadString("Sound", "WinFile", "-"), "Win.wav");
    // The quotes go, but the blank inside them stays.
    EXPECT_EQ(ini.ReadString("Sound", "LossFile", "-"), "my loss.wav");
    EXPECT_EQ(ini.ReadString("Sound", "NewFile", "-"), Long.substr(0, TIniFile::MaxValueLength));
    // A missing key gives the caller's default, as does a missing section on the next line.
    EXPECT_EQ(ini.ReadString("Sound", "DrawFile", "Win.wav"), "Win.wav");
    EXPECT_EQ(ini.ReadString("Nowhere", "WinFile", ""), "");
}

// Hand-edited and broken files: each loads, and Logic/Level reads as given
// (or the default 3 where the file gives nothing usable).
struct FileRow {
    // Also used as the test's name, so it may hold only letters, digits and underscores.
    const char* Name;
    std::string Content;
    std::int32_t Level;
};

void PrintTo(const FileRow& row, std::ostream* out)
{
    *out << row.Name;
}

class HostileFile : public testing::TestWithParam<FileRow> {};

TEST_P(HostileFile, LoadsAndTakesWhatItCan)
{
    TemporaryFolder folder;
    TIniFile ini(folder.Write("reversi.ini", GetParam().Content));
    ini.Load();
    EXPECT_EQ(ini.ReadInteger("Logic", "Level", 3), GetParam().Level);
    // A key that is in none of the files has to give the default, however broken the content.
    EXPECT_EQ(ini.ReadInteger("Logic", "Missing", 3), 3);
}

// Makes 64 rounds of 256 bytes, 16384 in all. As 7 is odd, the steps of 7 meet each byte value
// once in every round, so NUL, line ends, brackets and equals signs all turn up, each round
// starting one value later.
std::string binary()
{
    std::string bytes;
    for (int round = 0; round < 64; ++round)
        for (int byte = 0; byte < 256; ++byte)
            bytes += static_cast<char>(byte * 7 + round);
    return bytes;
}

// Of two equal keys or sections the first wins, whatever their case. That is why NulBytes gives 3:
// its first proper Level is a 5 with a NUL behind it, which is no number, and the later Level=6 is
// not used instead. A lone CR ends a line, and a section header without its bracket still opens
// the section. The rows with NULs pass their length, because a string built from the bare literal
// would stop at the first one.
INSTANTIATE_TEST_SUITE_P(
    Files, HostileFile,
    testing::Values(FileRow{"Empty", "", 3}, FileRow{"NotText", binary(), 3},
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
    TemporaryFolder folder;
    TIniFile ini(folder.File("absent.ini"));
    // A file that does not exist counts as loaded and empty, not as an error.
    EXPECT_TRUE(ini.Load());
    EXPECT_EQ(ini.ReadInteger("Logic", "Level", 3), 3);
    EXPECT_EQ(ini.Text(), "");
    // Opening a pipe for reading normally blocks until someone writes to it, so a Load that merely
    // opened the file would hang here instead of failing.
    ASSERT_EQ(mkfifo(folder.File("pipe.ini").c_str(), 0600), 0);
    TIniFile pipe(folder.File("pipe.ini"));
    EXPECT_FALSE(pipe.Load());
    EXPECT_FALSE(pipe.Save());
}

// Writes replace in place, add a missing key after the last line of its
// section and a missing section at the end; all other lines stay as they were.
TEST(IniFile, WritesInPlaceAndKeepsEveryOtherLine)
{
    TIniFile ini = fromText("\xEF\xBB\xBF; my settings\r\n"
                            "[logic]\r\n"
                            "delay = 100\r\n"
                            "Mine=keep\r\n"
                            "\r\n"
                            "[Other]\r\n"
                            "x=1\r\n");
    // The key is found whatever its case and keeps the file's spelling, while the blanks around
    // the equals sign go: "delay = 100" becomes "delay=300".
    ini.WriteInteger("Logic", "Delay", 300);
    // The new key goes after Mine=keep and before the blank line, so it stays with its section.
    ini.WriteInteger("Logic", "Level", 3);
    ini.WriteBool("View", "MoveHint", true);
    // Each line break character in a value becomes a blank, so the CR and LF after [Evil] give
    // two. Written as they are, they would open a section of their own at the next load.
    ini.WriteString("Sound", "WinFile", "Win\n[Evil]\r\nwav");
    EXPECT_EQ(ini.Text(), "\xEF\xBB\xBF; my settings\r\n"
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
    // The path has to lead to reversi.ini, the only file in the folder: both the content check and
    // the count of one entry rely on it.
    void ExpectRefusedAndUntouched(const std::string& path, const std::string& kept)
    {
        TIniFile ini(path);
        ini.Load();
        // The long value makes the new text far larger than the old, so a size limit can stop the
        // save while the old file still fits.
        ini.WriteString("Sound", "WinFile", std::string(4000, 'w'));
        EXPECT_FALSE(ini.Save());
        EXPECT_EQ(Folder.Read("reversi.ini"), kept);
        EXPECT_EQ(
            std::distance(std::filesystem::directory_iterator(Folder.Path()), std::filesystem::directory_iterator()),
            1);
    }
    TemporaryFolder Folder;
    const std::string Old = "[Logic]\nLevel=5\n";
};

TEST_F(IniSave, WritesAndReplacesTheFile)
{
    const std::string path = Folder.Write("reversi.ini", Old);
    // The save must carry these permissions over to the file that replaces the old one; they are
    // compared at the end.
    chmod(path.c_str(), 0640);
    TIniFile ini(path);
    ini.Load();
    ini.WriteInteger("Logic", "Level", 7);
    ASSERT_TRUE(ini.Save());
    EXPECT_EQ(Folder.Read("reversi.ini"), "[Logic]\nLevel=7\n");
    struct stat info {};
    stat(path.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(IniSave, FollowsASymbolicLink)
{
    const std::string real = Folder.Write("real.ini", Old);
    const std::string link = Folder.File("link.ini");
    ASSERT_EQ(symlink(real.c_str(), link.c_str()), 0);
    TIniFile ini(link);
    ini.Load();
    ini.WriteInteger("Logic", "Level", 7);
    ASSERT_TRUE(ini.Save());
    // Replacing the link itself would leave a regular file here and the old content in real.ini.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(Folder.Read("real.ini"), "[Logic]\nLevel=7\n");
}

TEST_F(IniSave, FullDiskLeavesTheOldFileWhole)
{
    const std::string path = Folder.Write("reversi.ini", Old);
    // Stands in for the full disk: the old file is well under 1024 bytes, the new text with its
    // 4000 characters is not.
    const FileSizeLimit fullDisk(1024);
    ExpectRefusedAndUntouched(path, Old);
}

TEST_F(IniSave, ReadOnlyFileOrFolderIsRefused)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes read-only files";
    const std::string path = Folder.Write("reversi.ini", Old);
    // Replacing a file by renaming needs write permission on the folder only, so the save has to
    // refuse because of the file's own mode.
    chmod(path.c_str(), 0444);
    ExpectRefusedAndUntouched(path, Old);
    // The file is made writable again so that the second refusal can come only from the folder.
    chmod(path.c_str(), 0644);
    chmod(Folder.Path().c_str(), 0555);
    ExpectRefusedAndUntouched(path, Old);
}

// Covers a path that runs through a plain file and one that ends at a folder.
TEST_F(IniSave, PathThatCannotHoldAFileIsRefused)
{
    Folder.Write("plain", "x");
    TIniFile underAFile(Folder.File("plain/reversi.ini"));
    EXPECT_FALSE(underAFile.Save());
    std::filesystem::create_directory(Folder.File("folder.ini"));
    TIniFile aFolder(Folder.File("folder.ini"));
    EXPECT_FALSE(aFolder.Save());
}

TEST_F(IniSave, CreatesAMissingFolder)
{
    TIniFile ini(Folder.File("config/velmo-reversi/reversi.ini"));
    // Nothing was loaded, so the text starts empty and its first section gets no blank line before
    // it.
    ini.WriteInteger("Logic", "Level", 7);
    ASSERT_TRUE(ini.Save());
    EXPECT_EQ(Folder.Read("config/velmo-reversi/reversi.ini"), "[Logic]\nLevel=7\n");
}

}  // namespace
