#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "platform/display/Rect.h"
#include "platform/display/Touch.h"

namespace platform::display {

class Stage;

// Turns mouse and finger input into touches on the stage. Input is queued and handled
// in advanceTime(): the changes of one frame reach listeners together, in one event that
// carries every touch. A touch's further moves in the frame are folded into its last
// position; only a touch that changes phase twice (down and up in one frame) makes a
// second event. So two fingers that move in the same frame are seen moving together,
// however the backend interleaves their motions.
class TouchProcessor {
public:
    static constexpr int MOUSE_ID = 0;
    // The mirrored finger that Ctrl adds to the mouse on a desktop.
    static constexpr int SIMULATED_ID = 1;

    explicit TouchProcessor(Stage& stage);

    // Device pixels to stage coordinates go through the viewport (stage area on the screen);
    // the device size turns a finger's 0..1 coordinates into device pixels.
    void setViewport(Rect viewport) { _viewport = viewport; }
    void setDeviceSize(float width, float height) {
        _deviceWidth = width;
        _deviceHeight = height;
    }

    // While Ctrl is held, a second touch mirrors the mouse about the stage centre, so
    // that pinches can be made with a mouse.
    void setSimulateMultitouch(bool v) { _simulateMultitouch = v; }
    bool simulateMultitouch() const { return _simulateMultitouch; }
    // Taps: a touch that begins within this time (seconds) and distance (stage units) of
    // the end of the previous tap counts one tap more.
    double multitapTime = 0.3;
    float multitapDistance = 25;

    // Input as the backend reads it, in device pixels: the left mouse button, the mouse's
    // moves with the button held or not, the Ctrl key, and fingers in 0..1 of the screen
    // (BEGAN, MOVED or ENDED).
    void mouseButton(bool down, float x, float y);
    void mouseMove(float x, float y, bool buttonDown);
    void ctrlKey(bool down);
    void finger(std::int64_t fingerId, TouchPhase phase, float x, float y);
    // Synthetic touches in stage coordinates.
    void beginTouch(int id, float x, float y) { enqueue(id, TouchPhase::BEGAN, {x, y}); }
    void moveTouch(int id, float x, float y) { enqueue(id, TouchPhase::MOVED, {x, y}); }
    void endTouch(int id, float x, float y) { enqueue(id, TouchPhase::ENDED, {x, y}); }
    void endTouch(int id);
    void hoverTouch(int id, float x, float y) { enqueue(id, TouchPhase::HOVER, {x, y}); }

    // Processes the queued input and advances the clock of timestamps and taps.
    void advanceTime(double seconds);
    // Ends every touch that is down (the app lost focus); processed on the next advanceTime().
    void cancelTouches();

    const std::vector<std::shared_ptr<Touch>>& currentTouches() const { return _touches; }
    Point deviceToStage(Point device) const;

private:
    struct Queued {
        int id;
        TouchPhase phase;
        Point location;
    };
    struct Tap {
        Point location;
        double time;
        int count;
    };

    void enqueue(int id, TouchPhase phase, Point location) { _queue.push_back({id, phase, location}); }
    Touch* update(const Queued& q);
    Point mirrored(Point p) const;
    bool mouseDown() const;

    Stage& _stage;
    Rect _viewport;
    float _deviceWidth = 0, _deviceHeight = 0;
    bool _simulateMultitouch = false;
    bool _ctrlDown = false, _simulating = false;
    Point _mouse;
    double _elapsed = 0;
    std::deque<Queued> _queue;
    std::vector<std::shared_ptr<Touch>> _touches;
    std::vector<Tap> _taps;
    std::map<std::int64_t, int> _fingerIds;
    int _nextFingerId = 100;
};

}  // namespace platform::display
