#include "tarvo/puzzle/view/home/HomeView.h"

#include "platform/display/Quad.h"
#include "tarvo/puzzle/AppConstants.h"

namespace tarvo::puzzle {

HomeView::HomeView() {
    addChild(std::make_shared<platform::display::Quad>(static_cast<float>(AppConstants::APP_WIDTH),
                                                       static_cast<float>(AppConstants::APP_HEIGHT), 0xF3E6CC));
}

}  // namespace tarvo::puzzle
