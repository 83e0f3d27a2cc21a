/*
 * Mouse, finger and synthetic input is converted to stage coordinates and queued; nothing changes
 * in the touches until advanceTime() drains the queue. There, input is grouped into batches,
 * update() applies each entry to its touch, and one event per batch goes out. Touches are matched
 * by id throughout, so the mouse, its mirrored twin and the fingers need ids that don't clash.
 */
#include "platform/display/TouchProcessor.h"

#include <algorithm>

#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace platform::display {

TouchProcessor::TouchProcessor(Stage& stage)
    : _stage(stage), _viewport{0, 0, stage.stageWidth(), stage.stageHeight()} {}

Point TouchProcessor::deviceToStage(Point device) const {
    // Avoids dividing by zero. With a viewport at x 100, 800 wide, and a stage 400 wide, device x
    // 500 becomes stage x 200.
    if (_viewport.width <= 0 || _viewport.height <= 0) return device;
    return {(device.x - _viewport.x) * _stage.stageWidth() / _viewport.width,
            (device.y - _viewport.y) * _stage.stageHeight() / _viewport.height};
}

Point TouchProcessor::mirrored(Point p) const { return {_stage.stageWidth() - p.x, _stage.stageHeight() - p.y}; }

bool TouchProcessor::mouseDown() const {
    for (auto& t : _touches)
        if (t->id() == MOUSE_ID) return t->phase() != TouchPhase::HOVER && t->phase() != TouchPhase::ENDED;
    return false;
}

void TouchProcessor::mouseButton(bool down, float x, float y) {
    _mouse = deviceToStage({x, y});
    if (down) {
        enqueue(MOUSE_ID, TouchPhase::BEGAN, _mouse);
        if (_simulateMultitouch && _ctrlDown) {
            enqueue(SIMULATED_ID, TouchPhase::BEGAN, mirrored(_mouse));
            _simulating = true;
        }
    } else {
        enqueue(MOUSE_ID, TouchPhase::ENDED, _mouse);
        // Goes by _simulating, not by the Ctrl key, so a mirrored touch that was begun also gets
        // its end.
        if (_simulating) enqueue(SIMULATED_ID, TouchPhase::ENDED, mirrored(_mouse));
        _simulating = false;
    }
}

void TouchProcessor::mouseMove(float x, float y, bool buttonDown) {
    _mouse = deviceToStage({x, y});
    if (buttonDown) {
        enqueue(MOUSE_ID, TouchPhase::MOVED, _mouse);
        if (_simulating) enqueue(SIMULATED_ID, TouchPhase::MOVED, mirrored(_mouse));
    } else {
        enqueue(MOUSE_ID, TouchPhase::HOVER, _mouse);
    }
}

void TouchProcessor::ctrlKey(bool down) {
    _ctrlDown = down;
    if (!_simulateMultitouch) return;
    // The queue may still hold the mouse's press: look at it too.
    bool pressed = mouseDown();
    // Later entries overwrite earlier ones, so the last queued mouse input decides.
    for (auto& q : _queue)
        if (q.id == MOUSE_ID) pressed = q.phase == TouchPhase::BEGAN || q.phase == TouchPhase::MOVED;
    if (_ctrlDown && pressed && !_simulating) {
        enqueue(SIMULATED_ID, TouchPhase::BEGAN, mirrored(_mouse));
        _simulating = true;
    } else if (!_ctrlDown && _simulating) {
        enqueue(SIMULATED_ID, TouchPhase::ENDED, mirrored(_mouse));
        _simulating = false;
    }
}

void TouchProcessor::finger(std::int64_t fingerId, TouchPhase phase, float x, float y) {
    // A finger keeps its number while it is down. Numbers count up from 100, clear of the two
    // mouse ids, and a finger put down again gets a new one.
    auto [it, added] = _fingerIds.try_emplace(fingerId, _nextFingerId);
    if (added) ++_nextFingerId;
    const int id = it->second;
    const Point location = deviceToStage({x * _deviceWidth, y * _deviceHeight});
    // The number was copied out above because erasing invalidates the iterator.
    if (phase == TouchPhase::ENDED) _fingerIds.erase(it);
    enqueue(id, phase, location);
}

void TouchProcessor::endTouch(int id) {
    for (auto& t : _touches)
        if (t->id() == id) enqueue(id, TouchPhase::ENDED, t->globalLocation());
}

void TouchProcessor::cancelTouches() {
    // A hovering pointer is not down, and ending it would record a tap.
    for (auto& t : _touches)
        if (t->phase() != TouchPhase::ENDED && t->phase() != TouchPhase::HOVER)
            enqueue(t->id(), TouchPhase::ENDED, t->globalLocation());
    _simulating = false;
}

Touch* TouchProcessor::update(const Queued& q) {
    auto it = std::find_if(_touches.begin(), _touches.end(), [&](auto& t) { return t->id() == q.id; });
    Touch* touch = it == _touches.end() ? nullptr : it->get();
    if (!touch) {
        // Only a press or a hover starts a touch; a stray move or end is dropped.
        if (q.phase != TouchPhase::BEGAN && q.phase != TouchPhase::HOVER) return nullptr;
        _touches.push_back(std::make_shared<Touch>(q.id));
        touch = _touches.back().get();
        touch->setLocation(q.location);
        // Makes the first movement zero; otherwise it would be measured from the point's default
        // value.
        touch->resetPrevious();
    } else {
        touch->setLocation(q.location);
    }
    touch->setPhase(q.phase);
    touch->setTimestamp(_elapsed);

    // Moves and ends skip the hit test, so a pressed touch keeps the target it began on, while a
    // hover looks for a new one each time.
    if (q.phase == TouchPhase::BEGAN || q.phase == TouchPhase::HOVER) {
        DisplayObject* hit = _stage.hitTest(q.location);
        touch->setTarget(hit ? hit->shared_from_this() : nullptr);
    }
    if (q.phase == TouchPhase::BEGAN) {
        // A tap that ended at 1.0 s still counts for a press at 1.25 s, but is dropped by one at
        // 1.4 s.
        std::erase_if(_taps, [&](const Tap& t) { return _elapsed - t.time > multitapTime; });
        auto tap = std::find_if(_taps.begin(), _taps.end(), [&](const Tap& t) {
            return Point::distance(t.location, q.location) <= multitapDistance;
        });
        if (tap != _taps.end()) {
            touch->setTapCount(tap->count + 1);
            // The tap is used up here; this touch's end records a new one with the raised count.
            _taps.erase(tap);
        } else {
            touch->setTapCount(1);
        }
    } else if (q.phase == TouchPhase::ENDED) {
        _taps.push_back({q.location, _elapsed, touch->tapCount()});
    }
    return touch;
}

void TouchProcessor::advanceTime(double seconds) {
    _elapsed += seconds;
    std::vector<Touch*> changed;
    while (!_queue.empty()) {
        changed.clear();
        // Touches that don't change in this batch are thus seen as stationary, not as beginning or
        // moving again.
        for (auto& t : _touches)
            if (t->phase() == TouchPhase::BEGAN || t->phase() == TouchPhase::MOVED) t->setPhase(TouchPhase::STATIONARY);
        // One event carries the frame's changes of every touch: further moves of a touch
        // already in the batch only update where it is, so fingers whose moves the backend
        // reports one by one still move together. Any other repeat starts the next event.
        std::vector<Queued> batch;
        while (!_queue.empty()) {
            const Queued& q = _queue.front();
            auto same = std::find_if(batch.begin(), batch.end(), [&](const Queued& b) { return b.id == q.id; });
            if (same == batch.end()) {
                batch.push_back(q);
            } else if (same->phase == q.phase && (q.phase == TouchPhase::MOVED || q.phase == TouchPhase::HOVER)) {
                // update() then runs once for the touch, so its movement spans all the folded
                // moves.
                same->location = q.location;
            } else {
                // A press and release in one frame land here: the release stays queued and goes
                // out in the next batch, so listeners see both.
                break;
            }
            _queue.pop_front();
        }
        for (const Queued& q : batch)
            if (Touch* t = update(q)) changed.push_back(t);
        if (!changed.empty()) {
            // The event owns its touches, so listeners may start or end others meanwhile.
            TouchEvent event(_touches);
            event.dispatch(changed);
        }
        // Done after the dispatch so that listeners still see the ended touches. A later press
        // with the same id then makes a new Touch.
        std::erase_if(_touches, [](auto& t) { return t->phase() == TouchPhase::ENDED; });
    }
}

}  // namespace platform::display
