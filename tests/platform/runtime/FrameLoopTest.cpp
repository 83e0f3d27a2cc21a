/*
 * Checks the order of work inside a frame, the loop's clock, quitting, phases added late and the
 * pacing of hurried frames. Most tests drive a fixed-step loop, whose clock moves a sixtieth of a
 * second per frame however long the frame really takes, so times can be compared exactly.
 * Callbacks run inside runFrame() or run() and write to a log or vector that the test reads
 * afterwards. They capture by reference, so what they write to must outlive the runs.
 */
#include "platform/runtime/FrameLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::runtime {
namespace {

class FrameLoopTest : public ::testing::Test {
protected:
    FrameLoop loop{FrameLoop::Mode::FixedStep};
    std::vector<std::string> log;
};

TEST_F(FrameLoopTest, EachFrameRunsEventsQueueSchedulerThenPhasesInOrder) {
    std::vector<double> phaseTimes, dts;
    loop.setEventSource([&] {
        log.push_back("events");
        // Posted before this frame's drain, so it runs in the same frame, ahead of the scheduler's
        // "delayed".
        loop.queue().post([&] { log.push_back("queue"); });
    });
    loop.addPhase([&](double dt) {
        log.push_back("phase 1");
        phaseTimes.push_back(loop.clock().nowMs());
        dts.push_back(dt);
    });
    loop.addPhase([&](double) { log.push_back("phase 2"); });
    // A transport's completions, posted while it polls, are delivered in the same frame.
    loop.addPoller([&] {
        log.push_back("poll");
        loop.queue().post([&] { log.push_back("completion"); });
    });

    // A delay of one frame means the very next one, so this fires in the first runFrame() below.
    loop.scheduler().delayFrames(1, [&] { log.push_back("delayed"); });
    loop.runFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"events", "poll", "queue", "completion", "delayed", "phase 1", "phase 2"}));

    loop.runFrame();
    loop.runFrame();
    EXPECT_EQ(loop.frameCount(), 3u);
    // The first phase already sees 1000/60 ms and not 0: the clock moves before the phases run.
    // Each expected time is one division, so a clock that summed rounded steps could miss the
    // exact match.
    EXPECT_EQ(phaseTimes, (std::vector<double>{1000.0 / 60, 2000.0 / 60, 3000.0 / 60}));
    for (double dt : dts) EXPECT_DOUBLE_EQ(dt, 1.0 / 60);
}

TEST_F(FrameLoopTest, FixedStepRunsExactlyOneSecondInSixtyFrames) {
    std::uint64_t firedAt = 0;
    loop.scheduler().delaySeconds(1.0, [&] { firedAt = loop.frameCount(); });
    loop.run(60);
    EXPECT_EQ(loop.frameCount(), 60u);
    EXPECT_EQ(loop.clock().nowMs(), 1000.0);
    // The count includes the frame in progress, so a call due at 1000 ms reads 60 and not 59.
    EXPECT_EQ(firedAt, 60u);
    loop.run(6000);
    // 60 + 6000 = 6060 frames, and 6060 / 60 = 101 s, with no rounding error piled up on the way.
    EXPECT_EQ(loop.clock().nowMs(), 101000.0);
}

TEST_F(FrameLoopTest, QuitEndsTheRunAfterTheFrameInProgress) {
    loop.setEventSource([&] {
        // The count is already 1 while the first frame's event source runs. The quit therefore
        // comes before that frame's phases, which still run and leave the one log entry.
        if (loop.frameCount() == 1) loop.quit();  // what the backend does on the window's close
    });
    loop.addPhase([&](double) { log.push_back("phase"); });
    loop.run();
    EXPECT_EQ(loop.frameCount(), 1u);
    EXPECT_EQ(log.size(), 1u);

    loop.addPhase([&](double) {
        if (loop.frameCount() == 5) loop.quit();
    });
    // The count goes on from 1, so the event source, still set, does not quit again; the new phase
    // ends this run at 5.
    loop.run();  // a new run after a quit runs again
    EXPECT_EQ(loop.frameCount(), 5u);
}

TEST_F(FrameLoopTest, PhaseAddedDuringAFrameStartsOnTheNextFrame) {
    loop.addPhase([&](double) {
        // The phase list grows while the loop is walking through it. Frame 1 must log just
        // "first", and frame 2 "first" and then "late".
        if (loop.frameCount() == 1) loop.addPhase([&](double) { log.push_back("late"); });
        log.push_back("first");
    });
    loop.run(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "late"}));
}

TEST_F(FrameLoopTest, RealTimeFramesFollowTheSteadyClock) {
    FrameLoop realTime;
    std::vector<double> dts;
    realTime.addPhase([&](double dt) { dts.push_back(dt); });
    realTime.run(3);
    ASSERT_EQ(dts.size(), 3u);
    // Real durations depend on the machine, so just their sign is checked.
    for (double dt : dts) EXPECT_GT(dt, 0.0);
    EXPECT_GT(realTime.clock().nowMs(), 0.0);
}

TEST(FrameLoopCurrent, IsTheNewestLiveLoop) {
    // Holds only if no other loop is alive in the process when the test starts.
    EXPECT_EQ(FrameLoop::current(), nullptr);
    {
        FrameLoop outer{FrameLoop::Mode::FixedStep};
        EXPECT_EQ(FrameLoop::current(), &outer);
        {
            FrameLoop inner{FrameLoop::Mode::FixedStep};
            EXPECT_EQ(FrameLoop::current(), &inner);
        }
        EXPECT_EQ(FrameLoop::current(), &outer);
    }
    EXPECT_EQ(FrameLoop::current(), nullptr);
}

// A hurried frame of a real-time loop is shown only when a refresh has passed since the
// last one shown; frames that don't hurry, and fixed-step runs, are always shown.
TEST(FrameLoopHurry, HurriedFramesPresentAtMostOnceARefresh) {
    FrameLoop real(FrameLoop::Mode::RealTime);
    real.setRefreshRate(0.001);  // one refresh in 1000 s: the test's frames all fall in one
    std::vector<int> due;
    real.addPhase([&](double) {
        // Asks first and reports the frame as shown only when it was due, as presented() is what
        // the wait for the next refresh is measured from.
        due.push_back(real.presentDue());
        if (due.back()) real.presented();
    });
    for (int i = 0; i < 4; ++i) real.runFrame();
    EXPECT_EQ(due, (std::vector<int>{1, 1, 1, 1})) << "not hurrying";
    due.clear();
    FrameLoop* loop = &real;
    // The event source runs before the phases, so presentDue() sees the hurry in the same frame.
    real.setEventSource([loop] { loop->hurry(); });
    real.runFrame();
    real.runFrame();
    EXPECT_EQ(due, (std::vector<int>{0, 0})) << "hurried within the refresh of the last shown frame";
    EXPECT_TRUE(real.hurrying());

    FrameLoop fixed(FrameLoop::Mode::FixedStep);
    FrameLoop* f = &fixed;
    fixed.setEventSource([f] { f->hurry(); });
    std::vector<int> fixedDue;
    fixed.addPhase([&](double) {
        fixedDue.push_back(fixed.presentDue());
        // Every frame is reported as shown while hurrying, and the next one is due all the same.
        fixed.presented();
    });
    fixed.run(3);
    EXPECT_EQ(fixedDue, (std::vector<int>{1, 1, 1}));
}

}  // namespace
}  // namespace platform::runtime
