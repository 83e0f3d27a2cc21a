/*
 * Turns the touch events that reach a button into a pressed look and a trigger. onTouch follows
 * one touch by its id from began to ended, and showDown turns the pressed state into a texture or
 * a scale. Setters that affect the look call showDown again with the current state. The look is
 * applied to the inner _contents sprite, so the button's own position and scale stay the caller's.
 */
#include "platform/display/Button.h"

#include "platform/display/FontRegistry.h"
#include "platform/display/TouchEvent.h"

namespace platform::display {

Button::Button(std::shared_ptr<Texture> upState, std::string text, std::shared_ptr<Texture> downState)
    : _upState(std::move(upState)), _downState(std::move(downState)), _background(std::make_shared<Image>(_upState)) {
    DisplayObjectContainer::addChild(_contents);
    _contents->addChild(_background);
    if (!text.empty()) setText(std::move(text));
    // The listener lives as long as the button's own dispatcher: capturing `this` is safe.
    addEventListener(TouchEvent::TOUCH, [this](Event& e) { onTouch(e); }).release();
}

void Button::setUpState(std::shared_ptr<Texture> v) {
    if (_upState == v) return;
    _upState = std::move(v);
    bool showsDownTexture = _down && _downState && _pressEffect == PressEffect::Shown;
    // A button showing its down texture keeps it, and the new up texture appears on release.
    if (!showsDownTexture) _background->setTexture(_upState);
    _background->readjustSize();
    showDown(_down);  // a shrunk button centres on the new size
}

void Button::setDownState(std::shared_ptr<Texture> v) {
    if (_downState == v) return;
    _downState = std::move(v);
    if (_down) showDown(true);
}

// Reading the text makes no label. The static empty string lets a reference be returned without
// one.
const std::string& Button::text() const {
    static const std::string none;
    return _label ? _label->text() : none;
}

void Button::setText(std::string v) { textField().setText(std::move(v)); }

TextField& Button::textField() {
    if (!_label) {
        _label = std::make_shared<TextField>(_background->width(), _background->height(), "",
                                             FontRegistry::defaultFontName());
        _label->setTouchable(false);
        _contents->addChild(_label);
    }
    return *_label;
}

void Button::setEnabled(bool v) {
    if (_enabled == v) return;
    _enabled = v;
    _contents->setAlpha(v ? 1 : _alphaWhenDisabled);
    if (!v) {
        // Forgetting the touch means its end triggers nothing, even if the button is enabled again
        // before the finger lifts.
        _touchId = -1;
        showDown(false);
    }
}

void Button::setAlphaWhenDisabled(float v) {
    _alphaWhenDisabled = v;
    if (!_enabled) _contents->setAlpha(v);
}

void Button::setScaleWhenDown(float v) {
    if (_scaleWhenDown == v) return;
    _scaleWhenDown = v;
    showDown(_down);
}

void Button::setPressEffect(PressEffect v) {
    if (_pressEffect == v) return;
    _pressEffect = v;
    showDown(_down);
}

bool Button::isOver(const Touch& touch) const {
    Point local = globalToLocal(touch.globalLocation());
    // Measured on the up state, not on the shrunk contents.
    return Rect{0, 0, _background->width(), _background->height()}.contains(local);
}

void Button::showDown(bool down) {
    _down = down;
    // _down is recorded whatever the effect, so isDown() also tells the truth for
    // PressEffect::None.
    bool shown = down && _pressEffect == PressEffect::Shown;
    if (_downState) {
        _background->setTexture(shown ? _downState : _upState);
        // Undoes a shrink left from before the down texture was set.
        _contents->setScale(1);
        _contents->setPosition(0, 0);
        return;
    }
    float s = shown ? _scaleWhenDown : 1;
    _contents->setScale(s);
    // Scaling works from the top left corner, so half the lost size is added on each side: at 0.9
    // a 100 by 40 background moves by 5 and 2.
    _contents->setPosition((1 - s) * _background->width() / 2, (1 - s) * _background->height() / 2);
}

void Button::onTouch(Event& event) {
    if (!_enabled) return;
    auto& touchEvent = static_cast<TouchEvent&>(event);
    if (_touchId < 0) {
        Touch* began = touchEvent.getTouch(this, TouchPhase::BEGAN);
        if (!began) return;
        _touchId = began->id();
        showDown(true);
        return;
    }
    // Other fingers are ignored until this one ends.
    Touch* touch = touchEvent.getTouch(this, std::nullopt, _touchId);
    if (!touch) return;
    if (touch->phase() == TouchPhase::MOVED) {
        // Sliding off lifts the button and sliding back presses it again, as the touch is still
        // followed.
        showDown(isOver(*touch));
    } else if (touch->phase() == TouchPhase::ENDED) {
        // The press is finished before TRIGGERED goes out, so a listener finds the button at rest
        // and ready for a new touch.
        _touchId = -1;
        bool over = isOver(*touch);
        showDown(false);
        if (over) dispatchEventWith(Event::TRIGGERED, true);
    }
}

}  // namespace platform::display
