#include "tarvo/puzzle/view/puzzle/PuzzleMediator.h"

#include <cstdint>
#include <functional>

#include "platform/display/DisplayObject.h"
#include "platform/display/Event.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Json.h"
#include "tarvo/puzzle/analytics/GoogleAnalyticsService.h"
#include "tarvo/puzzle/enum/AudioNames.h"
#include "tarvo/puzzle/enum/NavigationConstants.h"
#include "tarvo/puzzle/enum/TextIDConstants.h"
#include "tarvo/puzzle/model/Config.h"
#include "tarvo/puzzle/model/PuzzleModel.h"
#include "tarvo/puzzle/model/SettingsModel.h"
#include "tarvo/puzzle/model/SocialModel.h"
#include "tarvo/puzzle/model/services/DialogService.h"
#include "tarvo/puzzle/model/services/webservice/TarvoWebServiceConstants.h"
#include "tarvo/puzzle/signals/NavigationSignal.h"
#include "tarvo/puzzle/signals/PuzzleFinishedSignal.h"
#include "tarvo/puzzle/signals/SavePuzzleSignal.h"
#include "tarvo/puzzle/view/puzzle/events/PuzzleEvent.h"
#include "tarvo/puzzle/view/puzzle/menu/PuzzleMenuView.h"

namespace tarvo::puzzle {

using platform::display::Event;
using platform::runtime::Json;
using C = TarvoWebServiceConstants;

namespace {

// What follows the completing snap of a challenge game, one backend answer after the
// other. It lives in the social model's listeners, not in the screen: when the player
// has gone home meanwhile, the challenge still moves on and gets its result; only the
// last step, `done`, is the screen's, and it does nothing once the screen is gone.
struct ChallengeCompletion : std::enable_shared_from_this<ChallengeCompletion> {
    // Holds the listeners, so it outlives them.
    SocialModel* social = nullptr;
    std::shared_ptr<SocialChallengeVO> challenge;
    std::shared_ptr<SocialGameVO> game;
    std::int32_t player = 0;
    // The player's time as the backend took it with the finished board.
    int myTime = 0;
    std::string sentStatus;
    std::function<void(int myTime)> done;

    void awaitUpload() {
        social->currentGameUpdatedSignal
            .addOnce([self = shared_from_this()](const std::shared_ptr<SocialGameVO>& answered) {
                self->onUploaded(answered);
            })
            .release();
    }

    void onUploaded(const std::shared_ptr<SocialGameVO>& answered) {
        // An earlier snap's answer may come in between, with the board unfinished and an
        // older time: only the answer that holds the finished board counts.
        if (answered != game || Json::number(game->stateOf(player), "percentageComplete").value_or(0) < 1)
            return awaitUpload();
        myTime = game->timeInSecondsOf(player);
        const std::string status = challenge->status.value_or("");
        if (status == C::TARVO_WEBSERVICE_STATUS_CHALLENGE_INITIATOR_IS_PLAYING) {
            moveTo(C::TARVO_WEBSERVICE_STATUS_CHALLENGE_OPPONENT_CHALLENGED);
        } else if (status == C::TARVO_WEBSERVICE_STATUS_CHALLENGE_OPPONENT_IS_PLAYING ||
                   status == C::TARVO_WEBSERVICE_STATUS_CHALLENGE_OPPONENT_ACCEPTED) {
            // The initiator has finished first: the challenged player's device decides.
            const auto& initiator = challenge->facebookinitiatedBy;
            const std::int32_t initiatorId = initiator ? initiator->tarvoUserId : challenge->initiatedBy;
            challenge->decideWinner(player, myTime, initiatorId, game->timeInSecondsOf(initiatorId));
            moveTo(C::TARVO_WEBSERVICE_STATUS_CHALLENGE_GAME_COMPLETED);
        }
        // In any other status the race is not this game's to move on, and no panel follows.
    }

    void moveTo(const char* status) {
        sentStatus = status;
        awaitChallenge();
        challenge->status = status;
        social->updateChallenge(challenge);
    }

    void awaitChallenge() {
        social->currentChallengeUpdatedSignal
            .addOnce([self = shared_from_this()](const std::shared_ptr<SocialChallengeVO>& answered) {
                // Another challenge's answer, or a late one to the move made as the game opened.
                if (answered != self->challenge || answered->status != self->sentStatus) return self->awaitChallenge();
                self->done(self->myTime);
            })
            .release();
    }
};

}  // namespace

void PuzzleMediator::inject(platform::wiring::Injector& injector) {
    _puzzleModel = injector.getInstance<PuzzleModel>();
    _socialModel = injector.getInstance<SocialModel>();
    _config = injector.getInstance<Config>();
    _settingsModel = injector.getInstance<SettingsModel>();
    _puzzleFinishedSignal = injector.getInstance<PuzzleFinishedSignal>();
    _savePuzzleSignal = injector.getInstance<SavePuzzleSignal>();
    _navigationSignal = injector.getInstance<NavigationSignal>();
    _dialogService = injector.getInstance<DialogService>();
    if (injector.hasMapping<platform::runtime::Application>())
        _application = injector.getInstance<platform::runtime::Application>();
}

void PuzzleMediator::onRegister() {
    connections += view->addEventListener(PuzzleEvent::PUZZLE_GAME_COMPLETE, [this](Event&) { onPuzzleGameComplete(); });
    connections += view->addEventListener(PuzzleEvent::SAVE_PUZZLE_STATE, [this](Event&) { onSavePuzzle(); });
    // "startPuzzle" needs nothing here.
    connections += view->addEventListener(PuzzleEvent::PUZZLE_IMAGE_FAILED, [this](Event&) { onImageFailed(); });
    fillModel();
    fillTexts();
    if (isChallengeGame()) startChallenge();
    connections += view->addEventListener(Event::TRIGGERED, [this](Event& e) { onTriggered(e); });
    // What was played since the last snap is not lost when the app goes away.
    if (_application) connections += _application->deactivated.add([this] { save(); });
    view->model = _puzzleModel;
}

void PuzzleMediator::fillModel() {
    auto& model = *_puzzleModel;
    model.selectedPuzzleVO = _settingsModel->selectedPuzzleVO;
    model.puzzleConfigVO = _config->puzzleConfigVO();
    model.progressStartText = _config->getTextById(TextIDConstants::PUZZLEPROGRESS_START);
    model.progressPrepareText = _config->getTextById(TextIDConstants::PUZZLEPROGRESS_PREPARE);
    model.progressFinishText = _config->getTextById(TextIDConstants::PUZZLEPROGRESS_FINISH);
    const auto& game = model.selectedPuzzleVO;
    const auto& state = game ? game->stateVO : nullptr;
    model.difficulty = state && !state->difficulty.empty() ? state->difficulty : _config->difficulty();
    model.showGrid = _settingsModel->isGridVisible;
    model.setPuzzleID(game ? game->id() : std::string());
    model.isRotation = state && state->isRotation;
    model.background = _config->background();
}

void PuzzleMediator::fillTexts() {
    auto text = [this](const char* id) { return _config->getTextById(id); };
    SliderMenuText& menu = view->sliderMenuTextObject;
    menu.puzzleMenuHome = text(TextIDConstants::GEN_HOME);
    menu.puzzleMenuHelp = text(TextIDConstants::GEN_HELP);
    menu.puzzleMenuHint = text(TextIDConstants::GEN_HINT);
    menu.puzzleMenuCenter = text(TextIDConstants::PUZZLE_MENU_CENTER);
    menu.puzzleMenuBorderToggle = text(TextIDConstants::PUZZLE_MENU_TOGGLE_BORDER);
    menu.helpHeaderScrollTray = text(TextIDConstants::HELP_HEADER_SCROLL);
    menu.helpBodyScrollTray = text(TextIDConstants::HELP_BODY_SCROLL);
    menu.helpHeaderTakePiece = text(TextIDConstants::HELP_HEADER_TAKE_PIECE);
    menu.helpBodyTakePiece = text(TextIDConstants::HELP_BODY_TAKE_PIECE);
    menu.helpHeaderZoom = text(TextIDConstants::HELP_HEADER_ZOOM);
    menu.helpBodyZoom = text(TextIDConstants::HELP_BODY_ZOOM);
    menu.helpHeaderMove = text(TextIDConstants::HELP_HEADER_MOVE);
    menu.helpBodyMove = text(TextIDConstants::HELP_BODY_MOVE);
    menu.helpHeaderSave = text(TextIDConstants::HELP_HEADER_SAVE);
    menu.helpBodySave = text(TextIDConstants::HELP_BODY_SAVE);
    menu.helpHeaderRotate = text(TextIDConstants::HELP_HEADER_ROTATE);
    menu.helpBodyRotate = text(TextIDConstants::HELP_BODY_ROTATE);
    menu.conceptCorvel = text(TextIDConstants::EXPLANATION_CORVEL);
    menu.conceptBrisel = text(TextIDConstants::EXPLANATION_BRISEL);
    menu.conceptTesmar = text(TextIDConstants::EXPLANATION_TESMAR);
    view->gatherConfirmationPopupTextObject = {text(TextIDConstants::GATHER_PIECES_HEADER),
                                               text(TextIDConstants::GATHER_PIECES_BODY),
                                               text(TextIDConstants::GEN_YES_TEXT), text(TextIDConstants::GEN_NO_TEXT)};
    view->loadingText = text(TextIDConstants::PUZZLEPROGRESS_LOAD);
}

bool PuzzleMediator::isSinglePlayerGame() const {
    return !_puzzleModel->facebookFriendVO && !_socialModel->currentChallenge;
}

bool PuzzleMediator::isChallengeGame() const { return _socialModel->currentChallenge && _socialModel->currentGame; }

void PuzzleMediator::onTriggered(Event& event) {
    const auto* target = static_cast<const platform::display::DisplayObject*>(event.target());
    if (!target) return;
    const std::string& name = target->name();
    const auto& menu = view->puzzleMenuView();
    if (name == "btn_home") {
        view->stopPuzzle();
        save();
        goHome();
    } else if (name == "btn_reset") {
        view->centerPuzzle();
    } else if (name == "btn_help") {
        view->closeTray();
        if (menu) menu->showHelp();
    } else if (name == "btn_gather_pieces") {
        view->showGatherConfirmationPopup();
    } else if (name.size() == 9 && name.starts_with("btn_hint") && name[8] >= '1' && name[8] <= '4') {
        const auto& game = _puzzleModel->selectedPuzzleVO;
        if (menu) menu->showHint(game ? game->puzzleItemVO : nullptr, name[8] - '0', _config->locale());
    } else if (name == "btn_toggle_border") {
        view->toggleBorderPiecesInTray();
    } else if (name == "btn_close_feedback") {
        if (menu) menu->closeFeedback();
    }
    // Every other name (the slide handles, the panel's "newgame", the gather popup's
    // answers, the hint popup's close button) does nothing here.
}

void PuzzleMediator::startChallenge() {
    const auto& challenge = _socialModel->currentChallenge;
    const bool own = challenge->isOwn();
    if (challenge->status != (own ? C::TARVO_WEBSERVICE_STATUS_CHALLENGE_IS_PENDING
                                  : C::TARVO_WEBSERVICE_STATUS_CHALLENGE_OPPONENT_ACCEPTED))
        return;
    challenge->status = own ? C::TARVO_WEBSERVICE_STATUS_CHALLENGE_INITIATOR_IS_PLAYING
                            : C::TARVO_WEBSERVICE_STATUS_CHALLENGE_OPPONENT_IS_PLAYING;
    _socialModel->updateChallenge(challenge);
}

void PuzzleMediator::save() {
    if (!view->buildComplete() || !isSinglePlayerGame()) return;
    _savePuzzleSignal->dispatch(view->state());
}

void PuzzleMediator::onSavePuzzle() {
    if (isChallengeGame())
        upload();
    else
        save();
}

// Like the save, only once the pieces are built: a half-built board would overwrite the
// player's entry with too few pieces.
void PuzzleMediator::upload() {
    const auto& user = _socialModel->user;
    if (!view->buildComplete() || !user) return;
    const auto state = view->state();
    if (_gameIsComplete && !_completingUploadSent) {
        _completingUploadSent = true;
        auto completion = std::make_shared<ChallengeCompletion>();
        completion->social = _socialModel.get();
        completion->challenge = _socialModel->currentChallenge;
        completion->game = _socialModel->currentGame;
        completion->player = user->tarvoUserId;
        completion->done = _lifetime.guard([this](int myTime) { completeChallenge(myTime); });
        completion->awaitUpload();
    }
    _socialModel->updateGameForUser(user->tarvoUserId, state);
}

void PuzzleMediator::onPuzzleGameComplete() {
    GoogleAnalyticsService::TrackEvent("Puzzle/Action", "completed puzzle");
    if (isChallengeGame()) {
        // The clock has stopped; the same snap's upload follows, and the game completes
        // on the backend's answers.
        _gameIsComplete = true;
        return;
    }
    finish(_puzzleModel->time, "puzzle done - single player");
}

void PuzzleMediator::completeChallenge(int myTime) {
    if (_myTime == 0) _myTime = myTime;
    finish(_myTime, "puzzle done - social");
}

void PuzzleMediator::finish(int seconds, const char* done) {
    if (view->playSound) view->playSound(AudioNames::PUZZLE_COMPLETED);
    _puzzleFinishedSignal->dispatch();
    if (const auto& menu = view->puzzleMenuView()) menu->feedback(seconds);
    view->puzzleFinished();
    GoogleAnalyticsService::TrackEvent("Puzzle/Action", done);
}

void PuzzleMediator::onImageFailed() {
    // Nothing is saved: the file of a resumed game stays as it was.
    view->stopPuzzle();
    view->hideLoadingBar();
    connections += _dialogService->firsButtonClickedToDismissDialog.addOnce([this](int) { goHome(); });
    _dialogService->showAlert(_config->getTextById(TextIDConstants::ERROR_SOMETHING_WENT_WRONG), "", "OK");
}

void PuzzleMediator::goHome() { _navigationSignal->dispatch(NavigationConstants::HOME); }

}  // namespace tarvo::puzzle
