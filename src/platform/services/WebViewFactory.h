#pragma once

#include <memory>

#include "platform/services/IWebView.h"

namespace platform::services {

// Makes the platform's web views; the app is handed one at start.
class WebViewFactory {
public:
    virtual ~WebViewFactory() = default;
    virtual std::unique_ptr<IWebView> create() = 0;
};

}  // namespace platform::services
