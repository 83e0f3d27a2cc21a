/*
 * Tests that objects handed to releaseLater stay alive until the current queue drains, and are
 * destroyed at once when there is no queue. Constructing a queue makes it current and destroying
 * it brings back the one before, so queues nest by scope. OnDestroy appends to a log from its
 * destructor, which makes the moment of destruction visible.
 */
#include "platform/wiring/ReleaseQueue.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/wiring/Check.h"

using platform::wiring::ReleaseQueue;

namespace {

// Runs its action when destroyed.
struct OnDestroy {
    explicit OnDestroy(std::function<void()> a) : action(std::move(a)) {}
    ~OnDestroy() { action(); }
    std::function<void()> action;
};

TEST(ReleaseQueueTest, KeepsWhatIsReleasedUntilItDrainsAndWithoutAQueueDropsItAtOnce) {
    std::string log;
    ReleaseQueue::releaseLater(std::make_shared<OnDestroy>([&] { log += "no queue;"; }));
    EXPECT_EQ(log, "no queue;");
    {
        ReleaseQueue frame;
        EXPECT_EQ(ReleaseQueue::current(), &frame);
        {
            ReleaseQueue inner;
            EXPECT_EQ(ReleaseQueue::current(), &inner);
        }
        EXPECT_EQ(ReleaseQueue::current(), &frame);

        // What a destructor releases while the queue drains goes in the same drain.
        ReleaseQueue::releaseLater(std::make_shared<OnDestroy>([&] {
            log += "first;";
            ReleaseQueue::releaseLater(std::make_shared<OnDestroy>([&] { log += "second;"; }));
        }));
        // Only the outer object counts; the second is not released until the first one's
        // destructor runs.
        EXPECT_EQ(frame.size(), 1u);
        EXPECT_EQ(log, "no queue;");
        frame.drain();
        EXPECT_EQ(log, "no queue;first;second;");
        EXPECT_EQ(frame.size(), 0u);

        // Left undrained on purpose: the queue's own destructor runs it at the closing brace.
        ReleaseQueue::releaseLater(std::make_shared<OnDestroy>([&] { log += "at the end;"; }));
    }
    EXPECT_EQ(log, "no queue;first;second;at the end;");
    EXPECT_EQ(ReleaseQueue::current(), nullptr);
}

TEST(ReleaseQueueTest, DrainingFromADestructorItRunsFailsLoudly) {
    if (!platform::wiring::kChecksEnabled) GTEST_SKIP() << "misuse checks are off in this build";
    // The statement runs in a child process, so the abort does not end the test program, and the
    // text is matched against its error output.
    EXPECT_DEATH(
        {
            ReleaseQueue queue;
            queue.retain(std::make_shared<OnDestroy>([&] { queue.drain(); }));
            queue.drain();
        },
        "misuse: ReleaseQueue::drain called from a destructor it runs");
}

}  // namespace
