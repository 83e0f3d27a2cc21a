/*
 * Puts off loading the web-view shared library until create() first needs it, then takes views
 * from its factory or from the fallback. load() fills _module only on full success, so create()
 * and pump() need just test its members.
 */
#include "platform/sdl/WebViewModuleLoader.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>
#include <utility>

namespace platform::sdl {

LazyWebViewFactory::LazyWebViewFactory(std::string modulePath, SDL_Window* window, OpenInBrowser openInBrowser,
                                       std::shared_ptr<services::WebViewFactory> fallback,
                                       std::function<void(const std::string&)> report)
    : _path(std::move(modulePath)),
      _window(window),
      _openInBrowser(std::move(openInBrowser)),
      _fallback(std::move(fallback)),
      _report(std::move(report)) {}

std::unique_ptr<services::IWebView> LazyWebViewFactory::create() {
    load();
    return (_module.factory ? _module.factory : _fallback)->create();
}

void LazyWebViewFactory::pump() {
    if (_module.pump) _module.pump();
}

void LazyWebViewFactory::load() {
    if (_tried) return;
    // Set before the attempt, so a failure is neither retried nor reported again.
    _tried = true;
    std::string why;
    // RTLD_NOW resolves undefined symbols here, so a missing one fails the load instead of a later
    // call.
    void* handle = dlopen(_path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = dlerror();
        why = "cannot load " + _path + ": " + (error ? error : "unknown error");
    } else if (auto* open = reinterpret_cast<services::OpenWebViewModule*>(dlsym(handle, services::kOpenWebViewModule));
               !open) {
        why = _path + " has no " + services::kOpenWebViewModule;
    } else if (services::WebViewModule module; !open(_window, _openInBrowser, module, why) || !module.factory) {
        if (why.empty()) why = "the module made no web views";
    } else {
        _module = std::move(module);
        return;
    }
    if (_report) _report(why);
}

// A program at /opt/game/run and the file m.so give /opt/game/m.so; if the link can't be read, the
// bare name comes back.
std::string LazyWebViewFactory::besideProgram(const std::string& file) {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::path(file) : program.parent_path() / file).string();
}

}  // namespace platform::sdl
