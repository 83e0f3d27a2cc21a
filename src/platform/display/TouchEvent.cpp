/*
 * Filters the touches by target, phase and id, and delivers the event up the parent chain of each
 * changed touch's target. Chains that share ancestors are merged, so an object hears the event
 * once.
 */
#include "platform/display/TouchEvent.h"

#include <algorithm>

#include "platform/display/DisplayObjectContainer.h"

namespace platform::display {

std::vector<Touch*> TouchEvent::getTouches(const DisplayObject* target, std::optional<TouchPhase> phase) const {
    std::vector<Touch*> out;
    for (auto& t : _touches)
        if ((!phase || t->phase() == *phase) && t->isTouching(target)) out.push_back(t.get());
    return out;
}

Touch* TouchEvent::getTouch(const DisplayObject* target, std::optional<TouchPhase> phase, int id) const {
    for (auto& t : _touches)
        if ((id < 0 || t->id() == id) && (!phase || t->phase() == *phase) && t->isTouching(target)) return t.get();
    return nullptr;
}

void TouchEvent::dispatch(const std::vector<Touch*>& changed) {
    std::vector<const DisplayObject*> reached;
    for (Touch* touch : changed) {
        auto target = touch->target();
        if (!target) continue;
        // Each chain is fixed, and kept alive, before its first listener runs.
        std::vector<std::shared_ptr<DisplayObject>> chain;
        for (DisplayObject* o = target.get(); o; o = o->parent())
            if (std::find(reached.begin(), reached.end(), o) == reached.end()) chain.push_back(o->shared_from_this());
        setTarget(target.get());
        // A stop made in one touch's chain must not cut short the next one's.
        resetPropagation();
        for (auto& o : chain) {
            // Marked as reached only when its turn comes: an object that a stopped chain never got
            // to can still be reached through another touch.
            reached.push_back(o.get());
            o->invokeListeners(*this);
            if (stopsPropagation()) break;
        }
    }
}

}  // namespace platform::display
