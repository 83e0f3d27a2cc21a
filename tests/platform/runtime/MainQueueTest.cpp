/*
 * Checks that a drain runs, in order of posting, the work that was queued when it began, and
 * leaves what is posted meanwhile to the next drain.
 */
#include "platform/runtime/MainQueue.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::runtime {
namespace {

TEST(MainQueue, WorkPostedDuringADrainRunsAtTheNextDrainInOrder) {
    MainQueue queue;
    std::vector<int> ran;
    queue.post([&] {
        ran.push_back(1);
        queue.post([&] {
            ran.push_back(3);
            queue.post([&] { ran.push_back(4); });
        });
    });
    // Runs ahead of 3, which is not posted until 1 runs.
    queue.post([&] { ran.push_back(2); });

    EXPECT_EQ(queue.drain(), 2u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(queue.empty());
    queue.drain();
    EXPECT_TRUE(queue.empty());
    EXPECT_EQ(queue.drain(), 0u);
}

}  // namespace
}  // namespace platform::runtime
