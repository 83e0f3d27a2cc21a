#pragma once

#include <memory>

#include "platform/display/Sprite.h"
#include "platform/wiring/ScopedConnection.h"
#include "platform/wiring/Signal.h"
#include "tarvo/puzzle/model/vo/FacebookFriendVO.h"

namespace tarvo::puzzle {

// The base of the social screens that the library hosts in its scroll content. A screen
// builds itself each time it joins the stage and reports the friend the player picked.
class SocialView : public platform::display::Sprite {
public:
    SocialView();

    // A friend was chosen to challenge.
    platform::wiring::Signal<std::shared_ptr<FacebookFriendVO>> startChallenge;
    // A friend was chosen to invite.
    platform::wiring::Signal<std::shared_ptr<FacebookFriendVO>> startInvite;

    // Drops the signals' listeners, then the view and its children.
    void dispose() override;

protected:
    // Runs on every arrival on the stage; the base shows nothing.
    virtual void build() {}

private:
    platform::wiring::ScopedConnection _added;
};

}  // namespace tarvo::puzzle
