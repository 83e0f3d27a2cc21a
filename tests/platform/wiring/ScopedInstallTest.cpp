/*
 * Tests a handle that puts a value in a slot and puts the former one back when restored, destroyed
 * or assigned over.
 */
#include "platform/wiring/ScopedInstall.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::wiring {
namespace {

TEST(ScopedInstallTest, EachHandlePutsBackWhatWasThereBeforeIt) {
    std::string slot = "none";
    {
        ScopedInstall outer(slot, std::string("first"));
        {
            ScopedInstall inner(slot, std::string("second"));
            EXPECT_EQ(slot, "second");
        }
        EXPECT_EQ(slot, "first");
        // Restores early; the destructor at the closing brace then has nothing left to do.
        outer.restore();
        EXPECT_EQ(slot, "none");
        outer.restore();  // once only
        EXPECT_EQ(slot, "none");
    }
    EXPECT_EQ(slot, "none");
}

TEST(ScopedInstallTest, AHandleAssignedANewerOneOfItsSlotKeepsTheNewerValueUntilItEnds) {
    std::string slot = "none";
    {
        ScopedInstall<std::string> held;
        held = ScopedInstall(slot, std::string("first"));
        // The new handle is built while the slot holds "first", yet the end result is "none": the
        // assignment must neither overwrite "second" nor leave "first" to be put back.
        held = ScopedInstall(slot, std::string("second"));
        EXPECT_EQ(slot, "second");
        ScopedInstall moved = std::move(held);
        EXPECT_EQ(slot, "second");
    }
    EXPECT_EQ(slot, "none");
}

TEST(ScopedInstallTest, AHandleAssignedOneOfAnotherSlotFirstPutsBackItsOwn) {
    std::string a = "a", b = "b";
    ScopedInstall held(a, std::string("A"));
    // With different slots the old handle has to restore a at once, as held can track only b from
    // here on.
    held = ScopedInstall(b, std::string("B"));
    EXPECT_EQ(a, "a");
    EXPECT_EQ(b, "B");
    held.restore();
    EXPECT_EQ(b, "b");
}

}  // namespace
}  // namespace platform::wiring
