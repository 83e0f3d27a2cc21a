/*
 * Exports the module's entry under an unmangled name; it builds the factory for the game's window
 * and fills `out` only on success.
 */
#include "platform/services/WebViewModule.h"
#include "platform/webkit/EmbeddedWebViewFactory.h"

// The entry the game looks up after loading the web-view module.
extern "C" __attribute__((visibility("default"))) bool pelmor_open_web_views(
    void* window, std::function<void(const std::string&)> openInBrowser, platform::services::WebViewModule& out,
    std::string& error) {
    static_assert(std::is_same_v<decltype(pelmor_open_web_views), platform::services::OpenWebViewModule>);
    auto factory =
        platform::webkit::EmbeddedWebViewFactory::create(static_cast<SDL_Window*>(window), error, std::move(openInBrowser));
    if (!factory) return false;
    // Captured by copy before the move below empties the local pointer; the pump thus shares
    // ownership of the factory.
    out.pump = [factory] { factory->pump(); };
    out.factory = std::move(factory);
    return true;
}
