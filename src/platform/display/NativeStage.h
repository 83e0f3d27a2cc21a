#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace platform::display {

class Renderer;

// The device screen: the window, its GPU renderer and the native display list, which is
// drawn in device pixels above the GPU engine's output.
class NativeStage {
public:
    struct Options {
        int fullScreenWidth = 1024;
        int fullScreenHeight = 768;
        // Hidden window on the offscreen video driver, no vsync.
        bool headless = false;
        std::string title = "Pelmor Puzzles";
    };

    // Null, with `error` saying why, when no window or renderer can be made.
    static std::unique_ptr<NativeStage> create(const Options& options, std::string& error);
    ~NativeStage();
    NativeStage(const NativeStage&) = delete;
    NativeStage& operator=(const NativeStage&) = delete;

    int fullScreenWidth() const { return _width; }
    int fullScreenHeight() const { return _height; }
    SDL_Window* window() const { return _window; }
    SDL_Renderer* renderer() const { return _sdl; }
    Renderer& displayRenderer() { return *_renderer; }

    // The native display list, in device pixels.
    Sprite& overlay() { return *_overlay; }
    void renderOverlay();

    // Shows the frame drawn so far. With retained frames (the default when headless)
    // a copy is read back first, which is what screenshots save.
    void present();
    void setRetainFrames(bool v) { _retainFrames = v; }
    bool retainsFrames() const { return _retainFrames; }
    // The last presented frame as a PNG; false with a trace when it can't be written.
    bool saveScreenshot(const std::string& path);
    // The copy of the last presented frame (RGBA32), or null when frames aren't retained.
    const SDL_Surface* lastFrame() const { return _lastFrame; }

private:
    NativeStage() = default;

    int _width = 0, _height = 0;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _sdl = nullptr;
    std::unique_ptr<Renderer> _renderer;
    std::shared_ptr<Sprite> _overlay = std::make_shared<Sprite>();
    bool _retainFrames = false;
    SDL_Surface* _lastFrame = nullptr;
    bool _ownsVideo = false;
};

}  // namespace platform::display
