#pragma once

#include <memory>
#include <string>

#include "platform/services/IWebView.h"
#include "platform/services/WebViewFactory.h"

namespace platform::services {

// The web view of a desktop without an embedded one: the page opens in the system browser
// (through the URL opener, so only web addresses go out) and the game shows its own veil
// and close image meanwhile. The page's links are the browser's business then.
class BrowserWebView : public IWebView {
public:
    void setViewPort(const ViewPort&) override {}
    void loadURL(const std::string& url) override;
    void dispose() override {}
};

class BrowserWebViewFactory : public WebViewFactory {
public:
    std::unique_ptr<IWebView> create() override { return std::make_unique<BrowserWebView>(); }
};

}  // namespace platform::services
