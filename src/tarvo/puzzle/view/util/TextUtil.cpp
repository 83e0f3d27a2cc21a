/*
 * Places fields made by TitleUtil::makeField, which checks the font, and fills in text templates.
 */
#include "tarvo/puzzle/view/util/TextUtil.h"

#include "tarvo/puzzle/view/util/TitleUtil.h"

namespace tarvo::puzzle {

TextUtil::Field TextUtil::createBodyText(const std::optional<std::string>& text, float x, float y, float width,
                                         float height, const std::string& font, bool alignLeft, float size) {
    // Only an absent text gives null; an empty one still gets a field. Callers must check the
    // pointer.
    if (!text) return nullptr;
    auto field = TitleUtil::makeField(*text, font, size, 0xFFFFFF, width, height, alignLeft);
    field->setPosition(x, y);
    return field;
}

TextUtil::Field TextUtil::createTextField(const std::optional<std::string>& text, float x, float y, float width,
                                          float height, const std::string& font, float size, std::uint32_t color) {
    if (!text) return nullptr;
    auto field = TitleUtil::makeField(*text, font, size, color, width, height, true);
    field->setPosition(x, y);
    return field;
}

// "{n} of {n}" with "{n}" and "3" becomes "3 of {n}". Without a match the text comes back
// unchanged; an empty placeholder matches at the start, which puts value in front.
std::string TextUtil::replaceFirst(std::string text, std::string_view placeholder, std::string_view value) {
    if (const auto at = text.find(placeholder); at != std::string::npos) text.replace(at, placeholder.size(), value);
    return text;
}

}  // namespace tarvo::puzzle
