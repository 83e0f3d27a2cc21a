/*
 * Builds the window and its accelerated renderer, and tears them down again. create() starts SDL
 * video, refuses drivers that show no window unless headless, opens the window and tries the
 * renderers in turn; a failure on the way undoes the earlier steps, fills error and returns null.
 * On success the stage owns window, renderer and device, and show() presents what was drawn.
 */
#include "platform/sdl/SdlNativeStage.h"

#include <dlfcn.h>
#include <link.h>

#include <set>
#include <string>

#include "platform/sdl/SdlRenderDevice.h"
#include "platform/sdl/TtfFont.h"

namespace platform::sdl {

namespace {

// The main program is listed with an empty name and left out; returning 0 keeps the iteration
// going.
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
    // RTLD_NOLOAD loads nothing new: it finds the library already present, and RTLD_NODELETE then
    // marks it to stay.
    for (const std::string& name : loadedLibraries())
        if (!before.contains(name)) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

std::unique_ptr<SdlNativeStage> SdlNativeStage::create(const Options& options, std::string& error) {
    // Set before SDL starts; SDL_VIDEODRIVER in the environment still wins.
    if (options.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Taken before SDL starts, since both the video driver and the renderer can bring in
    // libraries.
    const std::set<std::string> librariesBefore = loadedLibraries();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    // Callers build reason before the cleanup runs, so SDL_GetError() still tells of the failure
    // itself.
    auto fail = [&](std::string reason, SDL_Window* window) -> std::unique_ptr<SdlNativeStage> {
        error = std::move(reason);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    };
    if (!options.headless) {
        // Without a display SDL quietly falls back to a driver that shows nothing.
        const char* driver = SDL_GetCurrentVideoDriver();
        std::string name = driver ? driver : "";
        if (name == "offscreen" || name == "dummy" || name == "evdev" || name == "KMSDRM")
            return fail("no display to open a window on (video driver '" + name + "')", nullptr);
    }
    Uint32 flags = options.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.fullScreenWidth, options.fullScreenHeight, flags);
    if (!window) return fail(std::string("no display: cannot create the window: ") + SDL_GetError(), nullptr);
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    // A headless run is not held to a display's refresh rate.
    if (!options.headless) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = nullptr;
    // With index -1 SDL picks the driver, preferring the one named by the hint, so the hint is set
    // before each try.
    for (const char* driver : {"opengles2", "opengl"}) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
        renderer = SDL_CreateRenderer(window, -1, rendererFlags);
        if (renderer) break;
    }
    if (!renderer) return fail(std::string("no GPU renderer (opengles2 or opengl): ") + SDL_GetError(), window);
    keepLoaded(librariesBefore);
    TtfFont::install();
    std::unique_ptr<SdlNativeStage> stage(
        new SdlNativeStage(options, window, renderer, std::make_unique<SdlRenderDevice>(renderer)));
    return stage;
}

// The base is initialised before the members, so *device is read while device still holds it; the
// later move hands over the pointer and leaves the object in place.
SdlNativeStage::SdlNativeStage(const Options& options, SDL_Window* window, SDL_Renderer* renderer,
                               std::unique_ptr<SdlRenderDevice> device)
    : display::NativeStage(options.fullScreenWidth, options.fullScreenHeight, *device),
      _window(window),
      _sdl(renderer),
      _device(std::move(device)) {}

SdlNativeStage::~SdlNativeStage() {
    // The order matters: the display list goes while device and renderer still exist, then the
    // device before the renderer it was made with, and the window after both. The base destructor
    // would run too late for the first step.
    releaseDisplayList();
    _device.reset();
    SDL_DestroyRenderer(_sdl);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlNativeStage::show() { SDL_RenderPresent(_sdl); }

}  // namespace platform::sdl
