/*
 * Connects the library screen to the models: onRegister() fills the view's fields, then listens to
 * the view's signals and to the app's. A normal game leaves through launchGame(). A challenge
 * takes a longer way: onSocialGame() keeps the record in _pendingChallenge and asks for the
 * friend's account, onFriendLookup() moves it to _creatingChallenge and has the game made, and
 * onChallengeCreated() opens it. Those two fields and _lookupWaiting are the state of that chain,
 * and each step clears or sets them before it starts the next. On every way out the view is
 * cleaned before the navigation signal is sent, except when a current challenge opens, where just
 * the social screen is removed.
 */
#include "tarvo/puzzle/view/singleplayer/CategoryMediator.h"

#include <any>
#include <algorithm>

#include "platform/display/DisplayObject.h"
#include "platform/display/Event.h"
#include "tarvo/puzzle/analytics/GoogleAnalyticsService.h"
#include "tarvo/puzzle/enum/LevelConstants.h"
#include "tarvo/puzzle/enum/NavigationConstants.h"
#include "tarvo/puzzle/enum/SettingEventNames.h"
#include "tarvo/puzzle/enum/TextIDConstants.h"
#include "tarvo/puzzle/model/Config.h"
#include "tarvo/puzzle/model/PuzzleModel.h"
#include "tarvo/puzzle/model/SocialModel.h"
#include "tarvo/puzzle/model/services/DialogService.h"
#include "tarvo/puzzle/model/services/social/FacebookService.h"
#include "tarvo/puzzle/signals/AcceptSocialPuzzleSignal.h"
#include "tarvo/puzzle/signals/ConfigChangedSignal.h"
#include "tarvo/puzzle/signals/ContinueSocialPuzzleSignal.h"
#include "tarvo/puzzle/signals/DeletePuzzleSignal.h"
#include "tarvo/puzzle/signals/NavigationSignal.h"
#include "tarvo/puzzle/signals/PuzzleDeletedSignal.h"
#include "tarvo/puzzle/signals/SettingsUpdateSignal.h"
#include "tarvo/puzzle/utils/JsonFieldUtil.h"
#include "tarvo/puzzle/utils/Trace.h"
#include "tarvo/puzzle/view/settings/SettingsMediator.h"

namespace tarvo::puzzle {

using platform::display::Event;
using T = TextIDConstants;

void CategoryMediator::inject(platform::wiring::Injector& injector) {
    _config = injector.getInstance<Config>();
    _navigationSignal = injector.getInstance<NavigationSignal>();
    _settingsUpdateSignal = injector.getInstance<SettingsUpdateSignal>();
    _configChangedSignal = injector.getInstance<ConfigChangedSignal>();
    _deletePuzzleSignal = injector.getInstance<DeletePuzzleSignal>();
    _puzzleDeletedSignal = injector.getInstance<PuzzleDeletedSignal>();
    _puzzleModel = injector.getInstance<PuzzleModel>();
    _socialModel = injector.getInstance<SocialModel>();
    _dialogService = injector.getInstance<DialogService>();
    _acceptSocialPuzzleSignal = injector.getInstance<AcceptSocialPuzzleSignal>();
    _continueSocialPuzzleSignal = injector.getInstance<ContinueSocialPuzzleSignal>();
    // The one optional service: asking for the mapping first leaves the pointer null where there
    // is none, and startLoginOnDemand() checks for that.
    if (injector.hasMapping<FacebookService>()) _facebookService = injector.getInstance<FacebookService>();
}

void CategoryMediator::onRegister() {
    connections += view->addEventListener(Event::TRIGGERED, [this](Event& e) { onTriggered(e); });
    fillView();
    connections += _socialModel->connectionError.addOnce([this](const std::string&) {
        GoogleAnalyticsService::TrackEvent("Overview", "Connection error");
        showNoInternet();
    });
    // Only the first failure of the visit is heard, whatever its code.
    connections += _socialModel->facebookFailedError.addOnce([this](const platform::services::SocialNetworkEvent& e) {
        if (e.errorCode != platform::services::SocialNetworkEvent::NO_CONNECTION) return;
        GoogleAnalyticsService::TrackEvent("Overview", "Facebook login failed");
        showNoInternet();
    });
    connections += view->newPlayGameSignal.add([this](std::shared_ptr<SelectedPuzzleVO> game) { onPlayGame(game); });
    connections += view->newSocialGameSignal.add([this](std::shared_ptr<SelectedPuzzleVO> game) { onSocialGame(game); });
    connections += view->requestDeletionSignal.add(
        [this](const std::string& id) { _deletePuzzleSignal->dispatch(id); });
    connections += view->socialNotLoggedInSignal.add([this] { onSocialNotLoggedIn(); });
    // The view just stores the new catalogue; it shows when the overview or the challenge popup is
    // next built.
    connections += _configChangedSignal->add([this] { view->updateView(_config->puzzleConfigVO()); });
    connections += _puzzleDeletedSignal->add([this](const std::string& id) { onPuzzleDeleted(id); });
    connections += view->addEventListener(SettingEventNames::LEVEL, [this](Event& e) { onLevel(e); });
    requestBadge();
    // The current-challenges screen has handed the game over already.
    const auto openChallengeGame = [this](const std::shared_ptr<SelectedPuzzleVO>&) {
        view->removeCurrentSocialShizzle();
        _navigationSignal->dispatch(NavigationConstants::PUZZLE);
    };
    connections += _continueSocialPuzzleSignal->add(openChallengeGame);
    connections += _acceptSocialPuzzleSignal->add(openChallengeGame);
    // The request is used up here: with the flag left set, each later visit to the library would
    // jump to the social screen again. The view reads its copy at the end of its build, so it must
    // be set before then.
    if (_socialModel->deeplinkToSocialChallenges) {
        view->deeplinkToSocialChallenges = true;
        view->deeplinkToSocialChallengeType = _socialModel->deeplinkToSocialChallengeType;
        _socialModel->deeplinkToSocialChallenges = false;
    }
}

// Ends the guard around the login question, so an alert answered after the screen has gone does
// not call into this object.
void CategoryMediator::onRemove() { _lifetime.end(); }

// The view copies several of these texts into buttons and tiles while it builds, so they have to
// be in place by then. Others, such as the popup texts and the difficulty, are read each time a
// popup opens.
void CategoryMediator::fillView() {
    auto text = [this](const char* id) { return _config->getTextById(id); };
    auto& v = *view;
    v.locale = _config->locale();
    v.puzzleConfigVO = _config->puzzleConfigVO();
    v.btnTextBack = text(T::GEN_BACK);
    v.storeOverview = text(T::STORE_OVERVIEW);
    v.setTitleSavedGames = text(T::SET_TITLE_SAVED_GAMES);
    v.setTitleLibrary = text(T::SET_TITLE_LIBRARY);
    v.textButtonCurrentChallenges = text(T::SOCIAL_CURRENT_CHALLENGES);
    v.textButtonChallengeAfriend = text(T::SOCIAL_CHALLENGE_FRIEND);
    v.textSocialChallengePopup = text(T::SOCIAL_CHALLENGE_HEADER);
    v.startPuzzle = text(T::GEN_START_PUZZLE);
    v.borderSnappingText = text(T::BORDER_SNAPPING_TXT);
    v.rotationText = text(T::ROTATION_TXT);
    v.noInternetText = text(T::ERROR_NO_INTERNET);
    v.deleteConfirmationText = text(T::DELETE_PUZZLE_CONFIRMATION_TXT);
    v.yesText = text(T::GEN_YES_TEXT);
    v.noText = text(T::GEN_NO_TEXT);
    v.deleteText = text(T::GEN_BTN_DELETE);
    v.continueText = text(T::GEN_BTN_CONTINUE);
    v.conceptExplanationTextCorvel = text(T::EXPLANATION_CORVEL);
    v.conceptExplanationTextTesmar = text(T::EXPLANATION_TESMAR);
    v.conceptExplanationTextBrisel = text(T::EXPLANATION_BRISEL);
    v.taglineCorvel = text(T::TAGLINE_CORVEL);
    v.taglineTesmar = text(T::TAGLINE_TESMAR);
    v.taglineBrisel = text(T::TAGLINE_BRISEL);
    v.difficulty = _config->difficulty();
    v.setSavedGamesArray(_config->saveFileArray());
}

// Runs at registration and again after Back, because rebuilding the overview drops the old tile
// together with its badge. Without a login the view just learns that, and no list is asked for. If
// two requests overlap, both waits take the first answer and the second badge replaces the first.
void CategoryMediator::requestBadge() {
    view->loggedIn = _socialModel->loggedIn;
    if (!_socialModel->loggedIn) return;
    // The wait is set before the request, so an answer given at once still finds it.
    connections += _socialModel->challengeListUpdatedSignal.addOnce([this](const SocialModel::ChallengeList& list) {
        _challenges = list;
        showBadge(_socialModel->getCompletedAndChallengedGamesBadge(list));
    });
    _socialModel->listChallenges();
}

void CategoryMediator::showNoInternet() {
    _dialogService->showAlert(_config->getTextById(T::ERROR_NO_INTERNET), "", "OK");
}

// A count of 3 is drawn; 0 draws nothing and leaves a badge that is already there as it is.
void CategoryMediator::showBadge(int badge) {
    if (badge > 0) view->addNotification(badge);
}

// Two tests in a row: the text must name a level at all, and that level must be in the list of
// normal games. A text that fails either gives nullopt, which onLevel() takes as "change nothing".
std::optional<std::string> CategoryMediator::normalLevelFor(const std::string& text) {
    auto level = SettingsMediator::levelFor(text);
    if (!level) return std::nullopt;
    const auto& normal = LevelConstants::possibleDifficulties;
    const bool isNormal =
        std::any_of(normal.begin(), normal.end(), [&](const LevelConstants::Choice& c) { return c.level == *level; });
    return isNormal ? level : std::nullopt;
}

void CategoryMediator::onLevel(Event& event) {
    // The pointer form of any_cast gives null for data of another type instead of throwing, so
    // such an event is ignored.
    const auto* text = std::any_cast<std::string>(&event.data());
    if (!text) return;
    if (auto level = normalLevelFor(*text)) {
        // Both copies must change: the next popup takes its count from the view, while Config's is
        // the one reported when a game starts.
        _config->setDifficulty(*level);
        view->difficulty = *level;
    }
}

// The game must not be null. It is still read after launchGame() has closed the popup that sent
// it; the signal callback holds its own shared_ptr for that time.
void CategoryMediator::onPlayGame(const std::shared_ptr<SelectedPuzzleVO>& game) {
    launchGame(game);
    const std::string product = game->puzzleItemVO ? game->puzzleItemVO->storeKitProductID : std::string();
    GoogleAnalyticsService::TrackEvent("Overview", "Start normal puzzle: " + product);
    GoogleAnalyticsService::TrackEvent("Puzzle Started", "Piececount " + _config->difficulty());
}

// The order matters: the friend and the social state of an earlier challenge are cleared before
// the game is handed over, so that it is not taken for a challenge. Navigation comes last, when
// the game is set and the view is empty.
void CategoryMediator::launchGame(const std::shared_ptr<SelectedPuzzleVO>& game) {
    _puzzleModel->facebookFriendVO = nullptr;
    _socialModel->reset();
    _settingsUpdateSignal->dispatch(game);
    view->clean();
    _navigationSignal->dispatch(NavigationConstants::PUZZLE);
}

void CategoryMediator::onSocialGame(const std::shared_ptr<SelectedPuzzleVO>& game) {
    const auto& state = game ? game->stateVO : nullptr;
    if (!state || !state->facebookFriendVO) return;
    // One challenge at a time: a game being made is not made twice.
    if (_creatingChallenge) return;
    // A later press replaces the earlier choice. Play for friend A and then for friend B leaves B
    // pending: the answer about A does not match and is skipped, and the answer about B makes the
    // game.
    _pendingChallenge = game;
    // One wait however often Play is pressed: one answer is handled, one challenge made.
    if (!_lookupWaiting) waitForFriendLookup();
    _socialModel->facebookIdForTarvoId(state->facebookFriendVO->fid);
    const std::string product = game->puzzleItemVO ? game->puzzleItemVO->storeKitProductID : std::string();
    GoogleAnalyticsService::TrackEvent("Overview", "Start social puzzle: " + product);
}

void CategoryMediator::waitForFriendLookup() {
    _lookupWaiting = true;
    connections += _socialModel->facebookIdForTarvoIdDidCompletedWithResultSignal.addOnce(
        [this](const platform::runtime::Json::Value& answer) {
            // Cleared before the answer is handled, because onFriendLookup() may start a new wait
            // and set it again. The other way round, that new wait would be marked as absent and
            // the next press would add a second one.
            _lookupWaiting = false;
            onFriendLookup(answer);
        });
}

void CategoryMediator::onFriendLookup(const platform::runtime::Json::Value& answer) {
    // No wait is left after this alert, but the record stays pending; the next press of Play sets
    // a new one and asks again.
    if (!answer.is_object()) {
        _dialogService->showAlert(_config->getTextById(T::ERROR_NO_TARVO_ID), "", "OK");
        return;
    }
    if (!_pendingChallenge || _creatingChallenge) return;
    const auto& friendVO = _pendingChallenge->stateVO->facebookFriendVO;
    // The answer about a friend challenged earlier makes no game against this one.
    if (JsonFieldUtil::text(answer, "facebookId") != friendVO->fid) return waitForFriendLookup();
    const std::int32_t opponent = JsonFieldUtil::int32(answer, "userId");
    // Taken out of the field at once, so a further answer finds nothing pending. The friendVO
    // reference stays valid, because it points into the state that record now holds.
    auto record = std::exchange(_pendingChallenge, nullptr);
    // Read from the record itself, so both entries carry its id.
    auto copy = std::make_shared<SelectedPuzzleVO>();
    copy->parseJSON(record->toJSON());
    // A parsed state never carries the opponent: the copy names the same friend.
    if (copy->stateVO) copy->stateVO->facebookFriendVO = friendVO;
    // The field and the listener are both set before createGame(), since onChallengeCreated() does
    // nothing when it finds no record. While the field is set, Play is ignored.
    _creatingChallenge = record;
    connections += _socialModel->challengeAndGameCreationDidCompleteSignal.addOnce(
        [this](const std::shared_ptr<SocialChallengeVO>&, const std::shared_ptr<SocialGameVO>&) { onChallengeCreated(); });
    // With no user known, 0 goes in as the player's own id.
    _socialModel->createGame(opponent, _socialModel->user ? _socialModel->user->tarvoUserId : 0, record, copy);
    // The opposite of launchGame(), which sets this to null: the friend marks the game as a
    // challenge.
    _puzzleModel->facebookFriendVO = record->stateVO->facebookFriendVO;
}

void CategoryMediator::onChallengeCreated() {
    // Emptying the field lets Play start another challenge, and makes a second completion return
    // on the next line.
    auto record = std::exchange(_creatingChallenge, nullptr);
    if (!record) return;
    _socialModel->updateGameForUser(_socialModel->user ? _socialModel->user->tarvoUserId : 0, record);
    // Handed over as in launchGame(), but without the reset, which would drop the friend set in
    // onFriendLookup().
    _settingsUpdateSignal->dispatch(record);
    view->clean();
    _navigationSignal->dispatch(NavigationConstants::PUZZLE);
    GoogleAnalyticsService::TrackEvent("Overview", "Social game and challenge created");
}

// The new list has to reach the view first, because the view then rebuilds its whole grid from
// that list. With no games left, the view goes back to the overview by itself.
void CategoryMediator::onPuzzleDeleted(const std::string& id) {
    const auto& list = _config->saveFileArray();
    view->setSavedGamesArray(list);
    view->removeSavedGameFromScrollview(id);
    // A delete that failed reports too; only a game that is gone was deleted.
    const bool gone = !list || std::none_of(list->begin(), list->end(),
                                            [&](const auto& game) { return game->storedId() == id; });
    if (gone) GoogleAnalyticsService::TrackEvent("Overview", "Deleted puzzle");
}

void CategoryMediator::onSocialNotLoggedIn() {
    _dialogService->showAlert(_config->getTextById(T::ERROR_LOGIN_TO_FACEBOOK), "", "OK", {"Cancel"},
                              _lifetime.guard([this](int index) {
                                  // Index 0 is "OK"; "Cancel" gives another index and leaves the
                                  // screen as it was.
                                  if (index == 0) startLoginOnDemand();
                              }));
}

// Three cases: with no network there is just a trace, with a session already open the tapped set
// opens at once, and otherwise the login starts and the set opens when it succeeds.
void CategoryMediator::startLoginOnDemand() {
    if (!_facebookService) {
        trace("CategoryMediator :: startLoginOnDemand :: no social network to log in with");
        return;
    }
    if (_facebookService->checkLoggedInFacebook()) return onLoggedInOnDemand();
    // Connected before the login starts, so a quick success is not lost.
    connections += _facebookService->loggedInToFacebook.addOnce([this] { onLoggedInOnDemand(); });
    _facebookService->loginFacebook();
    GoogleAnalyticsService::TrackEvent("Overview", "Facebook login started");
}

void CategoryMediator::onLoggedInOnDemand() {
    // Must come before continueSocialCall(): that opens the set again through the same login
    // check, which would otherwise ask the question a second time.
    view->loggedIn = true;
    GoogleAnalyticsService::TrackEvent("Overview", "Facebook login succesful");
    view->continueSocialCall();
}

void CategoryMediator::onTriggered(Event& event) {
    auto* button = dynamic_cast<platform::display::DisplayObject*>(event.target());
    if (!button) return;
    const std::string& name = button->name();
    // The popups' buttons bubble here too; only the screen's own two count.
    if (button->parent() != view.get()) return;
    if (name == CategoryView::BACK) {
        GoogleAnalyticsService::TrackEvent("Overview", "Back button pressed");
        // State 0 is the overview, so Back leaves the library. In an open set it goes one step up,
        // to tiles made anew, and the badge must be asked for again.
        if (view->currentState() == 0) {
            view->clean();
            _navigationSignal->dispatch(NavigationConstants::HOME);
        } else {
            view->goBackToSets();
            requestBadge();
        }
    } else if (name == CategoryView::HOME) {
        // Home leaves at once from the overview and from an open set alike.
        view->clean();
        _navigationSignal->dispatch(NavigationConstants::HOME);
    }
}

}  // namespace tarvo::puzzle
