#pragma once

#include <memory>

#include "platform/wiring/Injector.h"
#include "platform/wiring/Mediator.h"
#include "platform/wiring/ScopedConnection.h"
#include "tarvo/puzzle/model/SocialModel.h"
#include "tarvo/puzzle/view/social/SocialCurrentChallengesView.h"

namespace tarvo::puzzle {

class AcceptSocialPuzzleSignal;
class Config;
class ContinueSocialPuzzleSignal;
class SettingsUpdateSignal;

// Fills the current-challenges screen: signs the player in to the backend again, lists
// the challenges the player may see, marks the player's own finished ones as seen, and
// answers the rows' buttons: accept and decline send the new status, and a game to play
// goes to the library with the player's own entry.
class SocialCurrentChallengesMediator : public platform::wiring::Mediator {
public:
    std::shared_ptr<SocialCurrentChallengesView> view;
    // The challenges last shown, filtered and in display order.
    SocialModel::ChallengeList challengeList;

    void inject(platform::wiring::Injector& injector);
    void onRegister() override;
    void onRemove() override;

private:
    void fillTexts();
    void onAuthenticated();
    void onList(const SocialModel::ChallengeList& list);
    // Makes the challenge current, with a new status when given, and loads its game.
    void respond(const std::shared_ptr<SocialChallengeVO>& challenge, const char* status);
    void onGame(const std::shared_ptr<SocialGameVO>& game);
    // Sends the current challenge and runs `then` on the answer that carries it.
    void sendCurrentChallenge(std::function<void(const std::shared_ptr<SocialChallengeVO>&)> then);
    // The player's own entry of the game; null when the game holds none.
    std::shared_ptr<SelectedPuzzleVO> ownEntry(const SocialGameVO& game) const;

    std::shared_ptr<Config> _config;
    std::shared_ptr<SocialModel> _socialModel;
    std::shared_ptr<SettingsUpdateSignal> _settingsUpdateSignal;
    std::shared_ptr<AcceptSocialPuzzleSignal> _acceptSignal;
    std::shared_ptr<ContinueSocialPuzzleSignal> _continueSignal;
    platform::wiring::ScopedConnection _listWait, _gameWait, _updateWait;
};

}  // namespace tarvo::puzzle
