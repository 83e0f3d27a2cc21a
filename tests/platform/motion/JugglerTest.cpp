/*
 * Steps a Juggler by hand through advanceTime and checks what its tweens write, when their
 * callbacks run and when they leave the juggler. The fixture supplies one juggler, one box as the
 * usual target and a log that callbacks append to. A tween reads and writes the box through getter
 * and setter lambdas, while the shared_ptr given as its target tells it whether the box is still
 * alive. Time enters as the seconds passed to advanceTime, so a test picks each step, and steps
 * such as 0.5 and 0.25 are exact in binary.
 */
#include "platform/motion/Juggler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using platform::motion::Easing;
using platform::motion::Juggler;
using platform::motion::Tween;

namespace {

constexpr double frame = 1.0 / 60.0;

struct Box {
    double x = 0.0;
    double alpha = 1.0;
    // Counts calls of the x setter; alpha writes leave it alone. Zero shows that no x tween has
    // touched the box, which an unchanged x would not prove.
    int writes = 0;
};

// Not make_shared: with the object in its own allocation, a write to a dead target
// is a use after free that the sanitizer reports.
std::shared_ptr<Box> newBox() { return std::shared_ptr<Box>(new Box); }

struct JugglerTest : ::testing::Test {
    Juggler juggler;
    // Declared after the juggler and so destroyed before it: tweens left over at the end of a test
    // outlive their target.
    std::shared_ptr<Box> box = newBox();
    std::vector<std::string> log;

    // Getters and setters capture the box by plain pointer, as views do.
    static Tween::Getter getX(Box* b) {
        return [b] { return b->x; };
    }
    static Tween::Setter setX(Box* b) {
        return [b](double v) {
            b->x = v;
            ++b->writes;
        };
    }
    static Tween::Getter getAlpha(Box* b) {
        return [b] { return b->alpha; };
    }
    static Tween::Setter setAlpha(Box* b) {
        return [b](double v) { b->alpha = v; };
    }

    // Hands back the tween itself, so a test can chain ease, delay and callbacks before the first
    // advance. The setter keeps the box of this moment; assigning another box later does not
    // redirect it.
    Tween& tweenX(double seconds, double end) { return juggler.tween(box, seconds).to(getX(box.get()), setX(box.get()), end); }

    // Advances until no tween of the box is left and returns the number of steps. A tween that
    // never ends stops the loop at the maximum, so callers pass more than they expect.
    int runFrames(int maximum) {
        int frames = 0;
        while (juggler.containsTweens(box.get()) && frames < maximum) {
            juggler.advanceTime(frame);
            ++frames;
        }
        return frames;
    }
};

TEST_F(JugglerTest, LastUpdateSetsTheEndValuesExactlyThenCompletes) {
    struct Case {
        double seconds;
        double (*easing)(double);
        int frames;
    };
    // Seconds times 60 gives the frames: 0.3 s is 18, 0.9 s is 54. Neither 1/60 nor 0.3 is exact
    // in binary, so the count also shows that rounding in the summed time costs no extra frame. A
    // duration of zero still takes one advance.
    for (const Case& c : {Case{0.3, Easing::linear, 18}, Case{0.5, Easing::easeOutElastic, 30},
                          Case{0.9, Easing::easeOutBack, 54}, Case{0.4, Easing::easeInOutQuad, 24},
                          Case{0.0, Easing::defaultEase, 1}}) {
        SCOPED_TRACE(c.seconds);
        box = newBox();
        // Neither 0.1 nor 0.7 has an exact binary form, so start plus difference need not give the
        // end value bit for bit. The equality checks below hold only if the last update lands on
        // exactly 0.7.
        box->x = 0.1;
        log.clear();
        Box* b = box.get();
        tweenX(c.seconds, 0.7)
            .to(getAlpha(b), setAlpha(b), 0.3)
            .ease(c.easing)
            .onUpdate([&, b] { log.push_back("update " + std::to_string(b->x == 0.7 && b->alpha == 0.3)); })
            .onComplete([&, b] { log.push_back("complete " + std::to_string(b->x == 0.7 && b->alpha == 0.3)); });

        EXPECT_EQ(runFrames(100), c.frames);

        EXPECT_EQ(box->x, 0.7);
        EXPECT_EQ(box->alpha, 0.3);
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[log.size() - 2], "update 1");
        EXPECT_EQ(log.back(), "complete 1");
        // Both end values may be seen in one update only, even with the elastic and back eases,
        // which overshoot on their way.
        EXPECT_EQ(std::count(log.begin(), log.end(), "update 1"), 1);
    }
}

TEST_F(JugglerTest, EasedValuesInBetween) {
    tweenX(1.0, 10.0).ease(Easing::easeIn);
    juggler.advanceTime(0.5);
    // The quadratic ease-in at half time is 0.5 squared, 0.25, and 0.25 of 10 is 2.5.
    EXPECT_DOUBLE_EQ(box->x, 2.5);

    auto other = newBox();
    juggler.tween(other, 1.0).to(getX(other.get()), setX(other.get()), 10.0);
    // Also finishes the first box's tween. The new one is at half time: 1 - 0.5 squared is 0.75,
    // hence 7.5.
    juggler.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(other->x, 7.5) << "the default ease is the quadratic ease-out";
}

TEST_F(JugglerTest, DelayHoldsTheTweenAndItsStartValueIsReadWhenItStarts) {
    tweenX(1.0, 10.0).delay(0.5).ease(Easing::linear).onStart([&] { log.push_back("start at " + std::to_string(box->x)); });

    juggler.advanceTime(0.3);
    EXPECT_EQ(box->writes, 0);
    EXPECT_TRUE(log.empty());

    // Moved while the tween waits. It has to start from 5, so 0.1 s of its one second gives 5 +
    // 0.1 * 5 = 5.5; a start value read at creation would give 1.
    box->x = 5.0;
    juggler.advanceTime(0.3);  // 0.1 s past the delay
    EXPECT_EQ(log, (std::vector<std::string>{"start at 5.000000"}));
    EXPECT_NEAR(box->x, 5.5, 1e-9);

    // 0.3 + 0.3 + 0.9 is 1.5, the delay plus the duration, so the tween ends within this step.
    juggler.advanceTime(0.9);
    EXPECT_EQ(box->x, 10.0);
    EXPECT_FALSE(juggler.containsTweens(box.get()));
}

TEST_F(JugglerTest, FromTweenShowsTheStartValueAtOnceAndEndsAtTheCurrentValue) {
    box->x = 4.0;
    // The 4.0 held now becomes the end value, and 0.01 is written at once, although a delay is
    // chained after from().
    juggler.tween(box, 0.5).from(getX(box.get()), setX(box.get()), 0.01).delay(0.2).ease(Easing::linear);

    EXPECT_EQ(box->x, 0.01);
    juggler.advanceTime(0.2);
    EXPECT_EQ(box->x, 0.01);
    juggler.advanceTime(0.25);
    EXPECT_NEAR(box->x, 0.01 + (4.0 - 0.01) / 2, 1e-9);
    juggler.advanceTime(0.25);
    EXPECT_EQ(box->x, 4.0);
}

TEST_F(JugglerTest, KillTweensOfStopsThemWhereTheyStandWithoutCompleting) {
    auto other = newBox();
    tweenX(1.0, 10.0).onComplete([&] { log.push_back("box complete"); });
    juggler.tween(box, 1.0).to(getAlpha(box.get()), setAlpha(box.get()), 0.0);
    juggler.tween(other, 1.0).to(getX(other.get()), setX(other.get()), 10.0).onComplete([&] { log.push_back("other complete"); });
    juggler.advanceTime(0.5);
    // Taken before the kill, so equality later shows that the kill neither finished the tweens nor
    // wound them back. Both tweens of the box have to stop, x and alpha alike.
    const double x = box->x, alpha = box->alpha;

    juggler.killTweensOf(box.get());
    EXPECT_FALSE(juggler.containsTweens(box.get()));
    EXPECT_TRUE(juggler.containsTweens(other.get()));
    juggler.advanceTime(1.0);

    EXPECT_EQ(box->x, x);
    EXPECT_EQ(box->alpha, alpha);
    EXPECT_EQ(other->x, 10.0);
    EXPECT_EQ(log, (std::vector<std::string>{"other complete"}));
}

TEST_F(JugglerTest, TweenEndsSilentlyWhenItsTargetIsGone) {
    std::weak_ptr<Tween> tween;
    {
        // Made by hand so that a weak_ptr can watch it. After this scope the juggler keeps the
        // tween alive, and expired() tells when it has let go.
        auto made = std::make_shared<Tween>(box, 1.0);
        made->to(getX(box.get()), setX(box.get()), 10.0).onComplete([&] { log.push_back("complete"); });
        made->onUpdate([&] { log.push_back("update"); });
        juggler.add(made);
        tween = made;
    }
    juggler.advanceTime(0.5);
    // Kept because box.get() is null after the reset. It serves only as a key to compare and is
    // never dereferenced.
    const void* address = box.get();

    box.reset();  // the setter's pointer now dangles: the tween must not call it
    juggler.advanceTime(0.5);

    EXPECT_EQ(log, (std::vector<std::string>{"update"}));
    EXPECT_FALSE(juggler.containsTweens(address));
    EXPECT_TRUE(tween.expired()) << "the juggler dropped the tween";
}

TEST_F(JugglerTest, CallbackDroppingTheTargetMidStepIsSafe) {
    // onStart runs before the values of its step are written, so the fixture's reference goes in
    // the middle of the step. The setters hold plain pointers and may be called only while
    // something still keeps the box alive; completion must not follow.
    tweenX(1.0, 10.0)
        .to(getAlpha(box.get()), setAlpha(box.get()), 0.0)
        .onStart([&] { box.reset(); })
        .onComplete([&] { log.push_back("complete"); });

    juggler.advanceTime(0.5);
    juggler.advanceTime(0.5);

    EXPECT_TRUE(log.empty());
}

TEST_F(JugglerTest, TweensAddedOrKilledDuringAnAdvance) {
    auto second = newBox();
    auto chained = newBox();
    // The first tween completes and kills the second, which comes after it in the list,
    // and chains a third, which must not move in the same advance.
    tweenX(0.5, 1.0).onComplete([&] {
        juggler.killTweensOf(second.get());
        juggler.tween(chained, 0.5).to(getX(chained.get()), setX(chained.get()), 1.0).ease(Easing::linear);
    });
    juggler.tween(second, 1.0).to(getX(second.get()), setX(second.get()), 1.0).ease(Easing::linear);

    juggler.advanceTime(0.5);
    EXPECT_EQ(second->writes, 0);
    EXPECT_EQ(chained->writes, 0);
    EXPECT_TRUE(juggler.containsTweens(chained.get()));

    // The chained tween's time begins with this advance: 0.25 s of 0.5 s gives 0.5. Had the
    // earlier 0.5 s counted for it, it would already stand at 1.
    juggler.advanceTime(0.25);
    EXPECT_DOUBLE_EQ(chained->x, 0.5);
    EXPECT_EQ(second->writes, 0);
}

TEST_F(JugglerTest, TweenKilledByItsOwnUpdateDoesNotComplete) {
    // A step of 1.0 s covers the whole 0.1 s, so the update that kills the tween is also its last,
    // and completion must still be withheld. The second advance shows that nothing more is
    // written.
    tweenX(0.1, 1.0).onUpdate([&] { juggler.killTweensOf(box.get()); }).onComplete([&] { log.push_back("complete"); });

    juggler.advanceTime(1.0);
    juggler.advanceTime(1.0);

    EXPECT_EQ(box->writes, 1);
    EXPECT_TRUE(log.empty());
}

TEST_F(JugglerTest, RepeatsRestartFromTheStartAndCompleteOnceAtTheEnd) {
    int starts = 0;
    // A count of 3 means three runs in all: one step of 0.5, two of 0.25, one of 0.5. The end
    // value of a run stays visible until the next advance, and onStart belongs to the first run
    // alone.
    tweenX(0.5, 1.0).ease(Easing::linear).repeatCount(3).onStart([&] { ++starts; }).onComplete([&] { log.push_back("complete"); });

    juggler.advanceTime(0.5);
    EXPECT_EQ(box->x, 1.0);
    juggler.advanceTime(0.25);
    EXPECT_DOUBLE_EQ(box->x, 0.5);
    juggler.advanceTime(0.25);
    juggler.advanceTime(0.5);

    EXPECT_EQ(box->x, 1.0);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
    EXPECT_FALSE(juggler.containsTweens(box.get()));

    // A count of 0 repeats without end: 300 frames are 5 s, ten runs of 0.5 s, and the tween is
    // still there.
    tweenX(0.5, 2.0).repeatCount(0);
    for (int i = 0; i < 300; ++i) juggler.advanceTime(frame);
    EXPECT_TRUE(juggler.containsTweens(box.get()));
}

TEST_F(JugglerTest, TweenWithoutTargetRuns) {
    double value = 0.0;
    // An empty weak_ptr reports expired() just as one whose object has died, so the tween has to
    // tell "never had a target" from "target gone".
    auto tween = std::make_shared<Tween>(std::weak_ptr<void>{}, 0.2);
    tween->to([&] { return value; }, [&](double v) { value = v; }, 3.0);
    juggler.add(tween);

    juggler.advanceTime(0.2);

    EXPECT_EQ(value, 3.0);
    EXPECT_TRUE(tween->hasEnded());
}

TEST_F(JugglerTest, APausedJugglerHoldsItsTweensWhereTheyStand) {
    tweenX(1.0, 10.0).ease(Easing::linear);
    juggler.advanceTime(0.5);
    juggler.pause();
    // Time passed while paused is lost, not saved up: after resume(), 0.25 s moves x from 5.0 to
    // 7.5, where catching up would have ended at 10.
    juggler.advanceTime(5.0);
    EXPECT_DOUBLE_EQ(box->x, 5.0);
    EXPECT_TRUE(juggler.containsTweens(box.get()));
    juggler.resume();
    juggler.advanceTime(0.25);
    EXPECT_DOUBLE_EQ(box->x, 7.5);
}

}  // namespace
