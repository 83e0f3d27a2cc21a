/*
 * Shows its state by swapping the button's up texture between the checked and unchecked box.
 * Nothing here reacts to a tap or knows of other buttons, so the owner calls select() and
 * deselect() and keeps a group exclusive.
 */
#include "tarvo/puzzle/view/components/RadioButton.h"

#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/enum/AssetNameConstants.h"
#include "tarvo/puzzle/view/util/TitleUtil.h"

namespace tarvo::puzzle {

RadioButton::RadioButton(const std::string& text, std::shared_ptr<platform::display::Texture> downState)
    : Button(Assets::getTexture(AssetNameConstants::ATLAS_CHECKBOX_OFF), text, std::move(downState)) {}

void RadioButton::setLabel(const std::string& text) {
    // A second label would lie over the first, so later calls are ignored.
    if (_label) return;
    _label = TitleUtil::createCustomFontLabel(text, 36, 2, true, 17, 200);
    _label->setColor(0x000000);
    addChild(_label);
}

void RadioButton::select() {
    _selected = true;
    setUpState(Assets::getTexture(AssetNameConstants::ATLAS_CHECKBOX_ON));
}

void RadioButton::deselect() {
    _selected = false;
    setUpState(Assets::getTexture(AssetNameConstants::ATLAS_CHECKBOX_OFF));
}

}  // namespace tarvo::puzzle
