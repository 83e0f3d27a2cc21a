#pragma once

#include <memory>
#include <string>

#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/wiring/ConnectionSet.h"

namespace platform::display {
class Texture;
}

namespace tarvo::puzzle {

// A button of the in-game menu: an icon with its label centred below it, under an
// invisible hit area of 80 x 90 from the top-left corner that bears the button's name and
// raises the bubbling "triggered" event; the hit area, not the icon, takes the touches.
// With press feedback the icon casts the menu's soft shadow and glows while a touch that
// began on the button is down.
class MenuButton : public platform::display::Sprite {
public:
    static constexpr float HIT_WIDTH = 80;
    static constexpr float HIT_HEIGHT = 90;
    // The label lies this far below the icon.
    static constexpr float LABEL_GAP = 6;

    enum class PressFeedback { On, Off };

    MenuButton(const std::string& label, std::shared_ptr<platform::display::Texture> icon, const std::string& name,
               PressFeedback feedback = PressFeedback::On);

    // The soft drop shadow of the menu (distance 1, angle 0.785, black, alpha 0.5, blur 0.5).
    static std::shared_ptr<platform::display::Filter> softShadow();
    // The white glow of a pressed button (alpha 1, blur 5).
    static std::shared_ptr<platform::display::Filter> pressGlow();

    bool glowing() const { return _glowing; }
    const std::shared_ptr<platform::display::Image>& icon() const { return _icon; }
    const std::shared_ptr<platform::display::TextField>& label() const { return _label; }
    const std::shared_ptr<platform::display::Button>& hitArea() const { return _hitArea; }

    void dispose() override;

private:
    void setGlow(bool on);

    std::shared_ptr<platform::display::Image> _icon;
    std::shared_ptr<platform::display::TextField> _label;
    std::shared_ptr<platform::display::Button> _hitArea;
    bool _glowing = false;
    platform::wiring::ConnectionSet _connections;
};

}  // namespace tarvo::puzzle
