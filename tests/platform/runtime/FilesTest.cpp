/*
 * Tests file access on a real temporary folder: replacing writes, bounded reads, listing, removal
 * and the backup mark. Writes go through a temporary file beside the target, so the failure tests
 * look for leftovers as well as for the old content. Reads tell a missing file, with an empty
 * error, from a refused one, with a reason. Some tests change state of the whole process, such as
 * the file size limit or the storage folder, and put it back before they end.
 */
#include "platform/runtime/Files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>

#include "TempFolder.h"
#include "platform/runtime/Directories.h"

namespace platform::runtime {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    // Every name in the folder that looks like a write's temporary file.
    static std::vector<std::string> temporaries(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& e : Files::listDirectory(folder))
            if (e.name.starts_with(".") && e.name.ends_with(".tmp")) names.push_back(e.name);
        return names;
    }

    testutil::TempFolder folder{"files-test"};
    // Initialised from folder, so it has to be declared after it.
    const fs::path root = folder.path();
};

TEST_F(FilesTest, WriteCreatesFoldersAndReplacesTheFile) {
    const fs::path target = root / "a" / "b" / "save.bin";
    // Zero bytes, a line feed and 0xff would show any handling as text or as a C string.
    const std::vector<std::uint8_t> bytes{0x00, 0xff, 0x0a, 0x00, 0x7f};
    ASSERT_TRUE(Files::writeBytes(target, bytes));
    EXPECT_EQ(Files::readBytes(target), bytes);

    const std::string text(100000, 'x');  // larger than one read
    ASSERT_TRUE(Files::writeText(target, text));
    EXPECT_EQ(Files::readText(target), text);

    ASSERT_TRUE(Files::writeText(target, ""));
    // An empty file reads as an empty string, not as nullopt, which stands for a failed read.
    EXPECT_EQ(Files::readText(target), "");
    EXPECT_TRUE(temporaries(target.parent_path()).empty());
}

TEST_F(FilesTest, FailedWriteLeavesTheOldStateAndNoTemporary) {
    struct Case {
        const char* name;
        fs::path existing;  // holds "old" before the write
        fs::path written;
        std::string content;
        bool limitFileSize;  // the write runs out of room half way, as on a full disk
    };
    const Case cases[] = {
        {"out of room", "target", "target", std::string(1 << 20, 'n'), true},
        {"target is a folder", "target/inside", "target", "new", false},
        {"parent is a file", "target", "target/child", "new", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a folder of its own, so the listings before and after hold nothing from
        // another case.
        const fs::path dir = root / c.name;
        ASSERT_TRUE(Files::writeText(dir / c.existing, "old"));
        const auto before = Files::listDirectory(dir);

        rlimit saved{};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with
        // an error that writeText can report.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (c.limitFileSize) {
            rlimit small = saved;
            // Only the soft limit is lowered, so it can be raised again without privileges. 64 KiB
            // lets part of the 1 MiB content through before the write fails.
            small.rlim_cur = 64 * 1024;
            ::setrlimit(RLIMIT_FSIZE, &small);
        }
        const bool ok = Files::writeText(dir / c.written, c.content);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        // Limit and handler are restored before the checks, since they hold for the whole process,
        // including any file the test output goes to.
        std::signal(SIGXFSZ, oldHandler);

        EXPECT_FALSE(ok);
        EXPECT_EQ(Files::readText(dir / c.existing), "old");
        EXPECT_EQ(Files::listDirectory(dir), before);
        EXPECT_TRUE(temporaries(dir).empty());
    }
}

TEST_F(FilesTest, ReadsRefuseWhatIsNoRegularFileOfAtMostTheLimitWithoutBlocking) {
    ASSERT_TRUE(Files::writeText(root / "small", "12345"));
    ASSERT_TRUE(Files::createDirectories(root / "folder"));
    ASSERT_EQ(::mkfifo((root / "fifo").c_str(), 0644), 0);  // no writer: a blocking open would wait for ever
    struct Case {
        fs::path path;
        // Inclusive: the five bytes of "small" are read with a limit of 5 and refused with 4.
        std::size_t maxBytes;
        const char* reason;  // empty: read
    };
    const Case cases[] = {
        {root / "small", 5, ""},
        {root / "small", 4, "larger than 4 bytes"},
        {root / "folder", Files::kMaxReadBytes, "not a regular file"},
        {root / "fifo", Files::kMaxReadBytes, "not a regular file"},
        {"/dev/zero", Files::kMaxReadBytes, "not a regular file"},  // endless
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        std::string error = "unset";
        const auto text = Files::readText(c.path, &error, c.maxBytes);
        const auto bytes = Files::readBytes(c.path, nullptr, c.maxBytes);
        if (*c.reason == '\0') {
            EXPECT_EQ(text, "12345");
            EXPECT_EQ(bytes->size(), 5u);
            continue;
        }
        EXPECT_EQ(text, std::nullopt);
        EXPECT_EQ(bytes, std::nullopt);
        EXPECT_EQ(error, c.path.string() + ": " + c.reason);
    }
    // Starts with a text so that the check below shows the error being cleared, not merely left
    // alone.
    std::string error = "unset";
    EXPECT_EQ(Files::readText(root / "missing", &error), std::nullopt);
    EXPECT_EQ(error, "") << "a missing file is no fault";
}

TEST_F(FilesTest, PathsThroughALinkInTheStorageFolderAreNeitherReadWrittenNorRemoved) {
    const fs::path storage = root / "storage", outside = root / "outside";
    ASSERT_TRUE(Files::writeText(outside / "content.txt", "theirs"));
    // Named like a write's temporary file, so that a cleanup following the link would remove it;
    // the listing at the end shows it is still there.
    ASSERT_TRUE(Files::writeText(outside / ".content.txt.AbC123.tmp", "theirs"));
    ASSERT_TRUE(Files::writeText(storage / "config" / "x", "ours"));
    fs::create_directory_symlink(outside, storage / "content");
    fs::create_symlink(outside / "content.txt", storage / "config" / "config.json");
    const auto before = fs::last_write_time(outside / "content.txt");
    const fs::path previous = Directories::storageDirectory();
    // Links are judged relative to this folder. The setting is shared by the process, hence the
    // return to the previous one below.
    Directories::setStorageDirectory(storage);

    for (const fs::path& linked : {storage / "content" / "content.txt", storage / "config" / "config.json"}) {
        SCOPED_TRACE(linked.string());
        std::string error;
        EXPECT_EQ(Files::readText(linked, &error), std::nullopt);
        EXPECT_EQ(error, linked.string() + ": a symbolic link in the storage folder");
        EXPECT_FALSE(Files::writeText(linked, "new"));
        EXPECT_FALSE(Files::remove(linked.parent_path() / "content.txt"));
    }
    EXPECT_FALSE(Files::writeText(storage / "content" / "new.txt", "new"));
    EXPECT_FALSE(Files::remove(storage / "content"));
    // With the greatest possible time as the bound no file is too new to be removed, so the 0
    // comes from the link alone.
    EXPECT_EQ(Files::removeTemporaryFiles(storage / "content", fs::file_time_type::max()), 0);
    // The real ones still work, and links outside the storage folder are no concern here.
    EXPECT_TRUE(Files::writeText(storage / "config" / "y", "ours"));
    EXPECT_EQ(Files::readText(storage / "config" / "x"), "ours");
    // Nothing is read before the link exists, so the success after creating it shows that a link
    // leading to the storage folder is followed.
    EXPECT_EQ(Files::readText(root / "storage-link" / "config" / "x"), std::nullopt);
    fs::create_directory_symlink(storage, root / "storage-link");
    EXPECT_EQ(Files::readText(root / "storage-link" / "config" / "x"), "ours");
    Directories::setStorageDirectory(previous);

    // new.txt is missing here, so the refused write did not reach through the link.
    EXPECT_EQ(Files::listDirectory(outside), (std::vector<DirEntry>{{".content.txt.AbC123.tmp", false}, {"content.txt", false}}));
    EXPECT_EQ(Files::readText(outside / "content.txt"), "theirs");
    EXPECT_EQ(fs::last_write_time(outside / "content.txt"), before);
}

TEST_F(FilesTest, ListingAndQueries) {
    ASSERT_TRUE(Files::writeText(root / "b.txt", "b"));
    ASSERT_TRUE(Files::writeText(root / "a" / "deep" / "x.txt", "x"));
    ASSERT_TRUE(Files::createDirectories(root / "c"));
    ASSERT_TRUE(Files::createDirectories(root / "c"));  // existing is fine

    // Entries come sorted by name, folders and files mixed.
    EXPECT_EQ(Files::listDirectory(root),
              (std::vector<DirEntry>{{"a", true}, {"b.txt", false}, {"c", true}}));
    // A missing folder and a plain file both give an empty list, so a caller cannot tell them from
    // an empty folder by this.
    EXPECT_TRUE(Files::listDirectory(root / "missing").empty());
    EXPECT_TRUE(Files::listDirectory(root / "b.txt").empty());

    EXPECT_TRUE(Files::exists(root / "b.txt"));
    EXPECT_FALSE(Files::isDirectory(root / "b.txt"));
    EXPECT_TRUE(Files::isDirectory(root / "a"));
    EXPECT_FALSE(Files::exists(root / "missing"));
    EXPECT_EQ(Files::readText(root / "missing"), std::nullopt);
    EXPECT_EQ(Files::readText(root / "a"), std::nullopt);
    EXPECT_EQ(Files::readBytes(root / "a"), std::nullopt);

    EXPECT_TRUE(Files::remove(root / "a"));  // a folder with its contents
    EXPECT_FALSE(Files::exists(root / "a"));
    EXPECT_TRUE(Files::remove(root / "b.txt"));
    // The file is already gone, so false also means that there was nothing to remove.
    EXPECT_FALSE(Files::remove(root / "b.txt"));
}

TEST_F(FilesTest, DeleteAsyncCompletesOnALaterDrain) {
    ASSERT_TRUE(Files::writeText(root / "cache" / "picture.jpg", "jpg"));
    MainQueue queue;
    std::vector<bool> results;
    auto record = [&](bool ok) { results.push_back(ok); };

    Files::deleteAsync(root / "cache", queue, record);
    // The callback never runs inside the call; it refers to local variables here, so both must
    // live until the drain.
    EXPECT_TRUE(results.empty());
    queue.drain();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(Files::exists(root / "cache"));

    // Started from inside a drain: the answer waits for the next one.
    queue.post([&] { Files::deleteAsync(root / "cache", queue, record); });
    queue.drain();
    // Still one result: work posted during a drain does not run in that same drain. The second
    // answer is false because the folder was removed before.
    EXPECT_EQ(results.size(), 1u);
    queue.drain();
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

TEST_F(FilesTest, ExcludeFromBackupMarksTheFile) {
    Files::excludeFromBackup(root / "missing");  // ignored
    ASSERT_TRUE(Files::writeText(root / "f", "f"));
    Files::excludeFromBackup(root / "f");
    char value[8] = {};
    const ssize_t n = ::getxattr((root / "f").c_str(), Files::kNoBackupAttribute, value, sizeof value);
    // errno is read straight after the call, before anything else can change it. File systems
    // without user attributes cannot hold the mark, so the test is skipped there.
    if (n < 0 && errno == ENOTSUP) GTEST_SKIP() << "no user extended attributes here";
    EXPECT_GT(n, 0);
}

}  // namespace
}  // namespace platform::runtime
