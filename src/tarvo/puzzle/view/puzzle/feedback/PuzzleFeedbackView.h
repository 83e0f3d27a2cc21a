#pragma once

#include <memory>
#include <string>

#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/PixelMaskSprite.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace tarvo::puzzle {

class DisplayObjectPositioner;
class HomeCarrousselView;
class LabelButton;
class SocialChallengeVO;

// The completion panel over the finished board: congratulations, the time, in a challenge
// game a line about the challenge, the new-puzzle and close buttons, and below them the
// banner block with its text and an empty banner place. It has no backdrop. Its buttons
// raise the bubbling "triggered" event by name: "newgame" for its mediator,
// "btn_close_feedback" for the game screen's. Built when it first reaches the stage,
// after its mediator has set its texts.
class PuzzleFeedbackView : public platform::display::Sprite {
public:
    static constexpr const char* NEW_GAME_BUTTON = "newgame";
    static constexpr const char* CLOSE_BUTTON = "btn_close_feedback";
    // The panel stands this much above the stage's middle.
    static constexpr float RAISE = 70;

    // `type` is always "win" and changes nothing; `timeText` is the finishing time as HH:MM:SS.
    PuzzleFeedbackView(std::string type, std::string timeText);
    ~PuzzleFeedbackView() override;

    // Set by the mediator before the panel is built.
    std::string congratsTitleTxt;
    std::string congratsBodyTxt;
    std::string congratsBtnTxt;
    std::string txtWinscreenBanner;
    // The challenge line's texts, each naming the other player at its first "#name#".
    std::string txtWinscreenWonFrom;
    std::string txtWinscreenLostFrom;
    std::string txtWinscreenChallenged;
    std::string txtWinscreenEqualized;
    // The current challenge in a challenge game, else null: only then is there a challenge line.
    std::shared_ptr<SocialChallengeVO> socialChallenge;

    // The initiator reads whom he challenged; the challenged player reads the result of a
    // completed challenge (won, lost or a tie) with the initiator's name, and an empty line
    // in any other status. Empty without a challenge.
    std::string challengeLine() const;

    // Takes the banner carrousel out and frees the panel. Idempotent.
    void dispose() override;

    const std::string& type() const { return _type; }
    const std::string& timeText() const { return _timeText; }
    // The built parts (null before the panel is on the stage); no challenge line without a challenge.
    const std::shared_ptr<platform::display::Sprite>& container() const { return _container; }
    const std::shared_ptr<platform::display::Image>& block() const { return _block; }
    const std::shared_ptr<platform::display::TextField>& titleField() const { return _title; }
    const std::shared_ptr<platform::display::TextField>& bodyField() const { return _body; }
    const std::shared_ptr<platform::display::TextField>& timeField() const { return _time; }
    const std::shared_ptr<platform::display::TextField>& challengeField() const { return _challenge; }
    const std::shared_ptr<LabelButton>& newGameButton() const { return _newGameButton; }
    const std::shared_ptr<platform::display::Image>& picture() const { return _picture; }
    const std::shared_ptr<platform::display::Button>& closeButton() const { return _closeButton; }
    const std::shared_ptr<platform::display::PixelMaskSprite>& lowerBlock() const { return _lowerBlock; }
    const std::shared_ptr<HomeCarrousselView>& carroussel() const { return _carroussel; }
    const std::shared_ptr<platform::display::TextField>& bannerText() const { return _bannerText; }
    // Only behind the developer setting; released on dispose.
    bool hasPositioners() const { return _carrousselPositioner || _bannerTextPositioner; }

private:
    void build();

    std::string _type, _timeText;
    bool _built = false;
    std::shared_ptr<platform::display::Sprite> _container;
    std::shared_ptr<platform::display::Image> _block;
    std::shared_ptr<platform::display::TextField> _title, _body, _time, _challenge;
    std::shared_ptr<LabelButton> _newGameButton;
    std::shared_ptr<platform::display::Image> _picture;
    std::shared_ptr<platform::display::Button> _closeButton;
    std::shared_ptr<platform::display::PixelMaskSprite> _lowerBlock;
    std::shared_ptr<HomeCarrousselView> _carroussel;
    std::shared_ptr<platform::display::TextField> _bannerText;
    std::unique_ptr<DisplayObjectPositioner> _carrousselPositioner, _bannerTextPositioner;
};

}  // namespace tarvo::puzzle
