#pragma once

#include <memory>

#include "platform/wiring/Injector.h"
#include "platform/wiring/Mediator.h"
#include "tarvo/puzzle/view/puzzle/feedback/PuzzleFeedbackView.h"

namespace platform::display {
class Event;
}

namespace tarvo::puzzle {

class Config;
class NavigationSignal;
class SocialModel;

// Gives the completion panel its texts and the current challenge before it builds, and
// opens the library on "newgame". Leaving writes nothing: the completing snap saved the
// game. "btn_close_feedback" is the game screen's.
class PuzzleFeedbackMediator : public platform::wiring::Mediator {
public:
    std::shared_ptr<PuzzleFeedbackView> view;

    void inject(platform::wiring::Injector& injector);
    void onRegister() override;

private:
    void onTriggered(platform::display::Event& event);

    std::shared_ptr<Config> _config;
    std::shared_ptr<NavigationSignal> _navigationSignal;
    std::shared_ptr<SocialModel> _socialModel;
};

}  // namespace tarvo::puzzle
