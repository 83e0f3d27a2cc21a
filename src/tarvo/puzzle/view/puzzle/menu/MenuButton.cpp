/*
 * Stacks an icon, a label and a transparent button, and swaps the icon's filter as touches begin
 * and end. The constructor fixes the layout from the icon's size, and setGlow() keeps _glowing in
 * step with the filter.
 */
#include "tarvo/puzzle/view/puzzle/menu/MenuButton.h"

#include "platform/display/DropShadowFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/TouchEvent.h"
#include "tarvo/puzzle/view/components/RepeatingImage.h"
#include "tarvo/puzzle/view/util/TitleUtil.h"

namespace tarvo::puzzle {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

MenuButton::MenuButton(const std::string& label, std::shared_ptr<platform::display::Texture> icon,
                       const std::string& name, PressFeedback feedback) {
    setName(name);
    float labelY = LABEL_GAP;
    float iconWidth = 0;
    if (icon) {
        _icon = std::make_shared<platform::display::Image>(std::move(icon));
        _icon->setTouchable(false);
        if (feedback == PressFeedback::On) _icon->setFilter(softShadow());
        addChild(_icon);
        labelY += _icon->height();
        iconWidth = _icon->width();
    }
    _label = TitleUtil::createMenuLabel(label, 0xFFFFFF, 12);
    // Centres the label on the icon, even if it is wider: a 40 x 40 icon and a 60 wide label give
    // x = -10 and y = 46. Without an icon the label is centred on x = 0, at y = 6.
    _label->setPosition((iconWidth - _label->width()) / 2, labelY);
    _label->setTouchable(false);
    addChild(_label);

    // A transparent pixel stretched over the hit area: it takes the touches and triggers.
    _hitArea = std::make_shared<platform::display::Button>(RepeatingImage::onePixel(0x00000000));
    _hitArea->setPressEffect(platform::display::Button::PressEffect::None);
    // The hit area is what triggers, so it needs the name too: listeners that look at the event's
    // target find this object, not the MenuButton.
    _hitArea->setName(name);
    _hitArea->setWidth(HIT_WIDTH);
    _hitArea->setHeight(HIT_HEIGHT);
    // Added last, so it lies over the icon and the label.
    addChild(_hitArea);

    if (feedback == PressFeedback::On && _icon) {
        _connections += addEventListener(TouchEvent::TOUCH, [this](platform::display::Event& e) {
            auto& event = static_cast<TouchEvent&>(e);
            if (event.getTouch(this, TouchPhase::BEGAN)) setGlow(true);
            else if (event.getTouch(this, TouchPhase::ENDED)) setGlow(false);
        });
    }
}

std::shared_ptr<platform::display::Filter> MenuButton::softShadow() {
    return std::make_shared<platform::display::DropShadowFilter>(1.0f, 0.785f, 0x000000, 0.5f, 0.5f);
}

std::shared_ptr<platform::display::Filter> MenuButton::pressGlow() {
    return std::make_shared<platform::display::GlowFilter>(0xFFFFFF, 1.0f, 5.0f);
}

void MenuButton::setGlow(bool on) {
    // Repeated calls with the same state create no new filter.
    if (_glowing == on || !_icon) return;
    _glowing = on;
    // The glow takes the shadow's place while pressed; release puts a new shadow back.
    _icon->setFilter(on ? pressGlow() : softShadow());
}

void MenuButton::dispose() {
    if (isDisposed()) return;
    _connections.disconnectAll();
    // The one-pixel texture is reached through the hit area, so it is disposed before the base
    // class takes the children down.
    if (_hitArea && _hitArea->upState()) _hitArea->upState()->dispose();
    Sprite::dispose();
}

}  // namespace tarvo::puzzle
