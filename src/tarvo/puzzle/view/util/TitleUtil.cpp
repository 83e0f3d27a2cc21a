/*
 * Makes text fields through one path: each factory picks font, size, colour, box and alignment,
 * and makeField checks the font and builds the field. The factories that upper-case do so before
 * that call, so makeField takes the text as it comes. Those that take x and y also place the
 * field; the others leave that to the caller.
 */
#include "tarvo/puzzle/view/util/TitleUtil.h"

#include "platform/display/TextUtils.h"
#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/enum/AssetNameConstants.h"

namespace tarvo::puzzle {

using platform::display::TextUtils;

namespace {
constexpr std::uint32_t kWhite = 0xFFFFFF;
}

TitleUtil::Field TitleUtil::makeField(const std::string& text, const std::string& font, float size,
                                      std::uint32_t color, float width, float height, bool alignLeft) {
    // Called only for its check, before a field is made; the field itself is given the font by its
    // key.
    Assets::getInstance().getFont(font);  // throws for a font that is not embedded
    auto field = std::make_shared<platform::display::TextField>(width, height, text, font, size, color);
    field->setVAlign(platform::display::VAlign::Top);
    field->setHAlign(alignLeft ? platform::display::HAlign::Left : platform::display::HAlign::Center);
    return field;
}

TitleUtil::Field TitleUtil::createCustomFontLabel(const std::optional<std::string>& text, float x, float y,
                                                  bool alignLeft, float size, float width) {
    // An empty text is not an absent one: it still gives a field.
    if (!text) return nullptr;
    auto field = makeField(TextUtils::toUpperUtf8(*text), AssetNameConstants::FONT_UBUNTUBOLD, size, kWhite, width,
                           50, alignLeft);
    field->setPosition(x, y);
    field->setTouchable(false);
    return field;
}

TitleUtil::Field TitleUtil::createMenuLabel(const std::string& text, std::uint32_t color, float size) {
    // The alignment follows from the colour alone: 0xFFFFFF gives false and is centred, while even
    // 0xFFFFFE is left-aligned.
    return makeField(TextUtils::toUpperUtf8(text), AssetNameConstants::FONT_UBUNTUBOLD, size, color, 140, 20,
                     color != kWhite);
}

TitleUtil::Field TitleUtil::createTitleLabel(const std::string& text, float x, float y) {
    auto field = makeField(text, AssetNameConstants::FONT_GEORGIAITALICBOLD, 20, kWhite, 240, 50, false);
    field->setPosition(x, y);
    return field;
}

TitleUtil::Field TitleUtil::createTimerLabel(const std::string& text) {
    return makeField(text, AssetNameConstants::FONT_GEORGIABOLD, 20, kWhite, 270, 30, false);
}

TitleUtil::Field TitleUtil::createProgressLabel(const std::string& text, float width) {
    return makeField(text, AssetNameConstants::FONT_UBUNTUREGULAR, 13, kWhite, width, 50, false);
}

TitleUtil::Field TitleUtil::createPuzzleLabel(const std::string& text) {
    // The last argument is alignLeft: this is the one label here that is left-aligned whatever its
    // caller passes.
    return makeField(TextUtils::toUpperUtf8(text), AssetNameConstants::FONT_UBUNTUBOLD, 12, kWhite, 240, 50, true);
}

}  // namespace tarvo::puzzle
