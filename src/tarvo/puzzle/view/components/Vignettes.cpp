/*
 * Shades the stage corners with a single picture placed four times and mirrored by negative
 * scales. The corners are flattened together once they are all in place, and destroy() undoes that
 * before taking them away.
 */
#include "tarvo/puzzle/view/components/Vignettes.h"

#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/enum/AssetNameConstants.h"

namespace tarvo::puzzle {

Vignettes::Vignettes() {
    const auto texture = Assets::getTexture(AssetNameConstants::ATLAS_VIGNETTE_TL);
    const float w = float(AppConstants::APP_WIDTH), h = float(AppConstants::APP_HEIGHT);
    struct Corner {
        // A negative scale draws back from the position: at x = w with scaleX -1 the picture
        // reaches leftwards into the stage.
        float x, y, scaleX, scaleY;
    } corners[] = {{0, 0, 1, 1}, {w, 0, -1, 1}, {0, h, 1, -1}, {w, h, -1, -1}};
    for (std::size_t i = 0; i < 4; ++i) {
        auto image = std::make_shared<platform::display::Image>(texture);
        image->setPosition(corners[i].x, corners[i].y);
        image->setScaleX(corners[i].scaleX);
        image->setScaleY(corners[i].scaleY);
        addChild(image);
        _corners[i] = image;
    }
    setTouchable(false);
    flatten();
}

void Vignettes::destroy() {
    unflatten();
    for (auto& corner : _corners) {
        // Corners already released are null, so a second destroy() passes over them.
        if (!corner) continue;
        corner->removeFromParent(true);
        corner.reset();
    }
}

}  // namespace tarvo::puzzle
