#include "tarvo/puzzle/view/social/SocialCurrentChallengesMediator.h"

#include <functional>
#include <string>

#include "tarvo/puzzle/enum/TextIDConstants.h"
#include "tarvo/puzzle/model/Config.h"
#include "tarvo/puzzle/model/services/webservice/TarvoWebServiceConstants.h"
#include "tarvo/puzzle/signals/AcceptSocialPuzzleSignal.h"
#include "tarvo/puzzle/signals/ContinueSocialPuzzleSignal.h"
#include "tarvo/puzzle/signals/SettingsUpdateSignal.h"
#include "tarvo/puzzle/utils/Trace.h"
#include "tarvo/puzzle/view/social/SocialCurrentChallengesTextClass.h"

namespace tarvo::puzzle {

using C = TarvoWebServiceConstants;
using T = TextIDConstants;
using Texts = SocialCurrentChallengesTextClass;

namespace {

bool hasStatus(const SocialChallengeVO& c, const char* status) { return c.status && *c.status == status; }

}  // namespace

void SocialCurrentChallengesMediator::inject(platform::wiring::Injector& injector) {
    _config = injector.getInstance<Config>();
    _socialModel = injector.getInstance<SocialModel>();
    _settingsUpdateSignal = injector.getInstance<SettingsUpdateSignal>();
    _acceptSignal = injector.getInstance<AcceptSocialPuzzleSignal>();
    _continueSignal = injector.getInstance<ContinueSocialPuzzleSignal>();
}

void SocialCurrentChallengesMediator::onRegister() {
    fillTexts();
    connections += view->continueChallenge.add(
        [this](std::shared_ptr<SocialChallengeVO> c) { respond(c, nullptr); });
    connections += view->acceptChallenge.add([this](std::shared_ptr<SocialChallengeVO> c) {
        respond(c, C::TARVO_WEBSERVICE_STATUS_CHALLENGE_OPPONENT_ACCEPTED);
    });
    connections += view->declineChallenge.add([this](std::shared_ptr<SocialChallengeVO> c) {
        respond(c, C::TARVO_WEBSERVICE_STATUS_CHALLENGE_OPPONENT_REJECTED);
    });
    connections += _socialModel->authenticationDidCompletedForUser.add(
        [this](const std::shared_ptr<UserVO>&) { onAuthenticated(); });
    connections += _socialModel->authenticationDidFailedSignal.add([](const platform::runtime::Json::Value&) {
        trace("SocialCurrentChallengesMediator :: authentication failed");
    });
    _socialModel->authenticate();
}

void SocialCurrentChallengesMediator::onRemove() {
    _listWait.disconnect();
    _gameWait.disconnect();
    _updateWait.disconnect();
    view->dispose();
}

void SocialCurrentChallengesMediator::fillTexts() {
    auto text = [this](const char* id) { return _config->getTextById(id); };
    view->tabText = text(T::SOCIAL_CHALLENGES);
    view->txtNoChallenges = text(T::SOCIAL_NO_CHALLENGES_YET);
    Texts::YOU_ARE_CHALLENGING = text(T::SOCIAL_YOU_ARE_CHALLENGING);
    Texts::YOU_CHALLENGED = text(T::SOCIAL_YOU_CHALLENGED);
    Texts::CHALLENGED_YOU = text(T::SOCIAL_CHALLENGED_YOU);
    Texts::YOU_LOST_FROM = text(T::SOCIAL_YOU_LOST_FROM);
    Texts::YOU_WON_FROM = text(T::SOCIAL_YOU_WON_FROM);
    Texts::SOCIAL_EQUALIZED = text(T::SOCIAL_EQUALIZED);
    Texts::PIECES = text(T::GEN_PIECES);
    Texts::LOCALE = _config->locale();
    Texts::ACCEPT = text(T::GEN_BTN_ACCEPT);
    Texts::DECLINE = text(T::GEN_BTN_DECLINE);
    Texts::CONTINUE = text(T::GEN_BTN_CONTINUE);
}

void SocialCurrentChallengesMediator::onAuthenticated() {
    // Every sign-in lists again; one listener shows each answer in place of the last.
    if (!_listWait.connected())
        _listWait = _socialModel->challengeListUpdatedSignal.add(
            [this](const SocialModel::ChallengeList& list) { onList(list); });
    _socialModel->listChallenges();
}

void SocialCurrentChallengesMediator::onList(const SocialModel::ChallengeList& list) {
    SocialModel::ChallengeList kept;
    for (const auto& challenge : list) {
        if (!challenge) continue;
        if (challenge->isOwn()) {
            if (hasStatus(*challenge, C::TARVO_WEBSERVICE_STATUS_CHALLENGE_GAME_COMPLETED)) {
                // The initiator has now seen the result; the answer is not waited for.
                challenge->status = C::TARVO_WEBSERVICE_STATUS_CHALLENGE_GAME_COMPLETED_SEEN;
                _socialModel->updateChallenge(challenge);
            }
            kept.push_back(challenge);
            continue;
        }
        for (const char* shown : {C::TARVO_WEBSERVICE_STATUS_CHALLENGE_OPPONENT_CHALLENGED,
                                  C::TARVO_WEBSERVICE_STATUS_CHALLENGE_OPPONENT_IS_PLAYING,
                                  C::TARVO_WEBSERVICE_STATUS_CHALLENGE_OPPONENT_ACCEPTED,
                                  C::TARVO_WEBSERVICE_STATUS_CHALLENGE_GAME_COMPLETED,
                                  C::TARVO_WEBSERVICE_STATUS_CHALLENGE_GAME_COMPLETED_SEEN})
            if (hasStatus(*challenge, shown)) {
                kept.push_back(challenge);
                break;
            }
    }
    challengeList = _socialModel->getOrderdList(kept);
    view->updateView(challengeList);
}

void SocialCurrentChallengesMediator::respond(const std::shared_ptr<SocialChallengeVO>& challenge, const char* status) {
    if (!challenge) return;
    if (!challenge->gameData) {
        trace("SocialCurrentChallengesMediator :: the challenge names no game");
        return;
    }
    _socialModel->currentChallenge = challenge;
    if (status) challenge->status = status;
    // A later tap takes over from one still waiting.
    _updateWait.disconnect();
    _gameWait = _socialModel->gameLoadedSignal.addOnce(
        [this](const std::shared_ptr<SocialGameVO>& game) { onGame(game); });
    _socialModel->getGame(challenge->gameData->relatedGameId);
}

void SocialCurrentChallengesMediator::onGame(const std::shared_ptr<SocialGameVO>& game) {
    const auto& challenge = _socialModel->currentChallenge;
    if (!game || game->gameId.value_or(0) == 0 || !challenge) return;
    if (hasStatus(*challenge, C::TARVO_WEBSERVICE_STATUS_CHALLENGE_OPPONENT_ACCEPTED)) {
        _socialModel->currentGame = game;
        sendCurrentChallenge([this, game](const std::shared_ptr<SocialChallengeVO>&) {
            if (auto entry = ownEntry(*game)) {
                _settingsUpdateSignal->dispatch(entry);
                _acceptSignal->dispatch(entry);
            }
        });
    } else if (hasStatus(*challenge, C::TARVO_WEBSERVICE_STATUS_CHALLENGE_OPPONENT_REJECTED)) {
        sendCurrentChallenge([this](const std::shared_ptr<SocialChallengeVO>& answered) { view->rebuildList(answered); });
    } else if (auto entry = ownEntry(*game)) {
        _settingsUpdateSignal->dispatch(entry);
        _continueSignal->dispatch(entry);
    }
}

void SocialCurrentChallengesMediator::sendCurrentChallenge(
    std::function<void(const std::shared_ptr<SocialChallengeVO>&)> then) {
    const auto challenge = _socialModel->currentChallenge;
    // The seen-marks of the list may be answered first: only this challenge's answer counts.
    _updateWait = _socialModel->currentChallengeUpdatedSignal.add(
        [this, id = challenge->challengeId, then = std::move(then)](const std::shared_ptr<SocialChallengeVO>& answered) {
            if (!answered || answered->challengeId != id) return;
            const auto run = then;
            _updateWait.disconnect();
            run(answered);
        });
    _socialModel->updateChallenge(challenge);
}

std::shared_ptr<SelectedPuzzleVO> SocialCurrentChallengesMediator::ownEntry(const SocialGameVO& game) const {
    const auto& user = _socialModel->user;
    const auto data = game.gameData();
    const auto* entry = user ? platform::runtime::Json::object(data, std::to_string(user->tarvoUserId)) : nullptr;
    if (!entry) {
        trace("SocialCurrentChallengesMediator :: the game holds no entry of the player");
        return nullptr;
    }
    return SocialGameVO::selectedPuzzleVOFromGameObject(*entry);
}

}  // namespace tarvo::puzzle
