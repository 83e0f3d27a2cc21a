#pragma once

#include <SDL2/SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/services/WebViewFactory.h"
#include "platform/services/WebViewModule.h"

namespace platform::sdl {

// Web views from the web-view module, loaded when the first page is made rather than at
// start, so that a session that opens no page never maps the web engine. Until then, and
// for good when the module cannot load or cannot embed a page over the window, the views
// come from `fallback`; `report` hears why, once. The module stays loaded to the end: its
// views and GTK cannot be unloaded.
class LazyWebViewFactory : public services::WebViewFactory {
public:
    using OpenInBrowser = std::function<void(const std::string& url)>;
    LazyWebViewFactory(std::string modulePath, SDL_Window* window, OpenInBrowser openInBrowser,
                       std::shared_ptr<services::WebViewFactory> fallback,
                       std::function<void(const std::string&)> report);

    std::unique_ptr<services::IWebView> create() override;
    // Once a frame: the module's own pump once it is loaded.
    void pump();
    bool loaded() const { return _module.factory != nullptr; }

    // The file of that name in the running program's folder.
    static std::string besideProgram(const std::string& file);

private:
    void load();

    std::string _path;
    SDL_Window* _window;
    OpenInBrowser _openInBrowser;
    std::shared_ptr<services::WebViewFactory> _fallback;
    std::function<void(const std::string&)> _report;
    bool _tried = false;
    services::WebViewModule _module;
};

}  // namespace platform::sdl
