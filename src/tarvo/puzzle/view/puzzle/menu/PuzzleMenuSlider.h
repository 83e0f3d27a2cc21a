#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/wiring/ConnectionSet.h"
#include "tarvo/puzzle/view/puzzle/menu/SliderMenuText.h"

namespace platform::display {
class TouchEvent;
}

namespace tarvo::puzzle {

class MenuButton;
class PuzzleHelp;

// The slide-out menu at the left edge of the game screen: a strip that lies left of its
// origin with the home, help, centre and four hint buttons, and a handle that shows while
// it is closed. The handle slides it open and shut by a tap or a drag; the help button's
// screen pulls it across the screen, where it shows the help panel. Every button acts
// only by its name, through the bubbling "triggered" event.
class PuzzleMenuSlider : public platform::display::Sprite {
public:
    static constexpr float OPEN_X = 102;
    static constexpr float CLOSED_X = -20;
    static constexpr float HELP_X = OPEN_X + 800;
    // A drag released at or right of this opens the menu, left of it closes it.
    static constexpr float DRAG_THRESHOLD = OPEN_X / 2;
    // Where the help panel lies on the slider.
    static constexpr float HELP_PANEL_X = -950;
    static constexpr double SLIDE_SECONDS = 0.5;
    static constexpr double ARROW_SECONDS = 0.4;

    explicit PuzzleMenuSlider(const SliderMenuText& texts);
    ~PuzzleMenuSlider() override;

    void open();
    void close();
    // Slides to the help position and, once there, shows a new help panel in place of
    // any earlier one; open or closed stays as it was.
    void openMax();
    // Makes every hint button plain, then the showing hint's glow: hint 1 only while the
    // preview shows, hints 2 to 4 while their popup is open.
    void showActiveHint(int number, bool previewShowing);
    void deactivateHintButtons();
    // Whether hint 1 to 4 glows.
    bool isHintGlowing(int number) const;

    bool isOpen() const { return _isOpen; }
    // Null until built; the panel is null until help has been opened.
    const std::shared_ptr<platform::display::Button>& handle() const { return _handle; }
    const std::shared_ptr<platform::display::Image>& arrow() const { return _arrow; }
    const std::shared_ptr<platform::display::Image>& background() const { return _background; }
    const std::vector<std::shared_ptr<MenuButton>>& buttons() const { return _buttons; }
    // Hint 1 to 4, whose glow shows the hint that is showing.
    const std::array<std::shared_ptr<MenuButton>, 4>& hintButtons() const { return _hintButtons; }
    const std::shared_ptr<PuzzleHelp>& help() const { return _help; }

    void dispose() override;

private:
    void build();
    void onHandleTouch(platform::display::TouchEvent& event);
    void slideTo(float x, double seconds);
    void turnArrow(bool open);
    void showHelpPanel();
    void setHintGlow(int number, bool on);

    SliderMenuText _textObject;
    bool _built = false;
    bool _isOpen = false;
    std::shared_ptr<platform::display::Image> _background;
    std::shared_ptr<platform::display::Button> _handle;
    std::shared_ptr<platform::display::Image> _arrow;
    std::vector<std::shared_ptr<MenuButton>> _buttons;
    std::array<std::shared_ptr<MenuButton>, 4> _hintButtons;
    std::shared_ptr<PuzzleHelp> _help;
    // Where the handle's touch began, and the slider's offset from it.
    float _touchStartX = 0, _touchOffset = 0;
    platform::wiring::ConnectionSet _connections;
};

}  // namespace tarvo::puzzle
