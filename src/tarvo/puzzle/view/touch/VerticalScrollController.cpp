/*
 * Moves a target from two sources that share _step: touches set it to the finger's last move, and
 * frames with no finger down turn it into a glide or a pull back. _held decides which of the two
 * has control, so a frame doesn't work against a drag. The target is held weakly, so the handlers
 * lock it first and do nothing once it is gone.
 */
#include "tarvo/puzzle/view/touch/VerticalScrollController.h"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObject.h"
#include "platform/display/TouchEvent.h"

namespace tarvo::puzzle {

using platform::display::DisplayObject;
using platform::display::Event;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

// The target must not be null here. Ends of 205 and 605 give a threshold of 200.
VerticalScrollController::VerticalScrollController(std::shared_ptr<DisplayObject> target, double verticalMin,
                                                   double verticalMax)
    : _target(target),
      _verticalMin(verticalMin),
      _verticalMax(verticalMax),
      _threshold(static_cast<int>(std::abs(verticalMin - verticalMax) / 2)) {
    target->setY(static_cast<float>(verticalMin));
    setActive(true);
}

VerticalScrollController::~VerticalScrollController() { setActive(false); }

void VerticalScrollController::setActive(bool value) {
    _active = value;
    _held = false;
    if (!value) {
        _touchConnection.disconnect();
        _frameConnection.disconnect();
        return;
    }
    auto target = _target.lock();
    if (!target) return;
    // A repeated setActive(true) keeps the connections it has and only lets go of the finger.
    if (!_touchConnection.connected())
        _touchConnection =
            target->addEventListener(TouchEvent::TOUCH, [this](Event& e) { onTouch(static_cast<TouchEvent&>(e)); });
    if (!_frameConnection.connected())
        _frameConnection = target->addEventListener(Event::ENTER_FRAME, [this](Event&) {
            if (!_held) throwStep();
        });
}

double VerticalScrollController::lowest(const DisplayObject& target) const {
    return _verticalMax - target.height();
}

void VerticalScrollController::onTouch(TouchEvent& event) {
    auto target = _target.lock();
    if (!target) return;
    if (event.getTouch(target.get(), TouchPhase::BEGAN)) {
        _held = true;
        // A new finger stops the glide that was under way.
        _step = 0;
    }
    if (auto* touch = event.getTouch(target.get(), TouchPhase::MOVED)) {
        _step = touch->globalLocation().y - touch->previousGlobalLocation().y;
        // Past an end the finger's pull counts less and less, nothing at a threshold's depth.
        const double y = target->y();
        const double min = lowest(*target), max = _verticalMin;
        const double overshoot = y < min ? min - y : y > max ? y - max : 0;
        // At 50 past an end with a threshold of 200, a move of 10 counts as 7.5.
        if (overshoot > 0) _step *= 1 - std::min(1.0, overshoot / _threshold);
        target->setY(static_cast<float>(y + _step));
    }
    if (event.getTouch(target.get(), TouchPhase::ENDED)) _held = false;
}

void VerticalScrollController::throwStep() {
    auto target = _target.lock();
    if (!target) return;
    const double y = target->y(), height = target->height();
    const double min = _verticalMax - height, max = _verticalMin;
    // The pull takes 8% of the distance left, so 100 past an end moves 8, then 7.36, and slows
    // without crossing it; inside the ends a step of 10 fades to 8, then 6.4.
    if (height < _threshold)
        _step = (_threshold - y) * kMagnetism;
    else if (y < min)
        _step = (min - y) * kMagnetism;
    else if (y > max)
        _step = (max - y) * kMagnetism;
    else
        _step *= kFriction;
    target->setY(static_cast<float>(y + _step));
}

void VerticalScrollController::handleReset() {
    throwStep();
    if (auto target = _target.lock()) target->setY(kResetY);
}

}  // namespace tarvo::puzzle
