/*
 * Builds the piece-count buttons, lays them out in rows and switches their selected look. The look
 * has three parts that change together: the tile texture, the label's opacity and a check overlay,
 * which exists only if its texture was found. Buttons are told apart by name, which
 * addCountButtons sets to the level of the choice.
 */
#include "tarvo/puzzle/view/components/DifficultyButton.h"

#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/enum/AssetNameConstants.h"
#include "tarvo/puzzle/view/util/TitleUtil.h"

namespace tarvo::puzzle {

namespace {

constexpr float kUnselectedAlpha = 0.6f;

// Counts UTF-8 characters by skipping continuation bytes (top bits 10), so an accented letter
// stored in two bytes counts once.
std::size_t codePoints(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

DifficultyButton::DifficultyButton(const std::string& text, std::shared_ptr<platform::display::Texture> downState)
    : Button(Assets::getTexture(AssetNameConstants::ATLAS_PIECES_BUTTON_UNSELECTED), text, std::move(downState)) {
    if (auto texture = Assets::getTexture(AssetNameConstants::ATLAS_PIECES_BUTTON_SELECTED_OVERLAY)) {
        _overlay = std::make_shared<platform::display::Image>(texture);
        _overlay->setPosition(2, 3);
        _overlay->setVisible(false);
        _overlay->setTouchable(false);
        addChild(_overlay);
    }
}

DifficultyButton::Row DifficultyButton::addCountButtons(platform::display::DisplayObjectContainer& parent,
                                                        const std::vector<LevelConstants::Choice>& counts, float left,
                                                        float top, const std::string& selected) {
    constexpr std::size_t kPerRow = 4;
    constexpr float kColumnWidth = 86, kRowHeight = 70;
    Row buttons;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        auto button = std::make_shared<DifficultyButton>();
        button->setName(counts[i].level);
        button->setLabel(counts[i].pieces);
        // Index 5 lands in column 1 of row 1, at left + 86 and top + 70.
        button->setPosition(left + float(i % kPerRow) * kColumnWidth, top + float(i / kPerRow) * kRowHeight);
        // Selected after labelling, because setLabel() dims the label whatever the selection is.
        if (counts[i].level == selected) button->select();
        parent.addChild(button);
        buttons.push_back(std::move(button));
    }
    return buttons;
}

// Everything is deselected first, so a name that matches no button leaves the row without a
// selection, and a name carried by two buttons selects both.
void DifficultyButton::selectOnly(const Row& buttons, const std::string& name) {
    for (const auto& button : buttons) button->deselect();
    for (const auto& button : buttons)
        if (button->name() == name) button->select();
}

float DifficultyButton::labelShift(std::size_t characters) {
    switch (characters) {
        case 2: return 1;
        case 3: return 6;
        case 4: return 11;
        default: return 0;
    }
}

void DifficultyButton::setLabel(const std::string& text) {
    if (_label) return;
    _label = TitleUtil::createCustomFontLabel(text, 29, 20, true, 17, 50);
    _label->setAlpha(kUnselectedAlpha);
    // Measured in characters, not bytes: "100" moves 6 to the left, while a single character stays
    // where it was created.
    _label->setX(_label->x() - labelShift(codePoints(text)));
    addChild(_label);
}

void DifficultyButton::select() {
    _selected = true;
    if (_label) _label->setAlpha(1);
    setUpState(Assets::getTexture(AssetNameConstants::ATLAS_PIECES_BUTTON_SELECTED));
    if (_overlay) {
        // The constructor adds the overlay before setLabel() adds the label, so it has to be added
        // again to come out on top.
        addChild(_overlay);  // above the label
        _overlay->setVisible(true);
    }
}

// The overlay stays a child and is only hidden; the next select() raises and shows it again.
void DifficultyButton::deselect() {
    _selected = false;
    if (_label) _label->setAlpha(kUnselectedAlpha);
    setUpState(Assets::getTexture(AssetNameConstants::ATLAS_PIECES_BUTTON_UNSELECTED));
    if (_overlay) _overlay->setVisible(false);
}

}  // namespace tarvo::puzzle
