#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/services/WebViewFactory.h"

namespace platform::services {

// The embedded web view lives in a module of its own that the game loads when it first
// shows a page: the web engine's libraries take tens of MB the moment they are mapped,
// and most sessions never open a page.
struct WebViewModule {
    std::shared_ptr<WebViewFactory> factory;
    std::function<void()> pump;  // once a frame, on the game's thread
};

// The module's one entry, `kOpenWebViewModule`: `window` is the game's SDL_Window,
// `openInBrowser` takes a page the embedded view cannot show after all. False, with
// `error` saying why, when no page can be embedded over that window.
using OpenWebViewModule = bool(void* window, std::function<void(const std::string& url)> openInBrowser,
                               WebViewModule& out, std::string& error);
inline constexpr const char* kOpenWebViewModule = "pelmor_open_web_views";

}  // namespace platform::services
