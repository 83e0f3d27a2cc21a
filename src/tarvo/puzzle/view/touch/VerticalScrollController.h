#pragma once

#include <memory>

#include "platform/wiring/ScopedConnection.h"

namespace platform::display {
class DisplayObject;
class TouchEvent;
}  // namespace platform::display

namespace tarvo::puzzle {

// Drives the vertical position of one display object (the target) by touch: the finger
// drags it, resisting more and more past its ends (a rubber band), and let go it glides
// on with friction or is drawn back within its ends by a magnetism. A target shorter
// than the threshold settles with its top at the threshold.
class VerticalScrollController {
public:
    static constexpr double kFriction = 0.8;
    static constexpr double kMagnetism = 0.08;
    // Where handleReset puts the target: the tray's home position.
    static constexpr float kResetY = 205;

    // Places the target at verticalMin (home, also the highest position allowed) and
    // starts taking its touches and frames. verticalMax is the bottom line.
    VerticalScrollController(std::shared_ptr<platform::display::DisplayObject> target, double verticalMin,
                             double verticalMax);
    ~VerticalScrollController();
    VerticalScrollController(const VerticalScrollController&) = delete;
    VerticalScrollController& operator=(const VerticalScrollController&) = delete;

    bool active() const { return _active; }
    // false stops the touches and the throw; true resumes both, with no finger holding.
    void setActive(bool value);
    // One throw step, then the target goes to kResetY.
    void handleReset();
    void destroy() { setActive(false); }

    double verticalMin() const { return _verticalMin; }
    double verticalMax() const { return _verticalMax; }
    // Half the distance between home and bottom line, cut to a whole number.
    int threshold() const { return _threshold; }
    double step() const { return _step; }
    bool isHeld() const { return _held; }

private:
    void onTouch(platform::display::TouchEvent& event);
    void throwStep();
    // The highest y the bottom may take: the bottom line less the target's height.
    double lowest(const platform::display::DisplayObject& target) const;

    std::weak_ptr<platform::display::DisplayObject> _target;
    double _verticalMin, _verticalMax;
    int _threshold;
    double _step = 0;
    bool _active = false, _held = false;
    platform::wiring::ScopedConnection _touchConnection, _frameConnection;
};

}  // namespace tarvo::puzzle
