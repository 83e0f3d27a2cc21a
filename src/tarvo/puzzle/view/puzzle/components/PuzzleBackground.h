#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace tarvo::puzzle {

// What lies under the pieces: a wooden surface five stage sizes wide and high and the
// translucent mat that marks where the picture goes, each centred on the origin (the
// centre of the picture in board coordinates). It stays one static batch, recorded again
// only when something is added.
class PuzzleBackground : public platform::display::Sprite {
public:
    // The mat is this much larger than the picture: 8 logical pixels on each side.
    static constexpr float _padding = 16;
    // The surface covers this many stage widths and heights.
    static constexpr int kStageSizes = 5;

    PuzzleBackground();

    // Adds the named texture of the asset registry, repeated over 5 x APP_WIDTH by
    // 5 x APP_HEIGHT.
    void setBackground(const std::string& textureName);
    // Centres the object on the origin, puts it on top and flattens again.
    void add(std::shared_ptr<platform::display::DisplayObject> obj);
    // Black at alpha 0.4 over the picture's area and 8 pixels around it.
    void createPuzzleMat(double puzzleWidth, double puzzleHeight);
};

}  // namespace tarvo::puzzle
