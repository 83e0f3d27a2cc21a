#include "tarvo/puzzle/view/home/HomeView.h"

#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "tarvo/puzzle/AppConstants.h"
#include "tarvo/puzzle/Assets.h"

namespace tarvo::puzzle {

HomeView::HomeView() {
    const auto w = static_cast<float>(AppConstants::APP_WIDTH);
    const auto h = static_cast<float>(AppConstants::APP_HEIGHT);
    addChild(std::make_shared<platform::display::Quad>(w, h, 0xF3E6CC));
    if (auto logo = Assets::getTexture("logo_pm")) {
        auto image = std::make_shared<platform::display::Image>(logo);
        image->setPosition((w - image->width()) / 2, (h - image->height()) / 2);
        addChild(image);
    }
}

}  // namespace tarvo::puzzle
