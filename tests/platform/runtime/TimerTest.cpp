/*
 * Checks the counting, completion, stopping and lifetime of Timer on a clock moved by hand. A
 * running timer keeps one call pending in the scheduler; when it comes due, the timer raises its
 * count, calls the listeners of timer and, after the last tick, those of timerComplete. The
 * scheduler's pendingCount() therefore shows whether a stray tick was left behind.
 */
#include "platform/runtime/Timer.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/runtime/ManualClock.h"

namespace platform::runtime {
namespace {

class TimerTest : public ::testing::Test {
protected:
    void frames(int n, double ms) {
        for (int i = 0; i < n; ++i) {
            clock.advance(ms);
            scheduler.advanceFrame();
        }
    }

    ManualClock clock;
    Scheduler scheduler{clock};
};

TEST_F(TimerTest, TicksRepeatCountTimesThenCompletesOnce) {
    Timer timer(scheduler, 100, 3);
    // -1 can never be a real count, so it would show that the completion did not run.
    int ticks = 0, completions = 0, countAtCompletion = -1;
    timer.timer.add([&] { ++ticks; }).release();
    timer.timerComplete.add([&] {
        ++completions;
        countAtCompletion = timer.currentCount();
    }).release();
    timer.start();

    // 99 ms and then 1 ms: the tick must come at 100 ms and not before.
    frames(1, 99);
    EXPECT_EQ(ticks, 0);
    frames(1, 1);
    EXPECT_EQ(ticks, 1);
    // Time for ten ticks although two are left, to show that the timer ends at three.
    frames(10, 100);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(countAtCompletion, 3);
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(scheduler.pendingCount(), 0u);

    timer.start();  // a completed timer counts again from 0
    frames(1, 100);
    EXPECT_EQ(timer.currentCount(), 1);
    EXPECT_TRUE(timer.running());
}

TEST_F(TimerTest, RepeatCountZeroRunsUntilStopped) {
    // Without a repeat count the timer has no end and never completes.
    Timer timer(scheduler, 1000);
    bool completed = false;
    timer.timerComplete.add([&] { completed = true; }).release();
    timer.start();
    timer.start();  // already running: no second chain of ticks
    frames(50, 1000);
    // A second chain of ticks would have made this 100.
    EXPECT_EQ(timer.currentCount(), 50);
    EXPECT_FALSE(completed);

    timer.stop();
    frames(5, 1000);
    EXPECT_EQ(timer.currentCount(), 50);
    // stop() keeps the count, and reset() is what clears it.
    timer.reset();
    EXPECT_EQ(timer.currentCount(), 0);
}

TEST_F(TimerTest, ListenerThatStopsOrRestartsTheTimerIsObeyed) {
    Timer timer(scheduler, 10);
    timer.timer.add([&] {
        // The count is raised before the listeners run, so this stops during the second tick. The
        // timer must look at its state again after the listeners and not queue a third.
        if (timer.currentCount() == 2) timer.stop();
    }).release();
    timer.start();
    frames(10, 10);
    EXPECT_EQ(timer.currentCount(), 2);

    Timer restarted(scheduler, 10);
    restarted.timer.add([&] {
        // Every tick goes back to 0 and starts afresh, so five ticks leave a count of 0.
        restarted.reset();
        restarted.start();
    }).release();
    restarted.start();
    frames(5, 10);
    EXPECT_EQ(restarted.currentCount(), 0);
    EXPECT_EQ(scheduler.pendingCount(), 1u) << "restarting from a listener must not double the ticks";
}

TEST_F(TimerTest, DestroyedTimerStops) {
    auto timer = std::make_unique<Timer>(scheduler, 10);
    timer->start();
    EXPECT_EQ(scheduler.pendingCount(), 1u);
    // This reset() is the one of unique_ptr and destroys the timer; it is not Timer::reset().
    timer.reset();
    EXPECT_EQ(scheduler.pendingCount(), 0u);
    frames(3, 10);  // would touch the destroyed timer if its tick were still queued
}

TEST_F(TimerTest, ListenerMayDestroyTheTimer) {
    // A repeating tick, and the last tick, after which the completion would follow.
    for (int repeatCount : {0, 1}) {
        auto timer = std::make_unique<Timer>(scheduler, 10, repeatCount);
        int completions = 0;
        // Destroys the timer, and the listener list being called, in the middle of its tick. Once
        // the listeners return, the tick must neither queue another call nor go on to the
        // completion.
        timer->timer.add([&] { timer.reset(); }).release();
        timer->timerComplete.add([&] { ++completions; }).release();
        timer->start();
        frames(3, 10);
        EXPECT_EQ(timer, nullptr) << repeatCount;
        EXPECT_EQ(completions, 0) << repeatCount;
        EXPECT_EQ(scheduler.pendingCount(), 0u) << repeatCount;
    }
}

}  // namespace
}  // namespace platform::runtime
