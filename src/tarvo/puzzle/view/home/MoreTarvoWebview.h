#pragma once

#include <memory>
#include <string>

#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/services/IWebView.h"
#include "platform/wiring/ScopedConnection.h"
#include "platform/wiring/Signal.h"

namespace platform::display {
class Event;
}

namespace tarvo::puzzle {

// The publisher's more-apps page: a white veil over the whole stage that takes every
// touch, the page in a native web view on the 768 x 768 square in the middle of the
// 1024 x 768 stage, and the close image in the top-right corner. Links tapped in the page
// are not followed there: a web address opens in the system browser, anything else
// (a script, a file) is dropped.
class MoreTarvoWebview : public platform::display::Sprite {
public:
    static constexpr const char* CLOSE_BUTTON = "closeButtonPressed";

    // `contentScaleFactor`: native pixels per logical pixel. A null web view shows the
    // veil and the close image only.
    MoreTarvoWebview(std::string locale, std::unique_ptr<platform::services::IWebView> webView,
                     float contentScaleFactor);
    ~MoreTarvoWebview() override;

    // The close image was tapped; the owner then calls close() and removes the page.
    platform::wiring::Signal<> closeSignal;
    // Takes the veil, the close image and the web view away. Once.
    void close();
    void dispose() override;

    const std::string& locale() const { return _locale; }
    platform::services::IWebView* webView() const { return _webView.get(); }
    const std::shared_ptr<platform::display::Quad>& overlay() const { return _overlay; }
    const std::shared_ptr<platform::display::Image>& closeButton() const { return _closeButton; }

    // The viewport of the page for that scale factor.
    static platform::services::IWebView::ViewPort viewPortFor(float contentScaleFactor);

private:
    void onCloseTouch(platform::display::Event& event);
    void onPageNavigation(const std::string& url);

    std::string _locale;
    std::unique_ptr<platform::services::IWebView> _webView;
    std::shared_ptr<platform::display::Quad> _overlay;
    std::shared_ptr<platform::display::Image> _closeButton;
    platform::wiring::ScopedConnection _closeTouch;
    bool _closed = false;
};

}  // namespace tarvo::puzzle
