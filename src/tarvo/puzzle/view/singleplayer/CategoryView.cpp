#include "tarvo/puzzle/view/singleplayer/CategoryView.h"

#include "platform/display/Quad.h"
#include "tarvo/puzzle/enum/AppConstants.h"

namespace tarvo::puzzle {

CategoryView::CategoryView() {
    addChild(std::make_shared<platform::display::Quad>(static_cast<float>(AppConstants::APP_WIDTH),
                                                       static_cast<float>(AppConstants::APP_HEIGHT), 0xEADBC0));
}

}  // namespace tarvo::puzzle
