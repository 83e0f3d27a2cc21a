#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/TextField.h"

namespace tarvo::puzzle {

// The factories of labels and titles: white text in the embedded fonts, top-aligned, in
// fixed boxes; labels of buttons and tabs are upper-cased, titles keep their case.
// An unknown font key throws std::invalid_argument (Assets::getFont).
class TitleUtil {
public:
    using Field = std::shared_ptr<platform::display::TextField>;

    // "UbuntuBold", upper case, in a box width x 50, not touchable; null for an absent text.
    static Field createCustomFontLabel(const std::optional<std::string>& text, float x = 0, float y = 0,
                                       bool alignLeft = false, float size = 18, float width = 240);
    // "UbuntuBold", upper case, 140 x 20; centred when white, left-aligned in any other colour.
    static Field createMenuLabel(const std::string& text, std::uint32_t color = 0xFFFFFF, float size = 14);
    // "GeorgiaItalicBold" 20, centred in 240 x 50.
    static Field createTitleLabel(const std::string& text, float x = 29, float y = 15);
    // "GeorgiaBold" 20, centred in 270 x 30.
    static Field createTimerLabel(const std::string& text);
    // "UbuntuRegular" 13, centred in width x 50.
    static Field createProgressLabel(const std::string& text, float width);
    // "UbuntuBold" 12, upper case, left-aligned in 240 x 50.
    static Field createPuzzleLabel(const std::string& text);

    // A top-aligned field in a registered font (checked with Assets::getFont).
    static Field makeField(const std::string& text, const std::string& font, float size, std::uint32_t color,
                           float width, float height, bool alignLeft);
};

}  // namespace tarvo::puzzle
