/*
 * Connects the challenge screen to the models: the texts come from Config, the friends from
 * SocialModel. The chain runs from authenticate() through the completed signal to getFriends(),
 * and from the friends signal to the view.
 */
#include "tarvo/puzzle/view/social/SocialChallengeMediator.h"

#include "tarvo/puzzle/enum/TextIDConstants.h"
#include "tarvo/puzzle/model/Config.h"
#include "tarvo/puzzle/model/SocialModel.h"

namespace tarvo::puzzle {

void SocialChallengeMediator::inject(platform::wiring::Injector& injector) {
    _config = injector.getInstance<Config>();
    _socialModel = injector.getInstance<SocialModel>();
}

void SocialChallengeMediator::onRegister() {
    view->textTabChallengeAfriend = _config->getTextById(TextIDConstants::SOCIAL_CHALLENGE_FRIEND);
    view->textTabInviteAfriend = _config->getTextById(TextIDConstants::SOCIAL_INVITE_FRIEND);
    // Both listeners are in place before authenticate() runs, so an answer given during that call
    // is heard too.
    connections += _socialModel->friendsLoadedResultSignal.add([this] { onFriendsLoaded(); });
    connections += _socialModel->authenticationDidCompletedForUser.add(
        [this](const std::shared_ptr<UserVO>&) { _socialModel->getFriends(); });
    // A failed sign-in changes nothing (authenticationDidFailedSignal): the spinner keeps turning.
    _socialModel->authenticate();
}

void SocialChallengeMediator::onFriendsLoaded() {
    // The friends must be stored first, because updateView() reads them from the view.
    view->friendsWhoHasInstalledTheApplication = _socialModel->friendsWhoHasInstalledTheApplication;
    view->updateView();
}

void SocialChallengeMediator::onRemove() { view->dispose(); }

}  // namespace tarvo::puzzle
