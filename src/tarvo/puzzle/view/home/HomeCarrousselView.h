#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/bitmap/Picture.h"
#include "platform/display/Button.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/Scheduler.h"
#include "platform/wiring/ConnectionSet.h"
#include "tarvo/puzzle/model/vo/crosssell/CrossSellVO.h"

namespace platform::display {
class Event;
}
namespace platform::runtime {
class LoaderQueue;
}

namespace tarvo::puzzle {

// The cross-sell banners under the home screen's social panel, one at a time: each fades
// in, stays DALAY_IN_SEC seconds, fades out and makes way for the next, wrapping round
// after the last. Only banners whose picture loaded take part; one alone never rotates.
// A tapped banner sends the bubbling "onTriggeredCarrousselButtonEvent" with its Tap.
class HomeCarrousselView : public platform::display::Sprite {
public:
    static constexpr const char* TRIGGERED_EVENT = "onTriggeredCarrousselButtonEvent";
    static constexpr const char* BUTTON_PREFIX = "carroussel_";
    static constexpr double DALAY_IN_SEC = 10;
    static constexpr double FADE_SECONDS = 0.5;

    // The data of TRIGGERED_EVENT.
    struct Tap {
        std::string url;
        bool internal_link = false;
    };

    // `slots` banners show at once. Rotation runs on `scheduler`, or on the current frame
    // loop's when none is given.
    explicit HomeCarrousselView(int slots = 1, platform::runtime::Scheduler* scheduler = nullptr);
    ~HomeCarrousselView() override;

    // The reply, set before init().
    std::shared_ptr<CrossSellVO> crossSellVO;

    // Takes the banners' pictures from the queue (by each banner's `image`), then shows the
    // first slots and, with two or more pictures, starts the rotation. Once only.
    void init(const platform::runtime::LoaderQueue& pictures);
    // Stops the rotation and every fade, and removes and releases every banner button with
    // its texture. For good: a killed carrousel shows nothing again.
    void kill();
    void dispose() override;

    // Oldest first.
    const std::vector<std::shared_ptr<platform::display::Button>>& shownButtons() const { return _shown; }
    // Shown and fading out.
    std::size_t buttonCount() const { return _buttons.size(); }
    bool isRotating() const { return _rotation != 0; }
    bool isKilled() const { return _killed; }

private:
    std::shared_ptr<platform::display::Button> makeButton();
    void buildSlot(std::size_t slot);
    void rotate();
    void scheduleRotation();
    void fade(const std::shared_ptr<platform::display::Button>& button, double to, double delay, bool release);
    void releaseButton(const std::shared_ptr<platform::display::Button>& button);
    void onTriggered(platform::display::Event& event);

    int _slots;
    platform::runtime::Scheduler* _scheduler;
    // Indices (in the reply's banners) of the banners whose picture loaded, in reply order,
    // and their pictures: each button gets a texture of its own, released with it.
    std::vector<std::size_t> _loaded;
    std::map<std::size_t, platform::bitmap::Picture> _pictures;
    std::size_t _next = 0;  // into _loaded
    std::vector<std::shared_ptr<platform::display::Button>> _shown;
    std::vector<std::shared_ptr<platform::display::Button>> _buttons;
    platform::runtime::CallId _rotation = 0;
    bool _inited = false, _killed = false;
    platform::wiring::ConnectionSet _connections;
};

}  // namespace tarvo::puzzle
