/*
 * Lays a dim, touch-sensitive layer under whatever popups are added, and reports a touch ending on
 * that layer through closeSignal. The layer is made once, on the first arrival on the stage, and
 * _built tells clean() whether it is there to be spared.
 */
#include "tarvo/puzzle/view/components/PopupOverlayView.h"

#include "platform/display/TouchEvent.h"
#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/view/components/RepeatingImage.h"

namespace tarvo::puzzle {

using platform::display::Event;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

PopupOverlayView::PopupOverlayView() {
    addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { build(); }).release();
}

void PopupOverlayView::build() {
    if (_built) return;
    _built = true;
    auto background = std::make_shared<platform::display::Sprite>();
    // One black pixel with alpha 0xAA, 170 of 255 or about two thirds opaque, stretched over the
    // stage.
    background->addChild(std::make_shared<RepeatingImage>(
        RepeatingImage::onePixel(0xAA000000),
        platform::display::Rect{0, 0, float(AppConstants::APP_WIDTH), float(AppConstants::APP_HEIGHT)}));
    auto* layer = background.get();
    // The listener belongs to the layer, which this overlay owns: the raw pointers stay valid.
    background->addEventListener(TouchEvent::TOUCH, [this, layer](Event& e) {
        if (static_cast<TouchEvent&>(e).getTouch(layer, TouchPhase::ENDED)) {
            auto alive = weak_from_this().lock();
            closeSignal.dispatch();
        }
    }).release();
    // Index 0 puts the layer beneath popups that were added before the overlay reached the stage.
    addChildAt(background, 0);
}

void PopupOverlayView::clean() {
    // Without the layer the popups start at index 0, with it at 1.
    const int first = _built ? 1 : 0;
    if (numChildren() > first) removeChildren(first, -1, true);
}

}  // namespace tarvo::puzzle
