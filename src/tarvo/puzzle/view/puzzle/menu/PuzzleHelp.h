#pragma once

#include <memory>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/wiring/ConnectionSet.h"
#include "tarvo/puzzle/view/puzzle/menu/SliderMenuText.h"

namespace tarvo::puzzle {

class ImageLoader;

// The help panel that the menu's slider pulls across the screen: the title at once, the
// packaged help picture when it has loaded (fading in, then drawn as one flattened image)
// and, over the picture, the six header and body pairs that explain the gestures. A
// picture that fails to load leaves the title and the spinner.
class PuzzleHelp : public platform::display::Sprite {
public:
    static constexpr float PICTURE_X = 50, PICTURE_Y = 70;
    static constexpr unsigned PICTURE_WIDTH = 810, PICTURE_HEIGHT = 662;
    static constexpr double FADE_SECONDS = 0.6;

    // Builds the title and starts loading the picture.
    explicit PuzzleHelp(const SliderMenuText& texts);

    // "assets/help/1x/help_image.png" below a content scale of 1.5, else the 2x file, in
    // the application directory.
    static std::string pictureAddress();

    const std::shared_ptr<platform::display::TextField>& title() const { return _title; }
    const std::shared_ptr<ImageLoader>& picture() const { return _picture; }
    // Headers and bodies in pairs, in the panel's order; empty until the picture is in.
    const std::vector<std::shared_ptr<platform::display::TextField>>& texts() const { return _texts; }

    void dispose() override;

private:
    void onPictureLoaded();

    SliderMenuText _textObject;
    std::shared_ptr<platform::display::TextField> _title;
    std::shared_ptr<ImageLoader> _picture;
    std::vector<std::shared_ptr<platform::display::TextField>> _texts;
    platform::wiring::ConnectionSet _connections;
};

}  // namespace tarvo::puzzle
