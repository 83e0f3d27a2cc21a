#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Button.h"
#include "platform/display/TextField.h"

namespace tarvo::puzzle {

// A textured button with a label of its own in the custom font, placed freely over the
// texture; the platform button's caption stays empty whatever text is given.
class LabelButton : public platform::display::Button {
public:
    static constexpr float kNoHeight = 99999;

    explicit LabelButton(std::shared_ptr<platform::display::Texture> upState, const std::string& text = "",
                         std::shared_ptr<platform::display::Texture> downState = nullptr);

    // Adds the label (upper case, leading 6); a height other than kNoHeight replaces the
    // label box's height of 50. Called once, before the other label operations.
    void setLabel(const std::string& text, float x, float y, bool alignLeft, float fontSize, float width = 240,
                  float height = kNoHeight);
    // Replaces the label's text, upper-cased.
    void setLabelText(const std::string& text);
    void setLabelColor(std::uint32_t color);
    // The text shrinks to fit its box.
    void autoScaleLabel();
    float getTextHeight();
    // Centres the text vertically in its box.
    void setVAlign();
    void setLabelYpos(float y);

    // Null until setLabel().
    const std::shared_ptr<platform::display::TextField>& label() const { return _label; }

private:
    std::shared_ptr<platform::display::TextField> _label;
};

}  // namespace tarvo::puzzle
