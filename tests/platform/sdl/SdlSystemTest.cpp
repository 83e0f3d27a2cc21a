/*
 * Points XDG_DATA_HOME at a temporary folder and checks that the preference folder is resolved
 * beneath it and exists on disk afterwards, so the user's real data stays untouched.
 */
#include "platform/sdl/SdlSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "TempFolder.h"

namespace platform::sdl {
namespace {

namespace fs = std::filesystem;

TEST(SdlSystem, PreferenceFolderIsTheAppsOwnAndIsMade) {
    const testutil::TempFolder data("sdl-system-test");
    ::setenv("XDG_DATA_HOME", data.path().c_str(), 1);

    const auto storage = SdlSystem::preferenceFolder();
    ASSERT_TRUE(storage);
    EXPECT_EQ(*storage, data / "tarvo" / "pelmor");
    EXPECT_TRUE(fs::is_directory(*storage));
}

}  // namespace
}  // namespace platform::sdl
