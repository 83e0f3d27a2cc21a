#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/services/IWebView.h"
#include "platform/services/WebViewFactory.h"
#include "platform/wiring/LifeToken.h"

namespace platform::services {

// The web view of tests and headless runs: shows nothing, keeps what it was asked to do
// and writes each load to stderr, so a play script's output can be checked.
class RecordingWebView : public IWebView {
public:
    void setViewPort(const ViewPort& viewPort) override { _viewPort = viewPort; }
    void loadURL(const std::string& url) override;
    void dispose() override;

    // As if the page's link to `url` was tapped: the owner hears it, unless disposed.
    void navigateFromPage(const std::string& url);

    const ViewPort& viewPort() const { return _viewPort; }
    const std::vector<std::string>& loaded() const { return _loaded; }
    bool isDisposed() const { return _disposed; }

private:
    ViewPort _viewPort;
    std::vector<std::string> _loaded;
    bool _disposed = false;
};

// Hands out RecordingWebViews and keeps an eye on each (tests reach them through views()).
class RecordingWebViewFactory : public WebViewFactory {
public:
    std::unique_ptr<IWebView> create() override;
    // Every view made, oldest first; null once its owner destroyed it.
    std::vector<RecordingWebView*> views() const;

private:
    struct Made {
        wiring::LifeToken alive;
        RecordingWebView* view;
    };
    std::vector<Made> _made;
};

}  // namespace platform::services
