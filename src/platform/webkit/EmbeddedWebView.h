#pragma once

#include <memory>
#include <string>

#include "platform/services/IWebView.h"

typedef struct _GtkWidget GtkWidget;
typedef struct _WebKitWebView WebKitWebView;
typedef struct _WebKitPolicyDecision WebKitPolicyDecision;

namespace platform::webkit {

class EmbeddedWebViewFactory;

// One page in WebKitGTK, in a borderless window over its rectangle of the game window.
// Only the load asked for with loadURL is followed; every later navigation of the page is
// refused there, and one the player started (a tapped link, a sent form, a new window) is
// reported to onPageNavigation. Navigations a script starts on its own are refused
// silently, so a page cannot send the player anywhere by itself.
class EmbeddedWebView : public services::IWebView {
public:
    explicit EmbeddedWebView(std::shared_ptr<EmbeddedWebViewFactory> host);
    ~EmbeddedWebView() override;

    void setViewPort(const ViewPort& viewPort) override;
    void loadURL(const std::string& url) override;
    void dispose() override;

    // The X window that shows the page; 0 once disposed.
    unsigned long nativeWindow() const;
    // Puts the page over its rectangle of the game window, or hides it while the game
    // window is hidden.
    void follow();

private:
    static int onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, int type, void* self);
    static void onLoadChanged(WebKitWebView*, int event, void* self);
    static int onLoadFailed(WebKitWebView*, int event, char* uri, void* error, void* self);
    static void onWebProcessTerminated(WebKitWebView*, int reason, void* self);

    std::shared_ptr<EmbeddedWebViewFactory> _host;
    GtkWidget* _window = nullptr;
    WebKitWebView* _page = nullptr;
    ViewPort _viewPort;
    std::string _url;
    // The load asked for has not been committed yet: its navigations and redirects go on.
    bool _ownLoad = false;
    bool _shown = false;
    int _placedX = 0, _placedY = 0;
};

}  // namespace platform::webkit
