#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "tarvo/puzzle/enum/LevelConstants.h"

namespace tarvo::puzzle {

// The piece-count button (also the yes and no of the gather question): a tile with a
// short label that brightens and gains a check overlay when selected. The value it
// stands for is kept in its name by the user.
class DifficultyButton : public platform::display::Button {
public:
    explicit DifficultyButton(const std::string& text = "",
                              std::shared_ptr<platform::display::Texture> downState = nullptr);

    // Adds the label; only the first call counts.
    void setLabel(const std::string& text);
    void select();
    void deselect();
    bool isSelected() const { return _selected; }

    using Row = std::vector<std::shared_ptr<DifficultyButton>>;
    // The popups' piece counts: one button per choice, named by its level and labelled by its
    // pieces, four to a row from (left, top); the one of `selected` is selected.
    static Row addCountButtons(platform::display::DisplayObjectContainer& parent,
                               const std::vector<LevelConstants::Choice>& counts, float left, float top,
                               const std::string& selected);
    // Only the button named `name` stays selected.
    static void selectOnly(const Row& buttons, const std::string& name);

    // How far left a label of that many characters moves, so that short counts sit centred.
    static float labelShift(std::size_t characters);

    // Null until setLabel().
    const std::shared_ptr<platform::display::TextField>& label() const { return _label; }
    const std::shared_ptr<platform::display::Image>& overlay() const { return _overlay; }

private:
    std::shared_ptr<platform::display::Image> _overlay;
    std::shared_ptr<platform::display::TextField> _label;
    bool _selected = false;
};

}  // namespace tarvo::puzzle
