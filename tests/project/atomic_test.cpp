/*
 * Checks that saving a project either replaces the old file as a whole or leaves it as it was.
 * TSaveOver supplies a scratch folder, an old project.KVS and a filled model marked as modified. A
 * test prepares the target, calls FILESAVE and then looks at the file, the folder's entries, the
 * modified flag and the host's messages; the folder listing is what reveals a leftover temporary
 * file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "project/atomicfile.h"
#include "project/kvsfile.h"
#include "tests/project/kvs_support.h"

namespace tw {
namespace {

using namespace kvstest;

mode_t ModeOf(const std::string &path)
{
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// A project and the old file it is saved over.
struct TSaveOver {
    TScratchDir dir;
    std::string path = dir.Path("project.KVS");
    TModel m;
    TRecordingHost host;
    TSaveOver()
    {
        FillProject(m, 2, 2, false);
        m.Host = &host;
        m.ISANDERS = true;
        WriteFile(path, "old content\r\n");
    }
    // The failure left the old file, no temporary file and the project modified.
    void ExpectUntouched(const char *what)
    {
        EXPECT_EQ(ReadFile(path), "old content\r\n") << what;
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"project.KVS"}) << what;
        EXPECT_TRUE(m.ISANDERS) << what;
        EXPECT_EQ(host.Messages, std::vector<std::string>{"error while saving to file!"}) << what;
    }
};

TEST(KvsSave, ReplacesTheOldFileKeepingItsMode)
{
    TSaveOver s;
    ASSERT_EQ(chmod(s.path.c_str(), 0640), 0);
    ASSERT_TRUE(FILESAVE(s.m, s.path));
    EXPECT_FALSE(s.m.ISANDERS);
    EXPECT_EQ(ReadFile(s.path).substr(0, 10), "Büro Nord");
    EXPECT_EQ(ModeOf(s.path), 0640u);
    EXPECT_EQ(s.dir.Entries(), std::vector<std::string>{"project.KVS"});
    EXPECT_TRUE(s.host.Messages.empty());
}

TEST(KvsSave, ReadOnlyTargetIsRefusedUntouched)
{
    TSaveOver s;
    // Renaming over a file needs write permission on the folder, not on the file, so a rename
    // alone would replace a read-only target. The refusal has to come before it.
    ASSERT_EQ(chmod(s.path.c_str(), 0444), 0);
    EXPECT_FALSE(FILESAVE(s.m, s.path));
    s.ExpectUntouched("read-only target");
    EXPECT_EQ(ModeOf(s.path), 0444u);
}

TEST(KvsSave, MissingFolderEmptyPathAndFolderTarget)
{
    TSaveOver s;
    EXPECT_FALSE(FILESAVE(s.m, s.dir.Path("missing/project.KVS")));
    EXPECT_FALSE(FILESAVE(s.m, ""));
    ASSERT_EQ(mkdir(s.dir.Path("folder.KVS").c_str(), 0755), 0);
    EXPECT_FALSE(FILESAVE(s.m, s.dir.Path("folder.KVS")));
    EXPECT_TRUE(s.m.ISANDERS);
    EXPECT_EQ(s.host.Messages.size(), 3u);
    EXPECT_EQ(ReadFile(s.path), "old content\r\n");
    EXPECT_EQ(s.dir.Entries().size(), 2u);  // project.KVS and folder.KVS only
}

TEST(KvsSave, WriteErrorLeavesTheOldFile)
{
    TSaveOver s;
    // A file-size limit makes the write of the new text fail part-way.
    struct sigaction ignore {}, old {};
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with EFBIG, which the save can report.
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &old);
    rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Only the soft limit goes down, because an unprivileged process could not raise a lowered
    // hard limit again.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    const bool ok = FILESAVE(s.m, s.path, {}, &error);
    // The limit goes back before the signal action, and both before any expectation, so that test
    // output sent to a file cannot hit the limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    sigaction(SIGXFSZ, &old, nullptr);
    EXPECT_FALSE(ok);
    EXPECT_NE(error.find("write"), std::string::npos) << error;
    s.ExpectUntouched("write error");
}

TEST(KvsSave, SymbolicLinkIsFollowed)
{
    TSaveOver s;
    const std::string link = s.dir.Path("link.KVS");
    ASSERT_EQ(symlink("project.KVS", link.c_str()), 0);
    ASSERT_TRUE(FILESAVE(s.m, link));
    struct stat st {};
    // lstat looks at the link itself; stat would follow it and could not show whether a plain file
    // had taken its place.
    ASSERT_EQ(lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(ReadFile(s.path).substr(0, 10), "Büro Nord");
}

TEST(KvsSave, AtomicWriterOnItsOwn)
{
    TScratchDir dir;
    EXPECT_EQ(WriteFileAtomically(dir.Path("new.txt"), "abc"), "");
    EXPECT_EQ(ReadFile(dir.Path("new.txt")), "abc");
    // The mask can only be read by setting it, so it is put back at once. With 022 the new file is
    // expected as 0644.
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(ModeOf(dir.Path("new.txt")), 0666u & ~mask);
    EXPECT_EQ(WriteFileAtomically(dir.Path("new.txt"), ""), "");
    EXPECT_EQ(ReadFile(dir.Path("new.txt")), "");
    EXPECT_NE(WriteFileAtomically(dir.Path("no/such/folder.txt"), "abc"), "");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"new.txt"});
}

// A save killed before its rename left its complete temporary file beside
// the project; the next save removes it, and only what is its own: the
// writer's pattern for this file's name, not held by a save in progress.
TEST(KvsSave, RemovesStaleTemporaryFilesOfItsOwnName)
{
    TSaveOver s;
    // One name fits but is locked, the others miss the pattern: toolong7 has eight characters,
    // ab-12c a hyphen, then come another file's name, no leading dot and no suffix. The two stale
    // names end in six letters and digits.
    const std::vector<std::string> kept = {".project.KVS.held12", ".project.KVS.toolong7", ".project.KVS.ab-12c",
                                           ".other.KVS.Ab12Cd", "project.KVS.Ab12Cd", ".project.KVS"};
    for (const std::string &name : {std::string(".project.KVS.Ab12Cd"), std::string(".project.KVS.x9Y8z7")})
        WriteFile(s.dir.Path(name), BuildProjectText(s.m, 1.0));
    for (const std::string &name : kept)
        WriteFile(s.dir.Path(name), "x");
    // A save of this file in progress elsewhere holds its temporary file.
    const int held = open(s.dir.Path(kept[0]).c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    // flock belongs to the open file description, so this lock also blocks a second open made by
    // the same process. It has to last until the save returns.
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    ASSERT_TRUE(FILESAVE(s.m, s.path));
    close(held);
    std::vector<std::string> expected = kept;
    expected.push_back("project.KVS");
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> entries = s.dir.Entries();
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, expected);
}

}  // namespace
}  // namespace tw
