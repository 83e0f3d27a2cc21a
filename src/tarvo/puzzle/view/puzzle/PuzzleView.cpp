#include "tarvo/puzzle/view/puzzle/PuzzleView.h"

#include "platform/display/Quad.h"
#include "tarvo/puzzle/enum/AppConstants.h"

namespace tarvo::puzzle {

PuzzleView::PuzzleView() {
    addChild(std::make_shared<platform::display::Quad>(static_cast<float>(AppConstants::APP_WIDTH),
                                                       static_cast<float>(AppConstants::APP_HEIGHT), 0x6B4A2E));
}

}  // namespace tarvo::puzzle
