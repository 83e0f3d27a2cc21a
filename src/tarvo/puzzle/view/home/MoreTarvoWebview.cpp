/*
 * Lays out the veil, the native web view and the close image in the constructor, then only reacts:
 * a tap on the image goes out on closeSignal, a link goes to the system browser. Teardown runs
 * through close(), which the owner, dispose() and the destructor can each reach in any order. The
 * web view may be null throughout, so each use of it is guarded.
 */
#include "tarvo/puzzle/view/home/MoreTarvoWebview.h"

#include <cmath>

#include "platform/display/Event.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/UrlOpener.h"
#include "platform/runtime/WebAddress.h"
#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/SoundManager.h"
#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/enum/AssetNameConstants.h"
#include "tarvo/puzzle/model/services/CrosssellService.h"
#include "tarvo/puzzle/utils/Trace.h"

namespace tarvo::puzzle {

using platform::display::Event;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {
constexpr float kVeilAlpha = 0.8f;
// The page's square, in logical pixels: the middle of a 1024 x 768 stage.
constexpr float kPageX = 128, kPageSize = 768;
}  // namespace

// Scales the logical square to whole native pixels, rounding to the nearest. A factor of 2 gives x
// 256, y 0 and a side of 1536; 1.5 gives 192, 0 and 1152.
platform::services::IWebView::ViewPort MoreTarvoWebview::viewPortFor(float f) {
    auto px = [f](float v) { return static_cast<int>(std::lround(v * f)); };
    return {px(kPageX), 0, px(kPageSize), px(kPageSize)};
}

MoreTarvoWebview::MoreTarvoWebview(std::string locale, std::unique_ptr<platform::services::IWebView> webView,
                                   float contentScaleFactor)
    : _locale(std::move(locale)), _webView(std::move(webView)) {
    // Touchable, so nothing below it hears a touch while the page is open.
    _overlay = std::make_shared<platform::display::Quad>(static_cast<float>(AppConstants::APP_WIDTH),
                                                         static_cast<float>(AppConstants::APP_HEIGHT), 0xFFFFFF);
    _overlay->setAlpha(kVeilAlpha);
    addChild(_overlay);

    if (_webView) {
        _webView->setViewPort(viewPortFor(contentScaleFactor));
        // Set before loadURL(), so no navigation can come before its handler. It captures a bare
        // this, which is why close() clears it.
        _webView->onPageNavigation = [this](const std::string& url) { onPageNavigation(url); };
        _webView->loadURL(CrosssellService::moreAppsUrl(_locale));
    }

    if (auto texture = Assets::getTexture(AssetNameConstants::ATLAS_CLOSE_BUTTON)) {
        _closeButton = std::make_shared<platform::display::Image>(texture);
        // Keeps 13 pixels to the right edge and the top: on a 1024 wide stage an image 60 wide
        // starts at 951.
        _closeButton->setPosition(static_cast<float>(AppConstants::APP_WIDTH) - _closeButton->width() - 13, 13);
        _closeButton->setName(CLOSE_BUTTON);
        _closeTouch = _closeButton->addEventListener(TouchEvent::TOUCH, [this](Event& e) { onCloseTouch(e); });
        addChild(_closeButton);
    }
}

MoreTarvoWebview::~MoreTarvoWebview() { close(); }

void MoreTarvoWebview::onCloseTouch(Event& event) {
    if (!static_cast<TouchEvent&>(event).getTouch(_closeButton.get(), TouchPhase::ENDED)) return;
    // The owner may close and drop the page inside the dispatch.
    auto alive = weak_from_this().lock();
    closeSignal.dispatch();
    SoundManager::playClickSound();
}

void MoreTarvoWebview::onPageNavigation(const std::string& url) {
    // The page comes from the network: only a plain web address leaves it, and only
    // through the system browser.
    if (!platform::runtime::isWebAddress(url)) {
        trace("MoreTarvoWebview :: a link that is no web address is not opened");
        return;
    }
    platform::runtime::UrlOpener::open(url);
}

void MoreTarvoWebview::close() {
    // The flag lets the destructor run close() again after dispose() or the owner has done so.
    if (_closed) return;
    _closed = true;
    _closeTouch.disconnect();
    if (_webView) {
        // The handler goes first, so a navigation reported while the web view is being disposed of
        // cannot call back into this page.
        _webView->onPageNavigation = nullptr;
        _webView->dispose();
        _webView.reset();
    }
    // The image and the veil leave the stage but their pointers stay set, unlike the web view's,
    // which is null from here on.
    if (_closeButton) _closeButton->removeFromParent(true);
    if (_overlay) _overlay->removeFromParent(true);
}

void MoreTarvoWebview::dispose() {
    close();
    closeSignal.removeAll();
    Sprite::dispose();
}

}  // namespace tarvo::puzzle
