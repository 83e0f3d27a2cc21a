/*
 * Runs an Engine on the GPU fixture's native stage and checks its start order, that it is idle
 * while stopped, when it draws again, its scale factor, and how opening a window fails without a
 * display. Most tests step the engine by hand with advanceTime and render, then look at the log,
 * the frame count or the draw calls of the last frame. Zero draw calls means that the frame was
 * skipped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GpuFixture.h"
#include "platform/display/Engine.h"
#include "platform/display/NativeStage.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Sprite.h"
#include "platform/sdl/SdlNativeStage.h"

using namespace platform::display;

namespace {

using EngineTest = display_test::GpuTest;

// Building the engine calls nothing; the factory runs once frames are stepped, its object joins
// the stage, and only then does contextCreated fire. A handler of it can therefore rely on root()
// and may start the engine.
TEST_F(EngineTest, ContextCreatedFollowsTheRootJoiningTheStageOnTheFirstFrame) {
    std::vector<std::string> log;
    std::shared_ptr<Sprite> root;
    Engine engine(native, [&] {
        log.push_back("factory");
        root = std::make_shared<Sprite>();
        root->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { log.push_back("root on stage"); }).release();
        return root;
    }, {0, 0, 320, 240});
    engine.contextCreated.add([&] {
        log.push_back("context");
        EXPECT_EQ(engine.root(), root);
        engine.start();
    }).release();
    EXPECT_TRUE(log.empty());  // nothing before the first frame
    EXPECT_EQ(Engine::current(), &engine);

    engine.advanceTime(1.0 / 60);
    engine.render();
    engine.advanceTime(1.0 / 60);
    // The second advance must not repeat anything: each entry appears once.
    EXPECT_EQ(log, (std::vector<std::string>{"factory", "root on stage", "context"}));
    EXPECT_EQ(root->stage(), &engine.stage());
}

TEST_F(EngineTest, StoppedEngineSendsNoFramesAndDrawsNothing) {
    Engine engine(native, [] { return std::make_shared<Quad>(10, 10, 0xff0000); }, {0, 0, 320, 240});
    int frames = 0;
    engine.stage().addEventListener(Event::ENTER_FRAME, [&](Event&) { ++frames; }).release();
    // Stepping before start() is allowed but reaches no listener.
    engine.advanceTime(0.1);
    engine.render();
    EXPECT_FALSE(engine.isStarted());
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(engine.drawCallsLastFrame(), 0);

    engine.start();
    engine.advanceTime(0.1);
    engine.render();
    EXPECT_EQ(frames, 1);
    // A single quad is one draw call.
    EXPECT_EQ(engine.drawCallsLastFrame(), 1);

    engine.stop();
    engine.advanceTime(0.1);
    EXPECT_EQ(frames, 1);
}

TEST_F(EngineTest, AFrameThatChangedNothingIsNotDrawnAgain) {
    Engine engine(native, [] { return std::make_shared<Sprite>(); }, {0, 0, 320, 240});
    engine.start();
    // Steps once so that the factory has run; engine.root() is dereferenced on the next line.
    engine.advanceTime(0);
    auto& root = static_cast<Sprite&>(*engine.root());
    auto quad = std::make_shared<Quad>(10, 10, 0xff0000);
    auto deep = std::make_shared<Quad>(10, 10, 0x00ff00);
    auto group = std::make_shared<Sprite>();
    group->addChild(deep);
    root.addChild(quad);
    root.addChild(group);
    auto canvas = RenderTexture::create(native.displayRenderer(), 10, 10);
    // The canvas is on show through an image, so drawing into it has to count as a change of the
    // frame.
    root.addChild(std::make_shared<Image>(canvas));
    auto frame = [&] {
        engine.advanceTime(1.0 / 60);
        engine.render();
        return engine.drawCallsLastFrame();
    };
    frame();
    // The first frame draws the new content; the second finds nothing changed and draws nothing.
    EXPECT_EQ(frame(), 0);
    struct Case {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"an object moves", [&] { quad->setX(20); }},
        {"an object deep in the tree is recoloured", [&] { deep->setColor(0x0000ff); }},
        {"an object is hidden", [&] { group->setVisible(false); }},
        {"an object is added", [&] { group->addChild(std::make_shared<Quad>(5, 5)); }},
        {"the native overlay changes", [&] { native.overlay().addChild(std::make_shared<Quad>(5, 5)); }},
        {"the stage colour", [&] { engine.stage().setColor(0x123456); }},
        {"the viewport", [&] { engine.setViewport({0, 0, 160, 120}); }},
        {"a render texture is drawn into", [&] { canvas->clear(0xffffff, 1); }},
        {"started again", [&] { engine.stop(); engine.start(); }},
        {"asked to", [&] { engine.invalidate(); }},
    };
    // Each change must cause one drawn frame and then rest again. The changes add up: the group
    // stays hidden from the third case on, and adding a child to it still brings a redraw.
    for (auto& c : cases) {
        c.change();
        EXPECT_GT(frame(), 0) << c.name;
        EXPECT_EQ(frame(), 0) << c.name;
    }
    // The overlay belongs to the native stage and not to this engine, so the quad has to be taken
    // out by hand.
    native.overlay().removeChildren();
}

TEST_F(EngineTest, ContentScaleFactorIsViewportWidthOverStageWidth) {
    // No factory is needed here, since the engine is never stepped. The viewport's offset of 112
    // plays no part in the factor.
    Engine engine(native, nullptr, {112, 0, 800, 600});
    EXPECT_FLOAT_EQ(engine.stage().stageWidth(), 800);  // the stage starts as the viewport
    EXPECT_FLOAT_EQ(engine.contentScaleFactor(), 1);
    engine.setStageSize(1024, 768);
    // 800 / 1024 = 0.78125.
    EXPECT_FLOAT_EQ(engine.contentScaleFactor(), 0.78125f);
}

}  // namespace

namespace {

TEST_F(EngineTest, AWindowWithoutADisplayIsAClearErrorNotACrash) {
    // The tests run on the offscreen driver: there is nothing to show a window on.
    std::string error;
    // A failure is reported by a null result with the reason in error, not by an exception.
    auto windowed = platform::sdl::SdlNativeStage::create({640, 480, false, "windowed"}, error);
    EXPECT_EQ(windowed, nullptr);
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
    // The hidden stage of the other tests is unharmed.
    EXPECT_EQ(native.fullScreenWidth(), 320);
    EXPECT_EQ(native.fullScreenHeight(), 240);
}

}  // namespace
