#pragma once

#include <memory>

#include "platform/display/Sprite.h"
#include "platform/wiring/Signal.h"

namespace tarvo::puzzle {

// The dim layer over the whole stage that hosts popups: its first child is the layer,
// the popups lie above it. A touch that ends on the layer itself (outside every popup)
// sends closeSignal; the owner closes the popup.
class PopupOverlayView : public platform::display::Sprite {
public:
    PopupOverlayView();

    // Removes and disposes every hosted popup, keeping the layer.
    void clean();

    platform::wiring::Signal<> closeSignal;

private:
    void build();

    bool _built = false;
};

}  // namespace tarvo::puzzle
