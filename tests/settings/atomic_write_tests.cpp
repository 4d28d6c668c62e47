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

// Checks writeFileAtomically from outside: each test builds a fresh temporary folder, saves into
// it, and then compares what the file holds with what the folder lists. The list matters as much
// as the content, since a leftover temporary shows only there. The set built here holds bare
// names, dot files included, so hidden temporaries count too. Old and New stand for the content
// before and after a save and differ in one digit.
std::set<std::string> entries(const TemporaryFolder& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        names.insert(entry.path().filename().string());
    return names;
}

const std::string Old = "[Logic]\nLevel=5\n";
const std::string New = "[Logic]\nLevel=7\n";

TEST(AtomicWrite, TemporaryOfAKilledSaveGoesWithTheNextSave)
{
    TemporaryFolder folder;
    const std::string path = folder.Write("reversi.ini", Old);
    // The save dies in the middle of writing, of its file size limit.
    const auto killedSave = [&path] {
        // Were SIGXFSZ ignored, a write past the limit would fail with EFBIG and the process would
        // live on, so the default action is put back first.
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        rlimit size{};
        // The current limits are read first so that only the soft one changes. At 4096 the 100000
        // bytes below cannot be written in full.
        getrlimit(RLIMIT_FSIZE, &size);
        size.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &size);
        writeFileAtomically(path, std::string(100000, 'w'));
        // Reached only if the save outlives the limit; a normal exit then fails the test, which
        // expects death by the signal.
        std::exit(0);
    };
    // The save runs in a child process, so the limits and the kill spare the test itself, while
    // the folder on disk keeps what the child left.
    EXPECT_EXIT(killedSave(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(folder.Read("reversi.ini"), Old);
    ASSERT_EQ(entries(folder).size(), 2u) << "the killed save leaves its temporary";

    ASSERT_TRUE(writeFileAtomically(path, New));
    EXPECT_EQ(folder.Read("reversi.ini"), New);
    EXPECT_EQ(entries(folder), std::set<std::string>{"reversi.ini"});
}

TEST(AtomicWrite, CleanUpSparesLookAlikesAndTemporariesOfSavesInProgress)
{
    TemporaryFolder folder;
    const std::string path = folder.Write("reversi.ini", Old);
    folder.Write(".velmo-reversi.Ab12Cd", "[Logic]\nLev");  // left by a killed save
    folder.Write(".velmo-reversi.zz9ZZ9", "");
    // Each name misses the pattern, ".velmo-reversi." and six letters or digits, in one way: five
    // or seven characters, a hyphen or dot among the six, a wrong start, or capitals.
    const std::set<std::string> lookAlikes = {
        ".velmo-reversi.Ab12C", ".velmo-reversi.Ab12Cde", ".velmo-reversi.Ab-2Cd", ".velmo-reversi.Ab12C.",
        "velmo-reversi.Ab12Cd", "x.velmo-reversi.Ab12Cd", "reversi.ini.Ab12Cd",    ".VELMO-REVERSI.Ab12Cd",
    };
    for (const std::string& name : lookAlikes)
        folder.Write(name, "mine");
    const std::string kept = folder.Write("kept.txt", "mine");
    // This link and the folder below do fit the pattern by name; what spares them is that they are
    // not regular files.
    ASSERT_EQ(symlink(kept.c_str(), folder.File(".velmo-reversi.Linked").c_str()), 0);
    fs::create_directory(folder.File(".velmo-reversi.Folder"));
    // A save in progress, in another process or this one, holds its
    // temporary open and locked.
    const std::string busy = folder.Write(".velmo-reversi.InUse1", "[Logic]\nLevel=");
    // A flock lock belongs to the open file, not the process, so a second open in this same
    // process meets it just as another process would.
    const int busyFile = open(busy.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(busyFile, 0);
    ASSERT_EQ(flock(busyFile, LOCK_EX | LOCK_NB), 0);

    ASSERT_TRUE(writeFileAtomically(path, New));
    // The lock has to last until the save has returned, and closing the descriptor gives it up.
    close(busyFile);

    std::set<std::string> expected = lookAlikes;
    expected.insert(
        {"reversi.ini", "kept.txt", ".velmo-reversi.Linked", ".velmo-reversi.Folder", ".velmo-reversi.InUse1"});
    EXPECT_EQ(entries(folder), expected);
    EXPECT_EQ(folder.Read("reversi.ini"), New);
    EXPECT_EQ(folder.Read("kept.txt"), "mine");
    EXPECT_EQ(folder.Read(".velmo-reversi.InUse1"), "[Logic]\nLevel=");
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
    const Row rows[] = {
        {"to an existing file", {{"link.ini", "real.ini"}}, "real.ini", true},
        {"to a missing file", {{"link.ini", "real.ini"}}, "real.ini", false},
        {"through a second link", {{"link.ini", "@/middle.ini"}, {"middle.ini", "real.ini"}}, "real.ini", false},
        {"into a missing folder", {{"link.ini", "sub/real.ini"}}, "sub/real.ini", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Case);
        TemporaryFolder folder;
        if (row.TargetExists)
            folder.Write(row.Target, Old);
        for (const auto& [Link, To] : row.Links) {
            // A leading @ stands for the test's folder and makes the link absolute; the other
            // destinations are relative and resolve from the folder the link is in.
            const std::string destination = To[0] == '@' ? folder.Path().string() + (To + 1) : To;
            ASSERT_EQ(symlink(destination.c_str(), folder.File(Link).c_str()), 0);
        }
        ASSERT_TRUE(writeFileAtomically(folder.File(row.Links.front().first), New));
        for (const auto& link : row.Links)
            EXPECT_TRUE(fs::is_symlink(folder.File(link.first))) << link.first;
        // symlink_status does not follow links, so the target itself has to be a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.File(row.Target))));
        EXPECT_EQ(folder.Read(row.Target), New);
    }
}

TEST(AtomicWrite, LoopOfLinksIsRefused)
{
    TemporaryFolder folder;
    ASSERT_EQ(symlink("b.ini", folder.File("a.ini").c_str()), 0);
    ASSERT_EQ(symlink("a.ini", folder.File("b.ini").c_str()), 0);
    EXPECT_FALSE(writeFileAtomically(folder.File("a.ini"), New));
    EXPECT_EQ(entries(folder), (std::set<std::string>{"a.ini", "b.ini"}));
}

TEST(AtomicWrite, FileNamesUpToTheSystemsLimitAreSaved)
{
    TemporaryFolder folder;
    // A dot and six characters added to the name would give 255 at length 248 but 256 at 249, one
    // over the usual limit.
    for (const int length : {248, 249, 254, 255}) {
        SCOPED_TRACE(length);
        const std::string name = std::string(static_cast<std::size_t>(length - 4), 'r') + ".ini";
        ASSERT_TRUE(writeFileAtomically(folder.File(name), Old));
        ASSERT_TRUE(writeFileAtomically(folder.File(name), New));
        EXPECT_EQ(folder.Read(name), New);
    }
    // One entry for each length, so no temporary is left.
    EXPECT_EQ(entries(folder).size(), 4u);
}

}  // namespace
