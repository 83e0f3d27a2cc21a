/*
 * Keeps every load in order and lets a test act as the page. A disposed view ignores further loads
 * and taps but keeps its record. The factory pairs each view with a life token, since views belong
 * to their owners and may be gone before it.
 */
#include "platform/services/RecordingWebView.h"

#include <cstdio>

#include "platform/wiring/Lifetime.h"

namespace platform::services {

namespace {
// Keeps the factory's eye on one view: the token dies with the view.
class TrackedWebView : public RecordingWebView {
public:
    wiring::Lifetime lifetime;
};
}  // namespace

void RecordingWebView::loadURL(const std::string& url) {
    if (_disposed) return;
    _loaded.push_back(url);
    std::fprintf(stderr, "[services] web view loads %s\n", url.c_str());
}

void RecordingWebView::dispose() {
    if (_disposed) return;
    _disposed = true;
    onPageNavigation = nullptr;
    std::fprintf(stderr, "[services] web view closed\n");
}

void RecordingWebView::navigateFromPage(const std::string& url) {
    if (_disposed || !onPageNavigation) return;
    // Called through a copy, because an owner that disposes the view on hearing the address clears
    // onPageNavigation during the call.
    auto callback = onPageNavigation;
    callback(url);
}

std::unique_ptr<IWebView> RecordingWebViewFactory::create() {
    auto view = std::make_unique<TrackedWebView>();
    _made.push_back({view->lifetime.token(), view.get()});
    return view;
}

std::vector<RecordingWebView*> RecordingWebViewFactory::views() const {
    std::vector<RecordingWebView*> out;
    for (const auto& made : _made) out.push_back(made.alive ? made.view : nullptr);
    return out;
}

}  // namespace platform::services
