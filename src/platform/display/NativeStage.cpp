#include "platform/display/NativeStage.h"

#include <SDL2/SDL_image.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdio>
#include <set>
#include <string>

#include "platform/display/Renderer.h"

namespace platform::display {

namespace {

std::set<std::string> loadedLibraries() {
    std::set<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            if (info->dlpi_name && *info->dlpi_name) static_cast<std::set<std::string>*>(out)->insert(info->dlpi_name);
            return 0;
        },
        &names);
    return names;
}

// The GL driver libraries that SDL loads stay loaded until the process ends: unloaded at
// shutdown, they would leave their allocations unreachable and nameless for the leak checker.
void keepLoaded(const std::set<std::string>& before) {
    for (const std::string& name : loadedLibraries())
        if (!before.contains(name)) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

std::unique_ptr<NativeStage> NativeStage::create(const Options& options, std::string& error) {
    // Set before SDL starts; SDL_VIDEODRIVER in the environment still wins.
    if (options.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    std::unique_ptr<NativeStage> stage(new NativeStage());
    const std::set<std::string> librariesBefore = loadedLibraries();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    stage->_ownsVideo = true;
    if (!options.headless) {
        // Without a display SDL quietly falls back to a driver that shows nothing.
        const char* driver = SDL_GetCurrentVideoDriver();
        std::string name = driver ? driver : "";
        if (name == "offscreen" || name == "dummy" || name == "evdev" || name == "KMSDRM") {
            error = "no display to open a window on (video driver '" + name + "')";
            return nullptr;
        }
    }
    stage->_width = options.fullScreenWidth;
    stage->_height = options.fullScreenHeight;
    Uint32 flags = options.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    stage->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.fullScreenWidth, options.fullScreenHeight, flags);
    if (!stage->_window) {
        error = std::string("no display: cannot create the window: ") + SDL_GetError();
        return nullptr;
    }
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (!options.headless) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    for (const char* driver : {"opengles2", "opengl"}) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
        stage->_sdl = SDL_CreateRenderer(stage->_window, -1, rendererFlags);
        if (stage->_sdl) break;
    }
    if (!stage->_sdl) {
        error = std::string("no GPU renderer (opengles2 or opengl): ") + SDL_GetError();
        return nullptr;
    }
    keepLoaded(librariesBefore);
    stage->_renderer = std::make_unique<Renderer>(stage->_sdl);
    stage->_retainFrames = options.headless;
    return stage;
}

NativeStage::~NativeStage() {
    _overlay->dispose();
    if (_lastFrame) SDL_FreeSurface(_lastFrame);
    _renderer.reset();
    if (_sdl) SDL_DestroyRenderer(_sdl);
    if (_window) SDL_DestroyWindow(_window);
    if (_ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void NativeStage::renderOverlay() { _renderer->renderObject(*_overlay, {}); }

void NativeStage::present() {
    if (_retainFrames) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(_sdl, &w, &h);
        if (_lastFrame && (_lastFrame->w != w || _lastFrame->h != h)) {
            SDL_FreeSurface(_lastFrame);
            _lastFrame = nullptr;
        }
        if (!_lastFrame) _lastFrame = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (_lastFrame)
            SDL_RenderReadPixels(_sdl, nullptr, SDL_PIXELFORMAT_RGBA32, _lastFrame->pixels, _lastFrame->pitch);
    }
    SDL_RenderPresent(_sdl);
}

bool NativeStage::saveScreenshot(const std::string& path) {
    SDL_Surface* frame = _lastFrame;
    SDL_Surface* read = nullptr;
    if (!frame) {
        // Without a retained copy the back buffer is the best there is.
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(_sdl, &w, &h);
        read = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (read) SDL_RenderReadPixels(_sdl, nullptr, SDL_PIXELFORMAT_RGBA32, read->pixels, read->pitch);
        frame = read;
    }
    bool ok = frame && IMG_SavePNG(frame, path.c_str()) == 0;
    if (!ok) std::fprintf(stderr, "[display] cannot save screenshot %s: %s\n", path.c_str(), SDL_GetError());
    if (read) SDL_FreeSurface(read);
    return ok;
}

}  // namespace platform::display
