#pragma once

#include <memory>

namespace platform::display {
class DisplayObject;
class NativeStage;
class Texture;
}  // namespace platform::display

namespace tarvo::puzzle {

// The native splash: a picture over the whole device screen, drawn above the GPU
// layer until the app is ready to show itself.
class PuzzleAppStartup {
public:
    // On the native stage's overlay.
    PuzzleAppStartup(platform::display::NativeStage& stage, bool isHD);
    ~PuzzleAppStartup() { destroy(); }
    PuzzleAppStartup(const PuzzleAppStartup&) = delete;
    PuzzleAppStartup& operator=(const PuzzleAppStartup&) = delete;

    // Removes the picture and frees its pixels.
    void destroy();

private:
    std::shared_ptr<platform::display::DisplayObject> _picture;
    std::shared_ptr<platform::display::Texture> _texture;
};

}  // namespace tarvo::puzzle
