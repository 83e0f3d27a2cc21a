#pragma once

#include <memory>
#include <string>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace tarvo::puzzle {

// The coloured title tab of popups and panels: a tab picture by colour code (0 red,
// 1 blue, 2 purple, 4 green, anything else red) with a shrink-to-fit label, placed
// higher when the text takes two lines.
class Tab : public platform::display::Sprite {
public:
    explicit Tab(const std::string& text, unsigned type = 1, unsigned color = 0);

    // The texture name of a colour code.
    static const char* textureName(unsigned color);

    // Replaces the text as given (callers upper-case it) and places it again.
    void setLabel(const std::string& text);
    platform::display::TextField& label() { return *_label; }
    unsigned type() const { return _type; }

private:
    void placeLabel();

    unsigned _type;
    std::shared_ptr<platform::display::Image> _background;
    std::shared_ptr<platform::display::TextField> _label;
};

}  // namespace tarvo::puzzle
