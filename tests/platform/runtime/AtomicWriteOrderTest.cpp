// The order of the atomic write's calls, recorded by standing in for fsync and rename in
// this test program (the libraries' calls reach these first, which pass them on).
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "platform/runtime/Files.h"

namespace {

bool recording = false;
std::vector<std::string> calls;

std::string pathOf(int fd) {
    char link[64], target[PATH_MAX] = {};
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    return n > 0 ? std::string(target, static_cast<std::size_t>(n)) : std::string("?");
}

}  // namespace

extern "C" int fsync(int fd) {
    static const auto real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    if (recording) {
        struct stat st {};
        ::fstat(fd, &st);
        calls.push_back(S_ISDIR(st.st_mode) ? "fsync folder " + pathOf(fd)
                                            : "fsync " + pathOf(fd) + " of " + std::to_string(st.st_size) + " bytes");
    }
    return real(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    static const auto real = reinterpret_cast<int (*)(const char*, const char*)>(::dlsym(RTLD_NEXT, "rename"));
    if (recording) calls.push_back(std::string("rename ") + from + " to " + to);
    return real(from, to);
}

namespace platform::runtime {
namespace {

// The new content is on the disk before it takes the old file's name, and the name
// change is on the disk before the write reports success: a power cut at any moment
// leaves the old file or the whole new one.
TEST(AtomicWriteOrder, TheDataIsSyncedBeforeTheRenameAndTheFolderAfterIt) {
    const testutil::TempFolder folder{"atomic-order"};
    const auto target = std::filesystem::canonical(folder.path()) / "save.json";
    ASSERT_TRUE(Files::writeText(target, "old"));

    calls.clear();
    recording = true;
    const bool written = Files::writeText(target, std::string(100'000, 'n'));
    recording = false;
    ASSERT_TRUE(written);
    ASSERT_EQ(calls.size(), 3u) << ::testing::PrintToString(calls);
    const std::string temporary = calls[0].substr(6, calls[0].find(" of ") - 6);
    EXPECT_EQ(std::filesystem::path(temporary).parent_path(), target.parent_path());
    EXPECT_TRUE(Files::isTemporaryFileName(std::filesystem::path(temporary).filename().string())) << temporary;
    EXPECT_EQ(calls[0], "fsync " + temporary + " of 100000 bytes");
    EXPECT_EQ(calls[1], "rename " + temporary + " to " + target.string());
    EXPECT_EQ(calls[2], "fsync folder " + target.parent_path().string());
}

}  // namespace
}  // namespace platform::runtime
