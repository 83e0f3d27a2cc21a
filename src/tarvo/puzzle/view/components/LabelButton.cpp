/*
 * Puts a custom-font label on a textured button and forwards later changes to it. Until setLabel
 * has created the label, the other setters do nothing and the text height is 0, so a colour or
 * text set too early is lost.
 */
#include "tarvo/puzzle/view/components/LabelButton.h"

#include "platform/display/TextUtils.h"
#include "tarvo/puzzle/view/util/TitleUtil.h"

namespace tarvo::puzzle {

LabelButton::LabelButton(std::shared_ptr<platform::display::Texture> upState, const std::string&,
                         std::shared_ptr<platform::display::Texture> downState)
    : Button(std::move(upState), "", std::move(downState)) {}

void LabelButton::setLabel(const std::string& text, float x, float y, bool alignLeft, float fontSize, float width,
                           float height) {
    // A second call changes nothing, not even the position; new text goes through setLabelText().
    if (_label) return;
    _label = TitleUtil::createCustomFontLabel(text, x, y, alignLeft, fontSize, width);
    // kNoHeight is a marker, not a size.
    if (height != kNoHeight) _label->setHeight(height);
    _label->setLeading(6);
    addChild(_label);
}

void LabelButton::setLabelText(const std::string& text) {
    // Upper-cased here because this text goes straight to the field, past createCustomFontLabel().
    if (_label) _label->setText(platform::display::TextUtils::toUpperUtf8(text));
}

void LabelButton::setLabelColor(std::uint32_t color) {
    if (_label) _label->setColor(color);
}

void LabelButton::autoScaleLabel() {
    if (_label) _label->setAutoScale(true);
}

// The height of the text's bounds, not of the label box.
float LabelButton::getTextHeight() { return _label ? _label->textBounds().height : 0; }

void LabelButton::setVAlign() {
    if (_label) _label->setVAlign(platform::display::VAlign::Center);
}

void LabelButton::setLabelYpos(float y) {
    if (_label) _label->setY(y);
}

}  // namespace tarvo::puzzle
