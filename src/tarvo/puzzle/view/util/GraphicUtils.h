#pragma once

#include <memory>
#include <string>

#include "platform/display/PixelMaskSprite.h"

namespace tarvo::puzzle {

class GraphicUtils {
public:
    // A panel of a repeated pattern (not stretched) with rounded corners, cut by a
    // nine-slice mask; it is drawn again only when it changes.
    static std::shared_ptr<platform::display::PixelMaskSprite> createWhiteDiamondPatternedBackground(
        float width, float height, const std::string& image = "white_diamond_pattern");
};

}  // namespace tarvo::puzzle
