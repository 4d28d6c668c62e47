// Replacing a file as a whole: the temporaries of killed saves, symbolic
// links that lead nowhere yet and file names as long as the system allows.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "atomic_write.h"
#include "temporary_folder.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> Entries(const TemporaryFolder& Folder)
{
    std::set<std::string> Names;
    for (const auto& Entry : fs::directory_iterator(Folder.Path()))
        Names.insert(Entry.path().filename().string());
    return Names;
}

const std::string Old = "[Logic]\nLevel=5\n";
const std::string New = "[Logic]\nLevel=7\n";

TEST(AtomicWrite, TemporaryOfAKilledSaveGoesWithTheNextSave)
{
    TemporaryFolder Folder;
    const std::string Path = Folder.Write("reversi.ini", Old);
    // The save dies in the middle of writing, of its file size limit.
    const auto KilledSave = [&Path] {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit NoCore{0, 0};
        setrlimit(RLIMIT_CORE, &NoCore);
        rlimit Size{};
        getrlimit(RLIMIT_FSIZE, &Size);
        Size.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &Size);
        WriteFileAtomically(Path, std::string(100000, 'w'));
        std::exit(0);
    };
    EXPECT_EXIT(KilledSave(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(Folder.Read("reversi.ini"), Old);
    ASSERT_EQ(Entries(Folder).size(), 2u) << "the killed save leaves its temporary";

    ASSERT_TRUE(WriteFileAtomically(Path, New));
    EXPECT_EQ(Folder.Read("reversi.ini"), New);
    EXPECT_EQ(Entries(Folder), std::set<std::string>{"reversi.ini"});
}

TEST(AtomicWrite, CleanUpSparesLookAlikesAndTemporariesOfSavesInProgress)
{
    TemporaryFolder Folder;
    const std::string Path = Folder.Write("reversi.ini", Old);
    Folder.Write(".velmo-reversi.Ab12Cd", "[Logic]\nLev");  // left by a killed save
    Folder.Write(".velmo-reversi.zz9ZZ9", "");
    const std::set<std::string> LookAlikes = {
        ".velmo-reversi.Ab12C", ".velmo-reversi.Ab12Cde", ".velmo-reversi.Ab-2Cd", ".velmo-reversi.Ab12C.",
        "velmo-reversi.Ab12Cd", "x.velmo-reversi.Ab12Cd", "reversi.ini.Ab12Cd",    ".VELMO-REVERSI.Ab12Cd",
    };
    for (const std::string& Name : LookAlikes)
        Folder.Write(Name, "mine");
    const std::string Kept = Folder.Write("kept.txt", "mine");
    ASSERT_EQ(symlink(Kept.c_str(), Folder.File(".velmo-reversi.Linked").c_str()), 0);
    fs::create_directory(Folder.File(".velmo-reversi.Folder"));
    // A save in progress, in another process or this one, holds its
    // temporary open and locked.
    const std::string Busy = Folder.Write(".velmo-reversi.InUse1", "[Logic]\nLevel=");
    const int BusyFile = open(Busy.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(BusyFile, 0);
    ASSERT_EQ(flock(BusyFile, LOCK_EX | LOCK_NB), 0);

    ASSERT_TRUE(WriteFileAtomically(Path, New));
    close(BusyFile);

    std::set<std::string> Expected = LookAlikes;
    Expected.insert(
        {"reversi.ini", "kept.txt", ".velmo-reversi.Linked", ".velmo-reversi.Folder", ".velmo-reversi.InUse1"});
    EXPECT_EQ(Entries(Folder), Expected);
    EXPECT_EQ(Folder.Read("reversi.ini"), New);
    EXPECT_EQ(Folder.Read("kept.txt"), "mine");
    EXPECT_EQ(Folder.Read(".velmo-reversi.InUse1"), "[Logic]\nLevel=");
}

// Each link stays a link, and the file at its end gets the content, whether
// it existed or not.
TEST(AtomicWrite, WritesThroughSymbolicLinksThatLeadNowhereYet)
{
    struct Row {
        const char* Case;
        std::vector<std::pair<const char*, const char*>> Links;  // link, where it points; the first is saved
        const char* Target;                                      // the file that gets the content
        bool TargetExists;
    };
    const Row Rows[] = {
        {"to an existing file", {{"link.ini", "real.ini"}}, "real.ini", true},
        {"to a missing file", {{"link.ini", "real.ini"}}, "real.ini", false},
        {"through a second link", {{"link.ini", "@/middle.ini"}, {"middle.ini", "real.ini"}}, "real.ini", false},
        {"into a missing folder", {{"link.ini", "sub/real.ini"}}, "sub/real.ini", false},
    };
    for (const Row& Row : Rows) {
        SCOPED_TRACE(Row.Case);
        TemporaryFolder Folder;
        if (Row.TargetExists)
            Folder.Write(Row.Target, Old);
        for (const auto& [Link, To] : Row.Links) {
            const std::string Destination = To[0] == '@' ? Folder.Path().string() + (To + 1) : To;
            ASSERT_EQ(symlink(Destination.c_str(), Folder.File(Link).c_str()), 0);
        }
        ASSERT_TRUE(WriteFileAtomically(Folder.File(Row.Links.front().first), New));
        for (const auto& Link : Row.Links)
            EXPECT_TRUE(fs::is_symlink(Folder.File(Link.first))) << Link.first;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Folder.File(Row.Target))));
        EXPECT_EQ(Folder.Read(Row.Target), New);
    }
}

TEST(AtomicWrite, LoopOfLinksIsRefused)
{
    TemporaryFolder Folder;
    ASSERT_EQ(symlink("b.ini", Folder.File("a.ini").c_str()), 0);
    ASSERT_EQ(symlink("a.ini", Folder.File("b.ini").c_str()), 0);
    EXPECT_FALSE(WriteFileAtomically(Folder.File("a.ini"), New));
    EXPECT_EQ(Entries(Folder), (std::set<std::string>{"a.ini", "b.ini"}));
}

TEST(AtomicWrite, FileNamesUpToTheSystemsLimitAreSaved)
{
    TemporaryFolder Folder;
    for (const int Length : {248, 249, 254, 255}) {
        SCOPED_TRACE(Length);
        const std::string Name = std::string(static_cast<std::size_t>(Length - 4), 'r') + ".ini";
        ASSERT_TRUE(WriteFileAtomically(Folder.File(Name), Old));
        ASSERT_TRUE(WriteFileAtomically(Folder.File(Name), New));
        EXPECT_EQ(Folder.Read(Name), New);
    }
    EXPECT_EQ(Entries(Folder).size(), 4u);
}

}  // namespace
