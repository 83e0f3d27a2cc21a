#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/controls/ScrollContainer.h"
#include "platform/display/Engine.h"
#include "platform/display/NativeStage.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/TouchProcessor.h"
#include "platform/sdl/SdlNativeStage.h"

using namespace platform::display;
using platform::controls::ScrollContainer;

namespace {

constexpr double kFrame = 1.0 / 60;

// A 200 x 100 view at (50, 50) of a stage, onto a column 400 tall (so it scrolls by up to
// 300) that holds a 50 x 50 quad at its top which logs the phases of its touches.
struct ScrollFixture : ::testing::Test {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 300);
    std::shared_ptr<ScrollContainer> scroller = std::make_shared<ScrollContainer>(200, 100);
    std::shared_ptr<Sprite> column = std::make_shared<Sprite>();
    std::shared_ptr<Quad> item = std::make_shared<Quad>(50, 50);
    TouchProcessor touches{*stage};
    std::string phases;
    int scrollStarts = 0;

    ScrollFixture() {
        stage->addChild(scroller);
        scroller->setPosition(50, 50);
        column->addChild(std::make_shared<Quad>(200, 400));
        column->addChild(item);
        scroller->setContent(column);
        item->addEventListener(TouchEvent::TOUCH, [this](Event& e) {
            if (Touch* t = static_cast<TouchEvent&>(e).getTouch(item.get())) phases += "bmseh"[int(t->phase())];
        }).release();
        scroller->addEventListener(ScrollContainer::SCROLL_START, [this](Event&) { ++scrollStarts; }).release();
    }
    void frame() {
        touches.advanceTime(kFrame);
        stage->advanceTime(kFrame);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // A finger from (x, y1) to (x, y2) in stage units, over `steps` frames, then lifted.
    void drag(float x, float y1, float y2, int steps = 10, bool lift = true) {
        touches.beginTouch(1, x, y1);
        frame();
        for (int i = 1; i <= steps; ++i) {
            touches.moveTouch(1, x, y1 + (y2 - y1) * float(i) / float(steps));
            frame();
        }
        if (!lift) return;
        touches.endTouch(1, x, y2);
        frame();
    }
    float position() const { return scroller->verticalScrollPosition(); }
};

TEST_F(ScrollFixture, ContentFollowsTheFingerAndItsObjectsStillGetTheirTouches) {
    EXPECT_FLOAT_EQ(scroller->maxVerticalScrollPosition(), 300);
    touches.beginTouch(1, 60, 80);  // on the item
    frame();
    touches.moveTouch(1, 60, 76);  // under the drag distance: nothing moves yet
    frame();
    EXPECT_EQ(position(), 0);
    EXPECT_FALSE(scroller->isDragging());
    touches.moveTouch(1, 60, 70);
    frame();
    EXPECT_TRUE(scroller->isDragging());
    EXPECT_EQ(position(), 0) << "the drag starts where the finger is, without a jump";
    touches.moveTouch(1, 60, 30);
    frame();
    EXPECT_FLOAT_EQ(position(), 40);
    EXPECT_FLOAT_EQ(column->y(), -40);
    frames(30);  // the finger rests: no glide when it lifts
    touches.endTouch(1, 60, 30);
    frame();
    EXPECT_FLOAT_EQ(position(), 40);
    EXPECT_FALSE(scroller->isMoving());
    EXPECT_EQ(scrollStarts, 1);
    EXPECT_EQ(phases.front(), 'b');
    EXPECT_EQ(phases.back(), 'e');
}

TEST_F(ScrollFixture, AFlickGlidesOnSlowsDownAndStopsInsideTheEnds) {
    drag(100, 140, 90, 5);  // 50 units up in 5 frames: 600 units a second
    const float released = position();
    EXPECT_TRUE(scroller->isMoving());
    frame();
    const float first = position() - released;
    frames(5);
    const float later = position();
    frame();
    EXPECT_GT(position(), released);
    EXPECT_LT(position() - later, first) << "it slows down";
    frames(300);
    EXPECT_FALSE(scroller->isMoving());
    EXPECT_GT(position(), released + 100);
    EXPECT_LE(position(), 300);
    EXPECT_FALSE(scroller->hasEventListener(Event::ENTER_FRAME)) << "a container at rest takes no frames";
}

TEST_F(ScrollFixture, ElasticEdgesLetTheContentOvershootAndSpringBack) {
    struct Case {
        const char* what;
        float contentHeight, y1, y2;  // the finger goes 6 units a frame
    };
    const Case cases[] = {
        {"pulled down past the top", 400, 100, 160},
        {"content shorter than the view bounces too", 60, 140, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scroller->setContent(std::make_shared<Quad>(200, c.contentHeight));
        drag(100, c.y1, c.y2, 10, false);
        // The drag starts at the first step; from there the content follows at a third.
        const float pulled = c.y2 - (c.y1 + (c.y2 > c.y1 ? 6.0f : -6.0f));
        EXPECT_NEAR(position(), -pulled * ScrollContainer::kElasticity, 0.01);
        touches.endTouch(1, 100, c.y2);
        frame();
        frames(60);
        EXPECT_FALSE(scroller->isMoving());
        EXPECT_EQ(position(), 0);
    }
}

TEST_F(ScrollFixture, WithoutElasticEdgesTheContentStopsAtItsEnds) {
    scroller->setHasElasticEdges(false);
    drag(100, 100, 160);
    EXPECT_EQ(position(), 0);
    drag(100, 145, 55, 4);  // a fast flick upwards: it glides into the bottom end and stops there
    frames(120);
    EXPECT_EQ(position(), 300);

    scroller->setContent(std::make_shared<Quad>(200, 60));
    drag(100, 140, 80);
    EXPECT_EQ(position(), 0);
    EXPECT_EQ(scrollStarts, 2) << "content that fits can't be dragged at all";
}

TEST_F(ScrollFixture, OnlyTheViewShowsAndTakesTouches) {
    // The column reaches far below the view; below it nothing of it can be hit.
    EXPECT_EQ(stage->hitTest({60, 80}), item.get());
    EXPECT_EQ(stage->hitTest({100, 200}), stage.get());
    EXPECT_EQ(scroller->width(), 200);
    EXPECT_EQ(scroller->height(), 100);
    scroller->setContent(std::make_shared<Sprite>());
    EXPECT_EQ(stage->hitTest({100, 100}), scroller.get()) << "an empty part of the view still starts drags";
}

TEST_F(ScrollFixture, ADisabledContainerIgnoresFingersAndStopsWhereItIs) {
    drag(100, 140, 90, 5);
    frames(3);
    scroller->setEnabled(false);
    const float stopped = position();
    frames(30);
    EXPECT_EQ(position(), stopped);
    drag(100, 140, 40);
    EXPECT_EQ(position(), stopped);

    scroller->setEnabled(true);
    scroller->setVerticalScrollPosition(0);
    drag(100, 60, 145, 10, false);  // pulled past the top
    scroller->setEnabled(false);
    EXPECT_LT(position(), 0);
    touches.endTouch(1, 100, 145);
    frames(60);
    scroller->setEnabled(true);  // enabled again, it goes back
    frames(60);
    EXPECT_EQ(position(), 0);
}

TEST_F(ScrollFixture, NewContentShowsFromItsTopAndEndsTheDragInProgress) {
    drag(100, 140, 60, 10, false);
    EXPECT_GT(position(), 0);
    auto fresh = std::make_shared<Quad>(200, 500);
    EXPECT_EQ(scroller->setContent(fresh), column);
    EXPECT_EQ(column->parent(), nullptr);
    EXPECT_EQ(position(), 0);
    EXPECT_FALSE(scroller->isDragging());
    touches.moveTouch(1, 100, 20);  // the old finger moves nothing now
    frame();
    touches.endTouch(1, 100, 20);
    frame();
    EXPECT_EQ(position(), 0);
    drag(100, 140, 60);
    EXPECT_GT(position(), 0) << "a new finger drags the new content";
}

// Drawn: the part of the content outside the view does not show.
TEST(ScrollContainerRender, ClipsTheContentToTheView) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    auto native = platform::sdl::SdlNativeStage::create({200, 200, true, "scroll"}, error);
    if (!native) GTEST_SKIP() << error;
    native->setRetainFrames(true);
    Engine engine(*native, [] { return std::make_shared<Sprite>(); }, {0, 0, 200, 200});
    engine.start();
    engine.advanceTime(0);
    auto scroller = std::make_shared<ScrollContainer>(100, 50);
    scroller->setPosition(50, 50);
    scroller->setContent(std::make_shared<Quad>(200, 200, 0xff0000));
    static_cast<Sprite&>(*engine.root()).addChild(scroller);
    engine.render();
    auto pixel = [&](int x, int y) {
        const platform::bitmap::Picture* frame = native->lastFrame();
        const std::uint8_t* p = frame->rgba.data() + (std::size_t(y) * frame->width + x) * 4;
        return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
    };
    EXPECT_EQ(pixel(60, 60), 0xff0000u);
    EXPECT_EQ(pixel(149, 99), 0xff0000u);
    EXPECT_EQ(pixel(150, 60), 0x000000u);
    EXPECT_EQ(pixel(60, 100), 0x000000u);
    EXPECT_EQ(pixel(40, 40), 0x000000u);
}

}  // namespace
