#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "tarvo/puzzle/view/components/RepeatingImage.h"

namespace tarvo::puzzle {

// The full-screen loading bar: a dark backdrop that takes every touch, a red bar in the
// middle of the stage with a white fill, and a label above it. Built and hidden the first
// time it is on the stage; the fill grows by itself until the first value() arrives.
class ProgressBar : public platform::display::Sprite {
public:
    ProgressBar();

    // The label's first text: set before the bar is added to the stage.
    std::string loadingText;

    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    // Stops the idle fill for good and shows v, clamped to 0..1.
    void value(double v);
    void label(const std::string& text);
    void dispose() override;

    // The parts, once built (tests).
    const std::shared_ptr<platform::display::Quad>& outerBar() const { return _outer; }
    const std::shared_ptr<platform::display::Quad>& innerBar() const { return _inner; }
    const std::shared_ptr<platform::display::TextField>& labelField() const { return _label; }

private:
    void build();

    bool _built = false;
    std::optional<double> _value;
    std::optional<std::string> _labelText;
    std::shared_ptr<RepeatingImage> _backdrop;
    std::shared_ptr<platform::display::Quad> _outer, _inner;
    std::shared_ptr<platform::display::TextField> _label;
};

}  // namespace tarvo::puzzle
