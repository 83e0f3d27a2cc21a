#pragma once

#include <memory>
#include <string>

#include "platform/display/Button.h"
#include "platform/display/TextField.h"

namespace tarvo::puzzle {

// The check-box button with a black label beside its box (the settings panel's languages).
class RadioButton : public platform::display::Button {
public:
    explicit RadioButton(const std::string& text = "", std::shared_ptr<platform::display::Texture> downState = nullptr);

    // Adds the label; only the first call counts.
    void setLabel(const std::string& text);
    void select();
    void deselect();
    bool isSelected() const { return _selected; }

    // Null until setLabel().
    const std::shared_ptr<platform::display::TextField>& label() const { return _label; }

private:
    std::shared_ptr<platform::display::TextField> _label;
    bool _selected = false;
};

}  // namespace tarvo::puzzle
