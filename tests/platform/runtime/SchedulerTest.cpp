/*
 * Exercises delays in frames and in seconds, firing order, cancelling and pausing on a clock moved
 * by hand. Calls fire inside advanceFrame(), which compares them with the clock, so the clock has
 * to move first; frame() does both in that order. The calls made by record() append their names to
 * one list, which shows what fired and in which order.
 */
#include "platform/runtime/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/ManualClock.h"

namespace platform::runtime {
namespace {

class SchedulerTest : public ::testing::Test {
protected:
    std::function<void()> record(std::string name) {
        return [this, name] { fired.push_back(name); };
    }
    // One frame after the clock moved by ms.
    void frame(double ms = 0) {
        clock.advance(ms);
        scheduler.advanceFrame();
    }

    // Declared before the scheduler, which reads it at every frame and so must not outlive it.
    ManualClock clock;
    Scheduler scheduler{clock};
    std::vector<std::string> fired;
};

TEST_F(SchedulerTest, FiresOverdueCallsEarliestFirstThenTiesInOrderAdded) {
    scheduler.delaySeconds(0.030, record("30ms"));
    scheduler.delayFrames(1, record("frame"));
    scheduler.delaySeconds(0.010, record("10ms a"));
    scheduler.delaySeconds(0.010, record("10ms b"));
    scheduler.delaySeconds(0.050, record("50ms"));
    scheduler.delaySeconds(0.060, record("60ms"));

    frame(50);
    // A call in frames counts as due at the time of the frame that reaches it, here 50 ms. It
    // therefore ties with "50ms" and goes first because it was added first, although it was added
    // before "10ms a" as well.
    EXPECT_EQ(fired, (std::vector<std::string>{"10ms a", "10ms b", "30ms", "frame", "50ms"}));
    EXPECT_EQ(scheduler.pendingCount(), 1u);
}

TEST_F(SchedulerTest, FrameCallsCountFramesAndSecondCallsCountTime) {
    scheduler.delayFrames(3, record("3 frames"));
    // A delay of 0 does not fire inside delayFrames() but at the next frame, just as a delay of 1
    // would.
    scheduler.delayFrames(0, record("0 frames"));
    scheduler.delaySeconds(1.0, record("1 s"));

    frame();
    EXPECT_EQ(fired, std::vector<std::string>{"0 frames"});
    frame();
    frame();
    EXPECT_EQ(fired, (std::vector<std::string>{"0 frames", "3 frames"}));

    for (int i = 0; i < 100; ++i) frame();
    // The clock stood still for the 103 frames so far, so this leaves the call 1 ms short.
    frame(999);
    EXPECT_EQ(fired.size(), 2u) << "a call in seconds must wait for the clock, not for frames";
    frame(1);
    EXPECT_EQ(fired.back(), "1 s");
}

TEST_F(SchedulerTest, SixtyStepsOfASixtiethFireAOneSecondCall) {
    scheduler.delaySeconds(1.0, record("1 s"));
    // 59 steps make about 983.3 ms and must not fire. The slack that lets the 60th step count as
    // 1000 ms has to stay far below one step.
    for (int i = 0; i < 59; ++i) frame(1000.0 / 60.0);
    EXPECT_TRUE(fired.empty());
    frame(1000.0 / 60.0);  // the summed steps fall a rounding error short of 1000
    EXPECT_EQ(fired, std::vector<std::string>{"1 s"});
}

TEST_F(SchedulerTest, CancelByIdAndByTarget) {
    // Only the addresses serve as targets; the values play no part.
    int ownerA = 0, ownerB = 0;
    const CallId a1 = scheduler.delayFrames(1, record("a1"), &ownerA);
    scheduler.delayFrames(1, record("a2"), &ownerA);
    scheduler.delaySeconds(0, record("b1"), &ownerB);
    scheduler.delayFrames(2, record("b2"), &ownerB);
    scheduler.delayFrames(1, record("untargeted"));

    // Takes one call by its id and leaves "a2", which has the same target.
    scheduler.cancel(a1);
    scheduler.cancelTarget(&ownerB);
    scheduler.cancelTarget(nullptr);  // must not take the untargeted calls with it
    scheduler.cancel(a1);             // twice is harmless

    frame();
    frame();
    EXPECT_EQ(fired, (std::vector<std::string>{"a2", "untargeted"}));
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST_F(SchedulerTest, ACallCancelledByAnEarlierCallOfTheSameFrameDoesNotFire) {
    int owner = 0;
    CallId second = 0;
    // Captures the id by reference, as it is assigned only on the next line. All four calls are
    // due in the same frame, so the scheduler has to check each one again just before firing it.
    scheduler.delayFrames(1, [&] { scheduler.cancel(second); fired.push_back("first"); });
    second = scheduler.delayFrames(1, record("second"));
    scheduler.delayFrames(1, [&] { scheduler.cancelTarget(&owner); fired.push_back("third"); });
    scheduler.delayFrames(1, record("fourth"), &owner);

    frame();
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "third"}));
}

TEST_F(SchedulerTest, CallsAddedWhileFiringWaitForTheNextFrame) {
    // The lambda refers to this variable, and so does every copy the scheduler holds, so the
    // variable must live until the last frame() below.
    std::function<void()> again = [&] {
        fired.push_back("again");
        scheduler.delayFrames(0, again);
    };
    scheduler.delayFrames(1, [&] {
        fired.push_back("first");
        scheduler.delaySeconds(0, record("0 s"));
        scheduler.delayFrames(1, record("1 frame"));
        scheduler.delayFrames(0, again);
    });

    frame();
    EXPECT_EQ(fired, std::vector<std::string>{"first"});
    frame();
    // 0 seconds, 1 frame and 0 frames all come due at the next frame and fire in the order added.
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "0 s", "1 frame", "again"}));
    frame();
    EXPECT_EQ(fired.back(), "again");
    EXPECT_EQ(fired.size(), 5u) << "a call that adds itself again fires once a frame";
}

TEST_F(SchedulerTest, APauseHoldsEveryCallAndItsTimeDoesNotCount) {
    scheduler.delaySeconds(0.100, record("100ms"));
    scheduler.delayFrames(2, record("2 frames"));
    // Uses up 40 of the 100 ms and one of the two frames before the pause.
    frame(40);
    scheduler.pause();
    // Its 50 ms start to run at resume(), not here.
    scheduler.delaySeconds(0.050, record("50ms, added paused"));
    for (int i = 0; i < 10; ++i) frame(100);  // a second passes, nothing fires, no frame counts
    EXPECT_TRUE(fired.empty());
    EXPECT_TRUE(scheduler.paused());

    scheduler.resume();
    frame(0);
    EXPECT_EQ(fired, std::vector<std::string>{"2 frames"});
    frame(50);
    EXPECT_EQ(fired, (std::vector<std::string>{"2 frames", "50ms, added paused"}));
    frame(9);
    EXPECT_EQ(fired.size(), 2u);  // 99 ms of running time so far
    frame(1);
    EXPECT_EQ(fired.back(), "100ms");
}

}  // namespace
}  // namespace platform::runtime
