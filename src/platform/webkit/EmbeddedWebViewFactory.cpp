#include "platform/webkit/EmbeddedWebViewFactory.h"

#include <SDL2/SDL_syswm.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <algorithm>

#include "platform/webkit/EmbeddedWebView.h"

namespace platform::webkit {

namespace {
// A frame hands GTK at most this much work, so a busy page cannot stall the game.
constexpr int kMaxIterationsPerFrame = 64;
}  // namespace

std::shared_ptr<EmbeddedWebViewFactory> EmbeddedWebViewFactory::create(SDL_Window* gameWindow, std::string& error,
                                                                       OpenInBrowser openInBrowser) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!gameWindow || !SDL_GetWindowWMInfo(gameWindow, &info)) {
        error = std::string("no window system information: ") + SDL_GetError();
        return nullptr;
    }
    if (info.subsystem != SDL_SYSWM_X11) {
        error = "the game window is not an X11 window";
        return nullptr;
    }
    // The pages must share the game's X display, whatever else GTK could reach.
    gdk_set_allowed_backends("x11");
    if (!gtk_init_check(nullptr, nullptr)) {
        error = "GTK cannot open the display";
        return nullptr;
    }
    GdkDisplay* display = gdk_display_get_default();
    GdkWindow* foreign = display ? gdk_x11_window_foreign_new_for_display(display, info.info.x11.window) : nullptr;
    if (!foreign) {
        error = "GTK cannot see the game window";
        return nullptr;
    }
    return std::shared_ptr<EmbeddedWebViewFactory>(
        new EmbeddedWebViewFactory(gameWindow, foreign, std::move(openInBrowser)));
}

EmbeddedWebViewFactory::~EmbeddedWebViewFactory() { g_object_unref(_foreign); }

std::unique_ptr<services::IWebView> EmbeddedWebViewFactory::create() {
    return std::make_unique<EmbeddedWebView>(shared_from_this());
}

std::optional<EmbeddedWebViewFactory::Position> EmbeddedWebViewFactory::gamePosition() const {
    if (SDL_GetWindowFlags(_game) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) return std::nullopt;
    Position at;
    SDL_GetWindowPosition(_game, &at.x, &at.y);
    return at;
}

void EmbeddedWebViewFactory::pump() {
    // A view closed while GTK runs leaves the list; walk a copy.
    const auto open = _open;
    for (EmbeddedWebView* view : open)
        if (std::find(_open.begin(), _open.end(), view) != _open.end()) view->follow();
    for (int i = 0; i < kMaxIterationsPerFrame && g_main_context_iteration(nullptr, FALSE); ++i) {
    }
}

}  // namespace platform::webkit
