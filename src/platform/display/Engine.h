#pragma once

#include <functional>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Rect.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchProcessor.h"
#include "platform/wiring/Signal.h"

namespace platform::display {

class NativeStage;

// The GPU engine: a logical stage drawn into a viewport of the native stage. The stage
// starts as large as the viewport; the content scale factor is viewport width over
// stage width. While stopped it neither sends frame events nor draws.
class Engine {
public:
    using RootFactory = std::function<std::shared_ptr<DisplayObject>()>;

    Engine(NativeStage& nativeStage, RootFactory rootFactory, Rect viewport);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine most recently made and still alive, or null: text fields ask it for the
    // content scale at which they draw.
    static Engine* current();

    Stage& stage() { return *_stage; }
    const std::shared_ptr<Stage>& stagePtr() const { return _stage; }
    // Null until the first frame has made it.
    const std::shared_ptr<DisplayObject>& root() const { return _root; }
    NativeStage& nativeStage() { return _native; }

    void setStageSize(float width, float height);
    const Rect& viewport() const { return _viewport; }
    void setViewport(Rect viewport);
    float contentScaleFactor() const;

    // Started again, it draws its next frame whatever changed meanwhile.
    void start() {
        _started = true;
        _shown.reset();
    }
    void stop() { _started = false; }
    bool isStarted() const { return _started; }

    // On the first frame after construction, once the root exists and is on the stage.
    wiring::Signal<> contextCreated;

    // Input, then ENTER_FRAME over the tree (when started).
    void advanceTime(double seconds);
    // Clears to black, draws the stage into the viewport, then the native overlay, and
    // presents. A frame in which nothing on the stage or the overlay changed (no object,
    // viewport, stage size or colour, nothing drawn into a render texture) is not drawn
    // again: the screen keeps showing the last one.
    void render();
    // The next frame is drawn even if nothing seems to have changed: for a look that changes
    // where the display list can't see it (a window uncovered).
    void invalidate() { _shown.reset(); }
    // Draws the frame as it stands (without presenting it) and saves it as a PNG; false,
    // with a trace, when that fails. Only screenshots read the GPU's pixels back.
    bool saveScreenshot(const std::string& path);
    TouchProcessor& touchProcessor() { return _touches; }
    int drawCallsLastFrame() const { return _drawCalls; }

private:
    // What a drawn frame showed; an unchanged one needs no new frame.
    struct Shown {
        std::uint64_t stageChanges, overlayChanges, renderTextureDraws;
        Rect viewport;
        float stageWidth, stageHeight;
        std::uint32_t color;
        bool operator==(const Shown&) const = default;
    };

    void createContextOnce();
    Shown shown();
    void draw();

    NativeStage& _native;
    RootFactory _rootFactory;
    Rect _viewport;
    std::shared_ptr<Stage> _stage;
    std::shared_ptr<DisplayObject> _root;
    TouchProcessor _touches;
    bool _started = false;
    bool _contextCreated = false;
    int _drawCalls = 0;
    std::optional<Shown> _shown;
    Engine* _previous = nullptr;
};

}  // namespace platform::display
