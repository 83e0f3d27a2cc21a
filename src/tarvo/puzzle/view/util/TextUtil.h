#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/TextField.h"

namespace tarvo::puzzle {

// The factories of body texts: top-aligned fields that keep the text's case.
// Both give no field for an absent text; an unknown font key throws std::invalid_argument.
class TextUtil {
public:
    using Field = std::shared_ptr<platform::display::TextField>;

    // White; left-aligned when alignLeft, else centred.
    static Field createBodyText(const std::optional<std::string>& text, float x = 0, float y = 0, float width = 300,
                                float height = 100, const std::string& font = "UbuntuRegular", bool alignLeft = false,
                                float size = 12);
    // Left-aligned, black unless told otherwise.
    // The first `placeholder` of a text template becomes `value`; later ones stay.
    static std::string replaceFirst(std::string text, std::string_view placeholder, std::string_view value);
    static Field createTextField(const std::optional<std::string>& text, float x = 0, float y = 0, float width = 300,
                                 float height = 100, const std::string& font = "UbuntuRegular", float size = 12,
                                 std::uint32_t color = 0x000000);
};

}  // namespace tarvo::puzzle
