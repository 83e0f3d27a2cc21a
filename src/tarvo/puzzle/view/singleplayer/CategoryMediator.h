#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/wiring/Injector.h"
#include "platform/wiring/Lifetime.h"
#include "platform/wiring/Mediator.h"
#include "tarvo/puzzle/model/SocialModel.h"
#include "tarvo/puzzle/model/vo/SelectedPuzzleVO.h"
#include "tarvo/puzzle/view/singleplayer/CategoryView.h"

namespace platform::display {
class Event;
}

namespace tarvo::puzzle {

class AcceptSocialPuzzleSignal;
class Config;
class ContinueSocialPuzzleSignal;
class ConfigChangedSignal;
class DeletePuzzleSignal;
class DialogService;
class FacebookService;
class NavigationSignal;
class PuzzleDeletedSignal;
class PuzzleModel;
class SettingsUpdateSignal;

// The library's go-between: fills the view with Config's texts, catalogue, saved games
// and piece count before it builds, keeps the count the new-game popup picks, hands a
// chosen game to the game screen, deletes saved games and shows the list again, shows the
// challenges badge, and asks for a social login when a social set is opened without one.
// Every wait it starts is a one-shot that ends with the library: later answers are dropped.
class CategoryMediator : public platform::wiring::Mediator {
public:
    std::shared_ptr<CategoryView> view;

    void inject(platform::wiring::Injector& injector);
    void onRegister() override;
    void onRemove() override;

    // The piece count a popup's tapped text stands for, when it is one of the eight of a
    // normal game; a speed puzzle's count (or anything else) leaves the count alone.
    static std::optional<std::string> normalLevelFor(const std::string& text);

    // The one way out to a game: no opponent, no challenge game, the game handed over,
    // the view cleaned, then the game screen.
    void launchGame(const std::shared_ptr<SelectedPuzzleVO>& game);

    // "OK" to the login question: the social session logs in here.
    void startLoginOnDemand();
    // What the social session calls once a social login on demand succeeded: the view
    // opens the social set that was tapped.
    void onLoggedInOnDemand();
    // The badge of the current-challenges tile: shown when above 0.
    void showBadge(int badge);

private:
    void fillView();
    void requestBadge();
    void onTriggered(platform::display::Event& event);
    void onLevel(platform::display::Event& event);
    void onPlayGame(const std::shared_ptr<SelectedPuzzleVO>& game);
    void onPuzzleDeleted(const std::string& id);
    void onSocialNotLoggedIn();
    // A challenge: the friend's backend account, then the game and its challenge.
    void onSocialGame(const std::shared_ptr<SelectedPuzzleVO>& game);
    void waitForFriendLookup();
    void onFriendLookup(const platform::runtime::Json::Value& answer);
    void onChallengeCreated();
    void showNoInternet();

    std::shared_ptr<Config> _config;
    std::shared_ptr<NavigationSignal> _navigationSignal;
    std::shared_ptr<SettingsUpdateSignal> _settingsUpdateSignal;
    std::shared_ptr<ConfigChangedSignal> _configChangedSignal;
    std::shared_ptr<DeletePuzzleSignal> _deletePuzzleSignal;
    std::shared_ptr<PuzzleDeletedSignal> _puzzleDeletedSignal;
    std::shared_ptr<PuzzleModel> _puzzleModel;
    std::shared_ptr<SocialModel> _socialModel;
    std::shared_ptr<DialogService> _dialogService;
    std::shared_ptr<AcceptSocialPuzzleSignal> _acceptSocialPuzzleSignal;
    std::shared_ptr<ContinueSocialPuzzleSignal> _continueSocialPuzzleSignal;
    // Null where the app has no social network.
    std::shared_ptr<FacebookService> _facebookService;
    // The challenge Play handed over last, until its friend is looked up.
    std::shared_ptr<SelectedPuzzleVO> _pendingChallenge;
    // The challenge whose game is being made; Play waits until it is done.
    std::shared_ptr<SelectedPuzzleVO> _creatingChallenge;
    bool _lookupWaiting = false;
    // The challenge list last received.
    SocialModel::ChallengeList _challenges;
    // Guards the alert answers: none reaches a mediator that was removed.
    platform::wiring::Lifetime _lifetime;
};

}  // namespace tarvo::puzzle
