#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/wiring/ScopedConnection.h"

namespace platform::display {

// The root of a display list, in logical units. It cannot be moved, scaled or added
// to another container; a point on it that hits no child hits the stage itself.
class Stage : public DisplayObjectContainer {
public:
    using Hook = std::function<void(DisplayObject&)>;

    Stage(float width, float height, std::uint32_t color = 0x000000);

    float stageWidth() const { return _stageWidth; }
    float stageHeight() const { return _stageHeight; }
    void setStageWidth(float v) { _stageWidth = v; }
    void setStageHeight(float v) { _stageHeight = v; }
    std::uint32_t color() const { return _color; }  // 0xRRGGBB
    void setColor(std::uint32_t v) { _color = v; }

    // Called for each object of a subtree joining the stage, parents first, just before
    // that object hears ADDED_TO_STAGE: the view-to-mediator map hangs here. One hook at
    // a time, in place of the one before; it stays until its handle goes, so an owner
    // that dies before the stage takes it along.
    wiring::ScopedConnection setAddedToStageHook(Hook hook) { return install(_addedHook, std::move(hook)); }
    // Called for each object leaving the stage, just after its REMOVED_FROM_STAGE.
    wiring::ScopedConnection setRemovedFromStageHook(Hook hook) { return install(_removedHook, std::move(hook)); }
    void runAddedToStageHook(DisplayObject& o) { run(_addedHook, o); }
    void runRemovedFromStageHook(DisplayObject& o) { run(_removedHook, o); }

    // ENTER_FRAME to every object on the stage that listens for it, parents first. The walk
    // goes only down branches that hold a listener: a quiet stage costs next to nothing.
    void advanceTime(double seconds);

    DisplayObject* hitTest(Point local) override;
    Rect getBounds(const DisplayObject* targetSpace) const override;

private:
    static void collectFrameListeners(DisplayObject& object, std::vector<std::shared_ptr<DisplayObject>>& out);
    struct HookSlot : wiring::detail::SlotState {
        Hook fn;
    };
    static wiring::ScopedConnection install(std::shared_ptr<HookSlot>& slot, Hook hook);
    static void run(const std::shared_ptr<HookSlot>& slot, DisplayObject& o);

    float _stageWidth, _stageHeight;
    std::uint32_t _color;
    std::shared_ptr<HookSlot> _addedHook, _removedHook;
    std::vector<std::shared_ptr<DisplayObject>> _frameTargets;  // reused from frame to frame
};

}  // namespace platform::display
