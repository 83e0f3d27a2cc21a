#include "tarvo/puzzle/view/home/MultiplayerFacebookWidgetMediator.h"

#include "tarvo/puzzle/enum/TextIDConstants.h"
#include "tarvo/puzzle/model/Config.h"
#include "tarvo/puzzle/model/DeploySettings.h"
#include "tarvo/puzzle/model/services/social/FacebookService.h"
#include "tarvo/puzzle/signals/ConfigChangedSignal.h"

namespace tarvo::puzzle {

namespace {

// Every catalogue item that is the Facebook-bonus puzzle, in catalogue order.
template <class Visit>
void forEachBonusItem(const PuzzleConfigVO* catalogue, Visit visit) {
    if (!catalogue) return;
    for (const auto& item : catalogue->puzzles())
        if (item && item->storeKitProductID == DeploySettings::current().facebookBonusPuzzleId) visit(*item);
}

}  // namespace

void MultiplayerFacebookWidgetMediator::inject(platform::wiring::Injector& injector) {
    _config = injector.getInstance<Config>();
    _configChangedSignal = injector.getInstance<ConfigChangedSignal>();
    _facebookService = injector.getInstance<FacebookService>();
}

void MultiplayerFacebookWidgetMediator::onRegister() {
    connections += _configChangedSignal->add([this] { refreshTexts(); });
    refreshTexts();
    connections += _facebookService->loggedInToFacebook.addOnce([this] { unlockBonusPuzzle(); });

    // The last bonus item decides; without one nothing is locked.
    bool locked = false;
    forEachBonusItem(_config->puzzleConfigVO().get(), [&](const PuzzleItemVO& item) { locked = item.isLocked; });
    view->showFacebookPuzzleLock = locked;
    // Logged in while home was not shown (from the library): that login unlocks it too.
    if (locked && _facebookService->checkLoggedInFacebook()) unlockBonusPuzzle();
}

void MultiplayerFacebookWidgetMediator::refreshTexts() {
    view->titleFacebook = _config->getTextById(TextIDConstants::HOME_TITLE);
    view->bodyFacebook = _config->getTextById(TextIDConstants::HOME_TXT);
    view->btnTextFacebook = _config->getTextById(TextIDConstants::HOME_FB_TXT);
    view->socialHeaderText = _config->getTextById(TextIDConstants::HOME_SOCIAL_HEADER_TEXT);
    view->socialChallengeText = _config->getTextById(TextIDConstants::HOME_SOCIAL_CHALLENGE_TEXT);
    view->socialChallengeBtnText = _config->getTextById(TextIDConstants::HOME_SOCIAL_CHALLENGE_BTN);
    view->socialTeaserText = _config->getTextById(TextIDConstants::HOME_SOCIAL_TEASER_TEXT);
    view->socialTeaserBtnText = _config->getTextById(TextIDConstants::HOME_SOCIAL_TEASER_BTN);
    view->locale = _config->locale();
    view->updateText();
}

void MultiplayerFacebookWidgetMediator::unlockBonusPuzzle() {
    const auto catalogue = _config->puzzleConfigVO();
    if (catalogue) {
        forEachBonusItem(catalogue.get(), [](PuzzleItemVO& item) { item.isLocked = false; });
        // Tells the app and rewrites the catalogue cache, so it stays unlocked next time.
        _config->setPuzzleConfigVO(catalogue);
    }
    view->showFacebookPuzzleLock = false;
    view->hideLock();
}

}  // namespace tarvo::puzzle
