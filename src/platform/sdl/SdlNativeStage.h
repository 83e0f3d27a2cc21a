#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "platform/display/NativeStage.h"

namespace platform::sdl {

class SdlRenderDevice;

// The device screen on SDL: a window with a GPU renderer (OpenGL ES 2 or OpenGL).
class SdlNativeStage : public display::NativeStage {
public:
    struct Options {
        int fullScreenWidth = 1024;
        int fullScreenHeight = 768;
        // Hidden window on the offscreen video driver, no vsync.
        bool headless = false;
        std::string title = "Pelmor Puzzles";
    };

    // Null, with `error` saying why, when no window or renderer can be made. Text is drawn
    // with SDL_ttf from then on.
    static std::unique_ptr<SdlNativeStage> create(const Options& options, std::string& error);
    ~SdlNativeStage() override;

    SDL_Window* window() const { return _window; }
    SDL_Renderer* renderer() const { return _sdl; }

protected:
    void show() override;

private:
    SdlNativeStage(const Options& options, SDL_Window* window, SDL_Renderer* renderer,
                   std::unique_ptr<SdlRenderDevice> device);

    SDL_Window* _window;
    SDL_Renderer* _sdl;
    std::unique_ptr<SdlRenderDevice> _device;
};

}  // namespace platform::sdl
