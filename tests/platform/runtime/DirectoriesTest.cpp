/*
 * Checks that the default storage folder is made below XDG_DATA_HOME and that an explicit setting
 * replaces it.
 */
#include "platform/runtime/Directories.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace platform::runtime {
namespace {

namespace fs = std::filesystem;

TEST(Directories, DefaultStorageIsTheAppsPreferenceFolder) {
    // mkdtemp overwrites the six X in place, so this must be a writable string; afterwards it
    // holds the real path.
    std::string data = (fs::temp_directory_path() / "directories-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(data.data()), nullptr);
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);

    const fs::path storage = Directories::storageDirectory();
    EXPECT_EQ(storage, fs::path(data) / "tarvo" / "pelmor");
    EXPECT_TRUE(fs::is_directory(storage));

    Directories::setStorageDirectory(data);
    EXPECT_EQ(Directories::storageDirectory(), fs::path(data));
    fs::remove_all(data);
}

}  // namespace
}  // namespace platform::runtime
