#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchProcessor.h"
#include "platform/motion/Juggler.h"
#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/view/puzzle/components/PuzzleBackground.h"
#include "tarvo/puzzle/view/puzzle/components/PuzzleDragLayer.h"

namespace tarvo::puzzle {
namespace {

using platform::display::Point;
using Zoom = PuzzleDragLayer::Zoom;

// The board of the game screen on a 1024 x 768 stage: the canvas with its background
// (5120 x 3840) and a mat for an 800 x 600 picture, and the piece layer above it, at
// scale 1 with the origin at the screen's centre.
class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppConstants::APP_WIDTH = 1024;
        AppConstants::APP_HEIGHT = 768;
        PuzzleDragLayer::currentScale = 1;
        stage->addChild(canvas);
        stage->addChild(layer);
        canvas->addChild(background);
        background->setBackground("BgWoodPattern");
        background->createPuzzleMat(800, 600);
        canvas->init(layer);
        canvas->scaleCanvas(1);
        settle();
    }
    void TearDown() override { platform::motion::Juggler::main().killTweensOf(canvas.get()); }

    void frame() {
        touches.advanceTime(1.0 / 60);
        platform::motion::Juggler::main().advanceTime(1.0 / 60);
        stage->advanceTime(1.0 / 60);
    }
    void settle(int frames = 60) {
        for (int i = 0; i < frames; ++i) frame();
    }
    void down(Point a, Point b) {
        touches.beginTouch(1, a.x, a.y);
        touches.beginTouch(2, b.x, b.y);
        frame();
        _a = a;
        _b = b;
    }
    // Both fingers move in the same frame.
    void move(Point da, Point db) {
        _a = _a + da;
        _b = _b + db;
        touches.moveTouch(1, _a.x, _a.y);
        touches.moveTouch(2, _b.x, _b.y);
        frame();
    }
    void up() {
        touches.endTouch(1, _a.x, _a.y);
        touches.endTouch(2, _b.x, _b.y);
        frame();
    }
    // A two-finger pan of `step` per event, `times` times, then let go.
    void panBy(Point step, int times) {
        down({400, 300}, {600, 300});
        for (int i = 0; i < times; ++i) move(step, step);
        up();
    }
    Point matCentre() const {
        const auto& mat = *background->getChildAt(1);
        return mat.localToGlobal({mat.width() / 2, mat.height() / 2});
    }
    Point boardOrigin() const { return layer->localToGlobal({0, 0}); }

    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(1024, 768);
    platform::display::TouchProcessor touches{*stage};
    std::shared_ptr<PuzzleDragLayer> canvas = std::make_shared<PuzzleDragLayer>();
    std::shared_ptr<PuzzleBackground> background = std::make_shared<PuzzleBackground>();
    std::shared_ptr<platform::display::Sprite> layer = std::make_shared<platform::display::Sprite>();
    Point _a, _b;
};

TEST_F(CanvasTest, TheBackgroundIsFiveScreensWideAndHighAndTheMatIsCentredOnTheOrigin) {
    const auto surface = background->getChildAt(0)->getBounds(background.get());
    EXPECT_EQ(surface, (platform::display::Rect{-2560, -1920, 5120, 3840}));
    const auto mat = background->getChildAt(1)->getBounds(background.get());
    EXPECT_EQ(mat, (platform::display::Rect{-408, -308, 816, 616}));
    EXPECT_TRUE(background->isFlattened());
    EXPECT_EQ(boardOrigin(), (Point{512, 384}));
    EXPECT_NEAR(matCentre().x, boardOrigin().x, 1e-3);
    EXPECT_NEAR(matCentre().y, boardOrigin().y, 1e-3);
}

TEST_F(CanvasTest, TwoFingersPanWhenTheirMovesDifferByLessThanTenPixelsElseTheyZoom) {
    struct Case {
        const char* name;
        Point first, second;
        bool pans;
    };
    const Case cases[] = {
        {"alike", {5, 3}, {5, 3}, true},
        {"9.99 apart", {5, 0}, {14.99f, 0}, true},
        {"10 apart", {5, 0}, {15, 0}, false},
        {"10 apart on a slant", {0, 0}, {6, 8}, false},
        {"under 10 on a slant", {0, 0}, {5.9f, 8}, true},
    };
    for (const auto& c : cases) {
        canvas->scaleCanvas(1);
        settle(10);
        const Point before = canvas->translation();
        down({400, 300}, {600, 300});
        move(c.first, c.second);
        if (c.pans) {
            EXPECT_EQ(canvas->scaleX(), 1) << c.name;
            EXPECT_EQ(canvas->translation(), before + c.first) << c.name;
            EXPECT_EQ(canvas->step(), c.first) << c.name;
        } else {
            EXPECT_NE(canvas->scaleX(), 1) << c.name;
        }
        // The piece layer shows board coordinates over the canvas whatever happened.
        EXPECT_EQ(layer->scaleX(), canvas->scaleX()) << c.name;
        EXPECT_EQ(boardOrigin(), canvas->translation()) << c.name;
        EXPECT_EQ(PuzzleDragLayer::currentScale, canvas->scaleX()) << c.name;
        up();
        settle(60);
    }
}

TEST_F(CanvasTest, APinchZoomsAboutTheFingersAndStopsAtTheLimits) {
    // Spreading from 200 to 300 apart about (500, 300): x 1.5, the spot under the
    // fingers' middle stays under it.
    const Point under = layer->globalToLocal({500, 300});
    down({400, 300}, {600, 300});
    move({-50, 0}, {50, 0});
    EXPECT_FLOAT_EQ(canvas->scaleX(), 1.5f);
    const Point still = layer->globalToLocal({500, 300});
    EXPECT_NEAR(still.x, under.x, 1e-3);
    EXPECT_NEAR(still.y, under.y, 1e-3);
    for (int i = 0; i < 10; ++i) move({-20, 0}, {20, 0});
    EXPECT_FLOAT_EQ(canvas->scaleX(), 2);
    up();
    down({200, 300}, {800, 300});
    for (int i = 0; i < 14; ++i) move({20, 0}, {-20, 0});
    EXPECT_FLOAT_EQ(canvas->scaleX(), 0.3f);
    EXPECT_FLOAT_EQ(layer->scaleX(), 0.3f);
    EXPECT_DOUBLE_EQ(PuzzleDragLayer::currentScale, canvas->scaleX());
    up();
}

TEST_F(CanvasTest, TwoFingersOnOneSpotKeepTheScaleInsteadOfLosingTheBoard) {
    down({500, 300}, {500, 300});
    move({-40, 0}, {40, 0});  // from 0 apart: no factor
    EXPECT_EQ(canvas->scaleX(), 1);
    EXPECT_TRUE(std::isfinite(canvas->x()) && std::isfinite(canvas->y()));
    EXPECT_TRUE(std::isfinite(boardOrigin().x) && std::isfinite(boardOrigin().y));
    move({-40, 0}, {40, 0});  // 80 to 160 apart
    EXPECT_FLOAT_EQ(canvas->scaleX(), 2);
    up();
}

TEST_F(CanvasTest, TheClampKeepsTheBackgroundOverTheScreenAndTheLowerLimitWins) {
    struct Case {
        float scale;
        Point step;
        Point expected;  // the translation where panning stops
    };
    const Case cases[] = {
        // At 0.3 the background is 1536 x 1152: its edges stop at the screen's.
        {0.3f, {60, 60}, {768, 576}},
        {0.3f, {-60, -60}, {256, 192}},
        // At 0.15 (768 x 576) the limits cross and the lower one holds it.
        {0.15f, {60, 60}, {640, 480}},
        {0.15f, {-60, -60}, {640, 480}},
    };
    for (const auto& c : cases) {
        canvas->scaleCanvas(1);
        settle(10);
        canvas->setScale(c.scale);
        panBy(c.step, 20);
        settle(60);
        EXPECT_EQ(canvas->translation(), c.expected) << c.scale;
        EXPECT_EQ(boardOrigin(), c.expected) << c.scale;
        if (c.scale >= 0.2f) {
            const auto shown = background->getBounds(nullptr);
            EXPECT_LE(shown.x, 0);
            EXPECT_LE(shown.y, 0);
            EXPECT_GE(shown.right(), 1024);
            EXPECT_GE(shown.bottom(), 768);
        }
    }
}

TEST_F(CanvasTest, ALetGoPanGlidesOutAndAnEdgeStopsOneAxisOnly) {
    const Point start = canvas->translation();
    panBy({20, 10}, 1);  // the release's own frame makes the first glide step
    ASSERT_TRUE(canvas->isGliding());
    Point at = canvas->translation();
    EXPECT_NEAR(at.x, start.x + 40, 1e-3);
    EXPECT_NEAR(at.y, start.y + 20, 1e-3);
    Point step{17, 8.5f};
    int frames = 1;
    while (canvas->isGliding() && frames < 100) {
        frame();
        ++frames;
        at = at + step;
        step = step * 0.85f;
        EXPECT_NEAR(canvas->translation().x, at.x, 1e-2) << frames;
        EXPECT_NEAR(canvas->translation().y, at.y, 1e-2) << frames;
    }
    // 20 x 0.85^n falls below 0.1 at the 33rd step.
    EXPECT_EQ(frames, 33);

    // Near the right limit (2560 at scale 1) the glide stops along x and goes on along y.
    canvas->setX(2560 - 30);
    canvas->clamp();
    panBy({20, 10}, 1);
    frame();
    frame();
    EXPECT_EQ(canvas->translation().x, 2560);
    EXPECT_EQ(canvas->step().x, 0);
    EXPECT_GT(canvas->step().y, 0);
    EXPECT_TRUE(canvas->isGliding());
    const float y = canvas->translation().y;
    frame();
    EXPECT_GT(canvas->translation().y, y);

    // A touch that begins stops the glide.
    touches.beginTouch(1, 500, 300);
    frame();
    EXPECT_FALSE(canvas->isGliding());
    touches.endTouch(1);
    frame();
}

TEST_F(CanvasTest, OneFingerAndTouchesOnPiecesNeitherPanNorZoom) {
    auto piece = std::make_shared<platform::display::Quad>(300, 100);
    piece->setPosition(-400, -50);  // board coordinates: under stage (112..412, 334..434)
    layer->addChild(piece);
    const Point before = canvas->translation();
    down({150, 380}, {350, 380});
    move({30, 0}, {-30, 0});
    move({10, 10}, {10, 10});
    up();
    touches.beginTouch(1, 600, 600);
    frame();
    touches.moveTouch(1, 650, 620);
    frame();
    touches.endTouch(1);
    settle(40);
    EXPECT_EQ(canvas->translation(), before);
    EXPECT_EQ(canvas->scaleX(), 1);
}

TEST_F(CanvasTest, ScaleCanvasPutsTheBoardOriginOverTheMatAtTheScreenCentre) {
    struct Case {
        double target;
        Zoom zoom;
        float expected;
    };
    const Case cases[] = {
        {0.5, Zoom::Instant, 0.5f},
        {0.4, Zoom::Animated, 0.4f},
        // A target of 1 or more is used as given, within the pinch limits.
        {1.5, Zoom::Animated, 1.5f},
        {1, Zoom::Instant, 1},
        {3, Zoom::Instant, 2},
        {0.1, Zoom::Animated, 0.3f},
    };
    for (const auto& c : cases) {
        // Off centre, with a pivot from a pinch.
        down({300, 200}, {500, 300});
        move({-30, -10}, {40, 25});
        up();
        settle(60);
        ASSERT_NE(canvas->pivotX(), 0);
        const Point from = canvas->translation();
        canvas->scaleCanvas(c.target, c.zoom);
        if (c.zoom == Zoom::Animated) {
            // The pivot goes without a jump: the tween starts where the board shows.
            EXPECT_NEAR(canvas->translation().x, from.x, 1e-3);
            EXPECT_NEAR(canvas->translation().y, from.y, 1e-3);
            frame();
            EXPECT_NE(canvas->scaleX(), c.expected);
            EXPECT_EQ(layer->scaleX(), canvas->scaleX());
            EXPECT_DOUBLE_EQ(PuzzleDragLayer::currentScale, canvas->scaleX());
        }
        settle(40);
        EXPECT_FLOAT_EQ(canvas->scaleX(), c.expected) << c.target;
        EXPECT_FLOAT_EQ(layer->scaleX(), c.expected) << c.target;
        EXPECT_EQ(boardOrigin(), (Point{512, 384})) << c.target;
        EXPECT_NEAR(matCentre().x, 512, 1e-3) << c.target;
        EXPECT_NEAR(matCentre().y, 384, 1e-3) << c.target;
    }
}

}  // namespace
}  // namespace tarvo::puzzle
