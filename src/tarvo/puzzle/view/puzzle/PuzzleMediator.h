#pragma once

#include <memory>
#include <string>

#include "platform/wiring/Injector.h"
#include "platform/wiring/Lifetime.h"
#include "platform/wiring/Mediator.h"
#include "tarvo/puzzle/view/puzzle/PuzzleView.h"

namespace platform::display {
class Event;
}
namespace platform::runtime {
class Application;
}

namespace tarvo::puzzle {

class Config;
class DialogService;
class NavigationSignal;
class PuzzleFinishedSignal;
class PuzzleModel;
class SavePuzzleSignal;
class SettingsModel;
class SocialModel;

// The game screen's go-between: fills PuzzleModel and the screen's texts when the screen
// opens, routes every button by its name, saves a single-player game after every snap,
// when the player goes home and when the app goes to the background or closes (each
// only once the pieces are built), completes a finished single-player game, and takes
// the player home when the picture cannot be loaded. In a challenge game it moves the
// challenge's status as the screen opens, uploads the player's state after every snap
// instead of saving it, and completes only once the backend has answered the completing
// upload and the challenge's next status (with the result, on the challenged player's
// device).
class PuzzleMediator : public platform::wiring::Mediator {
public:
    std::shared_ptr<PuzzleView> view;

    void inject(platform::wiring::Injector& injector);
    void onRegister() override;

    // No opponent and no current challenge.
    bool isSinglePlayerGame() const;
    // Both a current challenge and its game.
    bool isChallengeGame() const;

private:
    void fillModel();
    void fillTexts();
    void onTriggered(platform::display::Event& event);
    void onSavePuzzle();
    void onPuzzleGameComplete();
    void onImageFailed();
    // The status the challenge moves to as its game opens.
    void startChallenge();
    void upload();
    // The backend has taken the finished game and the challenge's next status.
    void completeChallenge(int myTime);
    // The completion sound, the finished signal, the panel with the time, the finished board.
    void finish(int seconds, const char* analyticsAction);
    void goHome();
    // The save of a single-player game, once the pieces are built: a snapshot of a half-
    // built board would write too few pieces over a resumed game.
    void save();

    std::shared_ptr<PuzzleModel> _puzzleModel;
    std::shared_ptr<SocialModel> _socialModel;
    std::shared_ptr<Config> _config;
    std::shared_ptr<SettingsModel> _settingsModel;
    std::shared_ptr<PuzzleFinishedSignal> _puzzleFinishedSignal;
    std::shared_ptr<SavePuzzleSignal> _savePuzzleSignal;
    std::shared_ptr<NavigationSignal> _navigationSignal;
    std::shared_ptr<DialogService> _dialogService;
    std::shared_ptr<platform::runtime::Application> _application;
    bool _gameIsComplete = false;
    bool _completingUploadSent = false;
    int _myTime = 0;
    // The completion chain outlives the screen; its last step is the screen's only while it lives.
    platform::wiring::Lifetime _lifetime;
};

}  // namespace tarvo::puzzle
