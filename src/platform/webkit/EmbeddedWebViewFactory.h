#pragma once

#include <SDL2/SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/WebViewFactory.h"

typedef struct _GdkWindow GdkWindow;

namespace platform::webkit {

class EmbeddedWebView;

// Web views that show their page in WebKitGTK, each in a borderless window of its own kept
// over its rectangle of the game window. X11 only. GTK runs on the game's thread: the
// frame loop calls pump() every frame, which also moves the pages after the game window.
class EmbeddedWebViewFactory : public services::WebViewFactory,
                               public std::enable_shared_from_this<EmbeddedWebViewFactory> {
public:
    using OpenInBrowser = std::function<void(const std::string& url)>;
    // Null, with `error` saying why, when the game window is no X11 window or GTK cannot
    // open its display. `openInBrowser` takes a page whose web process ends.
    static std::shared_ptr<EmbeddedWebViewFactory> create(SDL_Window* gameWindow, std::string& error,
                                                          OpenInBrowser openInBrowser = nullptr);
    ~EmbeddedWebViewFactory() override;

    std::unique_ptr<services::IWebView> create() override;
    void pump();

    // Where the game window's top-left corner is on the screen; nullopt while it is
    // minimized or hidden.
    struct Position {
        int x = 0, y = 0;
    };
    std::optional<Position> gamePosition() const;
    GdkWindow* gameWindow() const { return _foreign; }

private:
    friend class EmbeddedWebView;
    EmbeddedWebViewFactory(SDL_Window* game, GdkWindow* foreign, OpenInBrowser openInBrowser)
        : _game(game), _foreign(foreign), _openInBrowser(std::move(openInBrowser)) {}

    SDL_Window* _game;
    // The game window as GDK sees it, so the pages can stay above it.
    GdkWindow* _foreign;
    OpenInBrowser _openInBrowser;
    std::vector<EmbeddedWebView*> _open;
};

}  // namespace platform::webkit
