/*
 * Hands each page address straight to the URL opener, keeping no state.
 */
#include "platform/services/BrowserWebView.h"

#include "platform/runtime/UrlOpener.h"

namespace platform::services {

void BrowserWebView::loadURL(const std::string& url) { runtime::UrlOpener::open(url); }

}  // namespace platform::services
