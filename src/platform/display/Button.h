#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace platform::display {

class Touch;

// A texture that reacts to touches: it shows its down state (or shrinks to scaleWhenDown
// about its centre, without a down texture) while a touch that began on it stays over
// it, and dispatches the bubbling Event::TRIGGERED when that touch ends over it. The
// button's own scale (setScale) sizes it as a whole; the press effect works inside it.
class Button : public DisplayObjectContainer {
public:
    // None: a pressed button looks as it does at rest (it still reports isDown and triggers).
    enum class PressEffect { Shown, None };

    explicit Button(std::shared_ptr<Texture> upState, std::string text = "",
                    std::shared_ptr<Texture> downState = nullptr);

    const std::shared_ptr<Texture>& upState() const { return _upState; }
    void setUpState(std::shared_ptr<Texture> v);
    const std::shared_ptr<Texture>& downState() const { return _downState; }
    void setDownState(std::shared_ptr<Texture> v);

    const std::string& text() const;
    void setText(std::string v);
    // The label, centred over the button; made on first use.
    TextField& textField();

    bool enabled() const { return _enabled; }
    void setEnabled(bool v);
    float alphaWhenDisabled() const { return _alphaWhenDisabled; }
    void setAlphaWhenDisabled(float v);
    float scaleWhenDown() const { return _scaleWhenDown; }
    // 1 makes a button without a down texture keep its size when pressed.
    void setScaleWhenDown(float v);
    PressEffect pressEffect() const { return _pressEffect; }
    void setPressEffect(PressEffect v);
    bool isDown() const { return _down; }

private:
    void onTouch(Event& event);
    void showDown(bool down);
    bool isOver(const Touch& touch) const;

    std::shared_ptr<Texture> _upState, _downState;
    std::shared_ptr<Sprite> _contents = std::make_shared<Sprite>();
    std::shared_ptr<Image> _background;
    std::shared_ptr<TextField> _label;
    bool _enabled = true, _down = false;
    int _touchId = -1;
    float _alphaWhenDisabled = 0.5f, _scaleWhenDown = 0.9f;
    PressEffect _pressEffect = PressEffect::Shown;
};

}  // namespace platform::display
