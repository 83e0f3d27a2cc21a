/*
 * Shows a page by laying a borderless GTK window over a rectangle of the game window. The
 * constructor builds window and page and enters the view in the host's list, which the host walks
 * in pump() to call follow(). loadURL() starts a span in which navigations pass; a commit or a
 * failure ends it, and from then on onDecidePolicy() refuses them. dispose() takes the view out of
 * the list and clears _window, and that null marks the view as disposed.
 */
#include "platform/webkit/EmbeddedWebView.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <cstdio>

#include "platform/webkit/EmbeddedWebViewFactory.h"

namespace platform::webkit {

EmbeddedWebView::EmbeddedWebView(std::shared_ptr<EmbeddedWebViewFactory> host) : _host(std::move(host)) {
    _window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    auto* window = GTK_WINDOW(_window);
    gtk_window_set_decorated(window, FALSE);
    gtk_window_set_resizable(window, FALSE);
    gtk_window_set_skip_taskbar_hint(window, TRUE);
    gtk_window_set_skip_pager_hint(window, TRUE);
    // The game keeps the focus: losing it to the page would deactivate the game as going to
    // the background does. The page's links need no keyboard.
    gtk_window_set_accept_focus(window, FALSE);
    gtk_window_set_type_hint(window, GDK_WINDOW_TYPE_HINT_UTILITY);

    _page = WEBKIT_WEB_VIEW(webkit_web_view_new());
    g_signal_connect(_page, "decide-policy", G_CALLBACK(&EmbeddedWebView::onDecidePolicy), this);
    g_signal_connect(_page, "load-changed", G_CALLBACK(&EmbeddedWebView::onLoadChanged), this);
    g_signal_connect(_page, "load-failed", G_CALLBACK(&EmbeddedWebView::onLoadFailed), this);
    g_signal_connect(_page, "web-process-terminated", G_CALLBACK(&EmbeddedWebView::onWebProcessTerminated), this);
    // Its entries (open in a new window, reload, back) would be navigations of their own.
    g_signal_connect(_page, "context-menu", G_CALLBACK(+[](WebKitWebView*, WebKitContextMenu*, GdkEvent*,
                                                           WebKitHitTestResult*, gpointer) -> gboolean {
                         return TRUE;
                     }),
                     nullptr);
    gtk_container_add(GTK_CONTAINER(_window), GTK_WIDGET(_page));
    // Realizing creates the GDK window that the next call needs, without putting it on the screen
    // yet.
    gtk_widget_realize(_window);
    // A window manager then keeps the page above the game window.
    gdk_window_set_transient_for(gtk_widget_get_window(_window), _host->gameWindow());
    // The host keeps a bare pointer, which dispose() removes; the destructor calls dispose(), so
    // the entry does not outlive the view.
    _host->_open.push_back(this);
}

EmbeddedWebView::~EmbeddedWebView() { dispose(); }

void EmbeddedWebView::setViewPort(const ViewPort& viewPort) {
    if (!_window || viewPort == _viewPort) return;
    _viewPort = viewPort;
    // A window that is not resizable takes its size from what its content requests, so the page
    // gets the size too. GTK wants window sizes above zero, hence the minimum of 1.
    gtk_widget_set_size_request(GTK_WIDGET(_page), std::max(1, viewPort.width), std::max(1, viewPort.height));
    gtk_window_resize(GTK_WINDOW(_window), std::max(1, viewPort.width), std::max(1, viewPort.height));
    _shown = false;
    follow();
}

void EmbeddedWebView::loadURL(const std::string& url) {
    if (!_window) return;
    _url = url;
    // Set before the load starts, because onDecidePolicy() refuses navigations while this is
    // false.
    _ownLoad = true;
    webkit_web_view_load_uri(_page, url.c_str());
}

void EmbeddedWebView::follow() {
    if (!_window) return;
    const auto game = _host->gamePosition();
    const bool wanted = game && _viewPort.width > 0 && _viewPort.height > 0;
    if (!wanted) {
        if (_shown) gtk_widget_hide(_window);
        _shown = false;
        return;
    }
    // A game window at (100, 50) and a rectangle at (20, 30) put the page at (120, 80) on the
    // screen.
    const int x = game->x + _viewPort.x, y = game->y + _viewPort.y;
    // The host calls this at each pump(), so a page already in place costs no GTK call.
    if (_shown && x == _placedX && y == _placedY) return;
    _placedX = x;
    _placedY = y;
    gtk_window_move(GTK_WINDOW(_window), x, y);
    if (!_shown) gtk_widget_show_all(_window);
    _shown = true;
}

unsigned long EmbeddedWebView::nativeWindow() const {
    return _window ? gdk_x11_window_get_xid(gtk_widget_get_window(_window)) : 0;
}

void EmbeddedWebView::dispose() {
    // A second call ends here, as when the destructor follows an explicit dispose().
    if (!_window) return;
    onPageNavigation = nullptr;
    auto& open = _host->_open;
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
    // Must come before the load is stopped: stopping can raise signals, and the handlers would
    // then run on a view half taken down.
    g_signal_handlers_disconnect_by_data(_page, this);
    webkit_web_view_stop_loading(_page);
    // The window owns the page, so this destroys both and neither pointer may be used afterwards.
    gtk_widget_destroy(_window);
    _window = nullptr;
    _page = nullptr;
    // Off the screen now, not at the next frame.
    gdk_display_flush(gdk_display_get_default());
}

int EmbeddedWebView::onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, int type, void* self) {
    auto* view = static_cast<EmbeddedWebView*>(self);
    // FALSE leaves the decision to WebKit's default; TRUE, as below, says it was made here.
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
    // A redirect before the commit passes here. A request for a new window has another type, so it
    // is refused even during the view's own load.
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && view->_ownLoad) {
        webkit_policy_decision_use(decision);
        return TRUE;
    }
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const bool byPlayer = webkit_navigation_action_is_user_gesture(action);
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    const std::string url = uri ? uri : "";
    // Decided before the owner is told, so the refusal stands whatever the callback does to the
    // view.
    webkit_policy_decision_ignore(decision);
    if (!byPlayer) {
        std::fprintf(stderr, "[webkit] a navigation the page started by itself is refused\n");
        return TRUE;
    }
    // The owner may dispose the view while it hears the address.
    if (auto callback = view->onPageNavigation) callback(url);
    return TRUE;
}

void EmbeddedWebView::onLoadChanged(WebKitWebView*, int event, void* self) {
    // Redirects come before the commit, so they still count as part of the load asked for.
    if (event == WEBKIT_LOAD_COMMITTED) static_cast<EmbeddedWebView*>(self)->_ownLoad = false;
}

int EmbeddedWebView::onLoadFailed(WebKitWebView*, int, char*, void* error, void* self) {
    auto* view = static_cast<EmbeddedWebView*>(self);
    // A failed load may never commit, so the span has to end here as well.
    view->_ownLoad = false;
    std::fprintf(stderr, "[webkit] the page did not load: %s\n", static_cast<GError*>(error)->message);
    // An empty view instead of WebKit's error page.
    return TRUE;
}

void EmbeddedWebView::onWebProcessTerminated(WebKitWebView*, int reason, void* self) {
    auto* view = static_cast<EmbeddedWebView*>(self);
    // This reason means the application ended the process itself, so no other browser has to take
    // over.
    if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
    // WebKit cannot show the page after all: the system browser does, and the game's own
    // veil and close image stay until the player closes them.
    std::fprintf(stderr, "[webkit] the page's web process ended; the system browser opens the page\n");
    // Both are copied first, so nothing after dispose() reads the view, even if the callback leads
    // its owner to destroy it.
    const std::string url = view->_url;
    const auto openInBrowser = view->_host->_openInBrowser;
    view->dispose();
    if (!url.empty() && openInBrowser) openInBrowser(url);
}

}  // namespace platform::webkit
