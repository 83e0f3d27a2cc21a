/*
 * Fills the completion panel's public texts and challenge from the injected models, then listens
 * for its buttons. inject() has to run before onRegister(), which uses the three pointers without
 * checking them. The values must be in place before the view reaches the stage, since it reads
 * them once while building.
 */
#include "tarvo/puzzle/view/puzzle/feedback/PuzzleFeedbackMediator.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/Event.h"
#include "tarvo/puzzle/enum/NavigationConstants.h"
#include "tarvo/puzzle/enum/TextIDConstants.h"
#include "tarvo/puzzle/model/Config.h"
#include "tarvo/puzzle/model/SocialModel.h"
#include "tarvo/puzzle/signals/NavigationSignal.h"

namespace tarvo::puzzle {

using platform::display::Event;

void PuzzleFeedbackMediator::inject(platform::wiring::Injector& injector) {
    _config = injector.getInstance<Config>();
    _navigationSignal = injector.getInstance<NavigationSignal>();
    _socialModel = injector.getInstance<SocialModel>();
}

void PuzzleFeedbackMediator::onRegister() {
    view->congratsTitleTxt = _config->getTextById(TextIDConstants::FEEDBACK_TITLE_CONGRATS);
    view->congratsBodyTxt = _config->getTextById(TextIDConstants::FEEDBACK_BODY_CONGRATS);
    view->congratsBtnTxt = _config->getTextById(TextIDConstants::GEN_NEW_PUZZLE);
    view->txtWinscreenBanner = _config->getTextById(TextIDConstants::FEEDBACK_BODY_BANNER);
    view->txtWinscreenWonFrom = _config->getTextById(TextIDConstants::SOCIAL_WINSCREEN_WON_FROM);
    view->txtWinscreenLostFrom = _config->getTextById(TextIDConstants::SOCIAL_WINSCREEN_LOST_FROM);
    view->txtWinscreenChallenged = _config->getTextById(TextIDConstants::SOCIAL_YOU_CHALLENGED);
    view->txtWinscreenEqualized = _config->getTextById(TextIDConstants::SOCIAL_EQUALIZED);
    // The view tests this pointer when it builds: null means that no challenge field is made.
    view->socialChallenge = _socialModel->currentChallenge;
    connections += view->addEventListener(Event::TRIGGERED, [this](Event& e) { onTriggered(e); });
}

// The listener sits on the panel, so the event's target tells which button was pressed. A target
// that is no display object gives null from the cast and is ignored, as is a button with another
// name, such as the close button.
void PuzzleFeedbackMediator::onTriggered(Event& event) {
    auto* button = dynamic_cast<platform::display::DisplayObject*>(event.target());
    if (button && button->name() == PuzzleFeedbackView::NEW_GAME_BUTTON)
        _navigationSignal->dispatch(NavigationConstants::CATEGORIE);
}

}  // namespace tarvo::puzzle
