/*
 * Sends the frame event through the display list, keeps the join and leave hooks, and limits hit
 * tests to the stage's box. A frame first collects its listeners and then dispatches, so listeners
 * may alter the tree without disturbing the walk.
 */
#include "platform/display/Stage.h"

namespace platform::display {

// The count below an object includes the object itself, which is how a listening leaf is reached.
// The _hearsFrames flag may outlast the last listener; it is cleared here and the count corrected.
void Stage::collectFrameListeners(DisplayObject& object, std::vector<std::shared_ptr<DisplayObject>>& out) {
    if (object._hearsFrames) {
        if (object.hasEventListener(Event::ENTER_FRAME)) {
            out.push_back(object.shared_from_this());
        } else {
            object._hearsFrames = false;
            object.addFrameListeners(-1);
        }
    }
    if (object._frameListenersBelow == 0) return;
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object))
        for (auto& child : container->children())
            if (child->_frameListenersBelow) collectFrameListeners(*child, out);
}

Stage::Stage(float width, float height, std::uint32_t color)
    : _stageWidth(width), _stageHeight(height), _color(color) {}

void Stage::advanceTime(double seconds) {
    // The targets are fixed before the first listener runs; one that has left the stage
    // by its turn is skipped. The swap keeps the vector's storage across frames.
    std::vector<std::shared_ptr<DisplayObject>> targets;
    // A nested advanceTime finds an empty member and fills its own list.
    targets.swap(_frameTargets);
    targets.clear();
    if (_frameListenersBelow) collectFrameListeners(*this, targets);
    Event event(Event::ENTER_FRAME, false, seconds);
    for (auto& t : targets)
        if (t->stage() == this) t->dispatchEvent(event);
    // Cleared before the swap, so no object is kept alive between frames.
    targets.clear();
    targets.swap(_frameTargets);
}

wiring::ScopedConnection Stage::install(std::shared_ptr<HookSlot>& slot, Hook hook) {
    // A replaced slot stops running even if something still holds it.
    if (slot) slot->connected = false;
    slot = std::make_shared<HookSlot>();
    slot->fn = std::move(hook);
    return wiring::ScopedConnection(slot);
}

void Stage::run(const std::shared_ptr<HookSlot>& slot, DisplayObject& o) {
    // Held for the call: the hook may replace itself.
    if (auto keep = slot; keep && keep->connected) keep->fn(o);
}

DisplayObject* Stage::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    // The far edges count as inside: on an 800-wide stage, x = 800 still hits.
    if (local.x < 0 || local.y < 0 || local.x > _stageWidth || local.y > _stageHeight) return nullptr;
    DisplayObject* hit = DisplayObjectContainer::hitTest(local);
    return hit ? hit : this;
}

Rect Stage::getBounds(const DisplayObject* targetSpace) const {
    return transformedBounds({0, 0, _stageWidth, _stageHeight}, targetSpace);
}

}  // namespace platform::display
