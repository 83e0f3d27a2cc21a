/*
 * Ties build() to each arrival on the stage and, on the first dispose, cuts that tie and the
 * signals' listeners before Sprite's own teardown.
 */
#include "tarvo/puzzle/view/social/SocialView.h"

#include "platform/display/Event.h"

namespace tarvo::puzzle {

using platform::display::Event;

SocialView::SocialView() {
    _added = addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { build(); });
}

void SocialView::dispose() {
    if (isDisposed()) return;
    _added.disconnect();
    startChallenge.removeAll();
    startInvite.removeAll();
    Sprite::dispose();
}

}  // namespace tarvo::puzzle
