#include "tarvo/puzzle/PuzzleAppStartup.h"

#include "platform/display/Image.h"
#include "platform/display/NativeStage.h"
#include "platform/display/Quad.h"
#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/utils/Trace.h"

namespace tarvo::puzzle {

PuzzleAppStartup::PuzzleAppStartup(platform::display::NativeStage& stage, bool isHD) {
    const int w = stage.fullScreenWidth();
    const int h = stage.fullScreenHeight();
    // Only an exact 4:3 report gets the 4:3 picture; the width is divided by the height as given.
    const bool fourByThree = static_cast<double>(w) / h == 4.0 / 3.0;
    const char* file = fourByThree ? (isHD ? "embedded/2x/splash.jpg" : "embedded/1x/splash.jpg")
                                   : (isHD ? "embedded/2x/splash_2048x1200.jpg" : "embedded/1x/splash_1024x600.jpg");
    _texture = platform::display::Texture::fromFile(Assets::appPath(file).string());
    if (_texture) {
        _picture = std::make_shared<platform::display::Image>(_texture);
    } else {
        // A broken package still gets a plain splash rather than a flash of whatever is below.
        trace(std::string("PuzzleAppStartup :: PuzzleAppStartup :: missing splash picture ") + file);
        _picture = std::make_shared<platform::display::Quad>(1, 1, 0xF3E6CC);
    }
    _picture->setWidth(static_cast<float>(w));
    _picture->setHeight(static_cast<float>(h));
    stage.overlay().addChild(_picture);
}

void PuzzleAppStartup::destroy() {
    if (!_picture) return;
    _picture->removeFromParent(true);
    _picture.reset();
    if (_texture) _texture->dispose();
    _texture.reset();
}

}  // namespace tarvo::puzzle
