/*
 * Puts a fitted label on a tab picture chosen by colour code. The constructor and setLabel() both
 * finish with placeLabel(), because the label's height on the tab depends on the measured text.
 * The name set on the tab is the first text and does not follow later ones.
 */
#include "tarvo/puzzle/view/components/Tab.h"

#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/enum/AssetNameConstants.h"
#include "tarvo/puzzle/view/util/TitleUtil.h"

namespace tarvo::puzzle {

const char* Tab::textureName(unsigned color) {
    switch (color) {
        case 1: return AssetNameConstants::ATLAS_TABJE_TEXT_BLUE;
        case 2: return AssetNameConstants::ATLAS_TABJE_TEXT_PURPLE;
        case 4: return AssetNameConstants::ATLAS_TABJE_TEXT_GREEN;
        default: return AssetNameConstants::ATLAS_TABJE_TEXT;
    }
}

Tab::Tab(const std::string& text, unsigned type, unsigned color) : _type(type) {
    setName(text);
    // Without a texture the tab has no picture, but the label is still made, so label() and
    // setLabel() work.
    if (auto texture = Assets::getTexture(textureName(color))) {
        _background = std::make_shared<platform::display::Image>(texture);
        addChild(_background);
    }
    _label = TitleUtil::createCustomFontLabel(text, 0, 0, false, 17);
    _label->setWidth(240);
    _label->setHeight(40);
    _label->setX(20);
    // Long text shrinks to fit the fixed 240 by 40 field.
    _label->setAutoScale(true);
    addChild(_label);
    placeLabel();
}

void Tab::setLabel(const std::string& text) {
    _label->setText(text);
    // Has to follow setText(), since it measures the new text.
    placeLabel();
}

void Tab::placeLabel() {
    // Two lines (a popup title with the puzzle's name below) sit higher on the tab.
    _label->setY(_label->textBounds().height > 30 ? 6 : 15);
}

}  // namespace tarvo::puzzle
