#pragma once

#include <memory>

#include "platform/wiring/Injector.h"
#include "platform/wiring/Mediator.h"
#include "tarvo/puzzle/view/social/SocialChallengeView.h"

namespace tarvo::puzzle {

class Config;
class SocialModel;

// Signs the player in to the backend when the challenge-a-friend screen arrives, then
// fetches the friends and hands them to the screen. A failed sign-in leaves the spinner.
// Leaving the stage ends the screen.
class SocialChallengeMediator : public platform::wiring::Mediator {
public:
    std::shared_ptr<SocialChallengeView> view;

    void inject(platform::wiring::Injector& injector);
    void onRegister() override;
    void onRemove() override;

private:
    void onFriendsLoaded();

    std::shared_ptr<Config> _config;
    std::shared_ptr<SocialModel> _socialModel;
};

}  // namespace tarvo::puzzle
