/*
 * Builds the board's backdrop from repeating images: each layer is made at its full size, then
 * handed to add(), which centres it, stacks it on the earlier ones and flattens the result. Call
 * order is therefore drawing order, and the surface has to be set before the mat or it would lie
 * over it.
 */
#include "tarvo/puzzle/view/puzzle/components/PuzzleBackground.h"

#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/view/components/RepeatingImage.h"

namespace tarvo::puzzle {

using platform::display::Rect;

PuzzleBackground::PuzzleBackground() { setName("PuzzleBackground"); }

void PuzzleBackground::setBackground(const std::string& textureName) {
    const auto width = static_cast<float>(kStageSizes * AppConstants::APP_WIDTH);
    const auto height = static_cast<float>(kStageSizes * AppConstants::APP_HEIGHT);
    add(std::make_shared<RepeatingImage>(Assets::getTexture(textureName), Rect{0, 0, width, height}));
}

void PuzzleBackground::add(std::shared_ptr<platform::display::DisplayObject> obj) {
    // Moving it back by half its size puts its middle on the origin: 100 x 60 lands at (-50, -30).
    obj->setPosition(-obj->width() / 2, -obj->height() / 2);
    addChild(std::move(obj));
    flatten();
}

void PuzzleBackground::createPuzzleMat(double puzzleWidth, double puzzleHeight) {
    const auto width = static_cast<float>(puzzleWidth + _padding);
    const auto height = static_cast<float>(puzzleHeight + _padding);
    add(std::make_shared<RepeatingImage>(RepeatingImage::onePixel(0x66000000), Rect{0, 0, width, height}));
}

}  // namespace tarvo::puzzle
