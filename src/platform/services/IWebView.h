#pragma once

#include <functional>
#include <string>

namespace platform::services {

// A native web page shown over the game at a rectangle of the screen. The page's own
// navigations (a tapped link) are not followed: the view stays on its page and reports
// the address to onPageNavigation, so its owner decides what to do with it.
class IWebView {
public:
    // In native pixels of the game's screen, from its top-left corner.
    struct ViewPort {
        int x = 0, y = 0, width = 0, height = 0;
        bool operator==(const ViewPort&) const = default;
    };

    virtual ~IWebView() = default;

    virtual void setViewPort(const ViewPort& viewPort) = 0;
    virtual void loadURL(const std::string& url) = 0;
    // Takes the page off the screen; nothing is reported afterwards. Destroying does it too.
    virtual void dispose() = 0;

    // The address of a navigation the page started and the view cancelled.
    std::function<void(const std::string& url)> onPageNavigation;
};

}  // namespace platform::services
