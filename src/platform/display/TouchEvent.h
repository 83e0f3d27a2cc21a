#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Event.h"
#include "platform/display/Touch.h"

namespace platform::display {

// Carries every touch currently on the screen; it bubbles from each changed touch's
// target, reaching each object at most once.
class TouchEvent : public Event {
public:
    inline static const std::string TOUCH = "touch";

    explicit TouchEvent(std::vector<std::shared_ptr<Touch>> touches)
        : Event(TOUCH, true), _touches(std::move(touches)) {}

    const std::vector<std::shared_ptr<Touch>>& touches() const { return _touches; }
    // Touches whose target is `target` or inside it, optionally only those in `phase`.
    std::vector<Touch*> getTouches(const DisplayObject* target, std::optional<TouchPhase> phase = {}) const;
    // The first such touch (of the given id, if >= 0), or null.
    Touch* getTouch(const DisplayObject* target, std::optional<TouchPhase> phase = {}, int id = -1) const;
    bool interactsWith(const DisplayObject* target) const { return getTouch(target) != nullptr; }

    // Delivers the event for the touches that changed, bubbling from each one's target.
    void dispatch(const std::vector<Touch*>& changed);

private:
    std::vector<std::shared_ptr<Touch>> _touches;
};

}  // namespace platform::display
