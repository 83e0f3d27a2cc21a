#pragma once

#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/wiring/ScopedConnection.h"

namespace platform::display {
class TouchEvent;
}

namespace tarvo::puzzle {

// The first hint: the whole picture in a black frame over the board, centred on the stage,
// which the player moves with one finger and pinches with two. Its pivot starts at the
// stage's centre, so it grows and shrinks about it.
class PuzzlePreviewComponent : public platform::display::Sprite {
public:
    static constexpr double MIN_SCALE = 0.2;
    static constexpr double MAX_SCALE = 1;
    static constexpr double TWEEN_SECONDS = 0.4;
    // The black frame around the picture.
    static constexpr float FRAME = 10;

    PuzzlePreviewComponent() = default;
    ~PuzzlePreviewComponent() override;

    // Builds the framed picture (the texture stays its owner's) and hides the component.
    // `initialScale` is the board's fit scale; the preview grows from half of it.
    void init(std::shared_ptr<platform::display::Texture> texture, double initialScale);
    void show();
    void hide();
    bool isShowing() const { return _isShowing; }
    // Stops its tweens and touches and frees its image. Idempotent.
    void destroy();
    void dispose() override;

    // Null before init() or without a texture.
    const std::shared_ptr<platform::display::Image>& image() const { return _image; }

private:
    void onTouch(platform::display::TouchEvent& event);
    void tweenTo(double alpha, double scale, bool hideAtEnd);

    std::shared_ptr<platform::display::Image> _image;
    double _initialScale = 1;
    bool _isShowing = false;
    platform::wiring::ScopedConnection _touches;
};

}  // namespace tarvo::puzzle
