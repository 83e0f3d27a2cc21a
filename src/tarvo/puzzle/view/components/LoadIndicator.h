#pragma once

#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/wiring/ScopedConnection.h"

namespace tarvo::puzzle {

// The app's spinner: a ring turning about the indicator's origin. It is shown once:
// show() pops it in, hide() fades it out and disposes it, and a later wait takes a new
// indicator. The owner places it.
class LoadIndicator : public platform::display::Sprite {
public:
    LoadIndicator();

    void show();
    void hide();
    // Stops the turning and every tween, frees the ring and leaves the parent. Idempotent.
    void dispose() override;

    bool isShowing() const { return _state == State::Shown; }
    // The container that turns (tests).
    const std::shared_ptr<platform::display::Sprite>& ring() const { return _holder; }

private:
    enum class State { Fresh, Shown, Hiding, Gone };

    State _state = State::Fresh;
    std::shared_ptr<platform::display::Sprite> _holder = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<platform::display::Image> _image;
    platform::wiring::ScopedConnection _turning;
};

}  // namespace tarvo::puzzle
