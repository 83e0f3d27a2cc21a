#pragma once

#include <memory>

#include "platform/display/Point.h"
#include "platform/display/Sprite.h"
#include "platform/wiring/ScopedConnection.h"

namespace platform::display {
class Event;
class Touch;
class TouchEvent;
}  // namespace platform::display

namespace tarvo::puzzle {

// The board canvas: it holds the background and takes the two-finger gestures that land
// on it. Two fingers moving alike pan it, any other two-finger movement zooms about
// them, and a pan let go glides out and slows down. It keeps the background over the
// whole screen, and it drives the board's piece layer, a separate sprite above it, which
// takes its scale and on-screen translation after every change: pieces and background
// move as one, and board point (0, 0) stays over the canvas's origin.
class PuzzleDragLayer : public platform::display::Sprite {
public:
    // Two movements that differ by less than this pan; otherwise the fingers pinch.
    static constexpr float kPanThreshold = 10;
    // A glide's step shrinks by this factor a frame, and ends once both of its components
    // are below kGlideStop.
    static constexpr double kFriction = 0.85;
    static constexpr double kGlideStop = 0.1;
    static constexpr double kMinScale = 0.3;
    static constexpr double kMaxScale = 2;
    static constexpr double kZoomSeconds = 0.5;
    // An instant zoom checks the edges again this many frames later.
    static constexpr int kClampDelayFrames = 5;

    enum class Zoom { Instant, Animated };

    // The scale of the canvas, shared by every instance: the tray shows a dragged piece at
    // board size with it.
    static inline double currentScale = 1;

    PuzzleDragLayer();
    ~PuzzleDragLayer() override;

    // Stores the piece layer, sets the pinch limits and starts taking touches.
    void init(std::shared_ptr<platform::display::DisplayObject> puzzleContainer);

    // Zooms to a scale (kept within the pinch limits) with the canvas's origin at the
    // centre of the screen, at once or as a 0.5 s tween.
    void scaleCanvas(double scaleTo, Zoom zoom = Zoom::Instant);

    double minScale() const { return _minScale; }
    double maxScale() const { return _maxScale; }
    bool isGliding() const { return _gliding; }
    // The last pan step, which a glide starts from and shrinks.
    platform::display::Point step() const { return _step; }
    // Where the canvas's origin shows in its parent: its position less pivot x scale.
    platform::display::Point translation() const;

    // Keeps the background over the screen (see the .cpp) and puts the piece layer over
    // the canvas. Runs after every move, scale and glide step.
    void clamp();

    void dispose() override;

private:
    void onTouch(platform::display::TouchEvent& event);
    void pan(platform::display::Point step);
    void pinch(const platform::display::Touch& a, const platform::display::Touch& b);
    void startGlide();
    void stopGlide();
    void onFrame();
    void updateFrameListener();
    void applyScale(double scale);
    void moveBy(platform::display::Point step);

    std::weak_ptr<platform::display::DisplayObject> _pieceLayer;
    double _minScale = kMinScale, _maxScale = kMaxScale;
    platform::display::Point _step;
    bool _gliding = false;
    int _clampFramesLeft = 0;
    platform::wiring::ScopedConnection _touchConnection;
    platform::wiring::ScopedConnection _frameConnection;
};

}  // namespace tarvo::puzzle
