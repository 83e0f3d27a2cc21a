/*
 * Builds a panel from two textures fetched by name: a rounded mask and a tiled pattern of the same
 * size, which the mask cuts to shape.
 */
#include "tarvo/puzzle/view/util/GraphicUtils.h"

#include "platform/display/Scale9Image.h"
#include "platform/display/TiledImage.h"
#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/enum/AssetNameConstants.h"

namespace tarvo::puzzle {

std::shared_ptr<platform::display::PixelMaskSprite> GraphicUtils::createWhiteDiamondPatternedBackground(
    float width, float height, const std::string& image) {
    using platform::display::Scale9Image;
    // The centre starts 6 in from the left and top, so the rounded corners are not stretched with
    // the panel.
    auto mask = std::make_shared<Scale9Image>(Assets::getTexture(AssetNameConstants::ATLAS_MASK_ROUNDED_CORNER),
                                              platform::display::Rect{6, 6, 38, 38}, Scale9Image::Center::Tile);
    mask->setSize(width, height);
    auto panel = std::make_shared<platform::display::PixelMaskSprite>(mask);
    panel->addChild(std::make_shared<platform::display::TiledImage>(Assets::getTexture(image), width, height));
    return panel;
}

}  // namespace tarvo::puzzle
