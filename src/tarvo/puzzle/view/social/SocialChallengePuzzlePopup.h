#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Button.h"
#include "platform/display/Event.h"
#include "platform/display/TextField.h"
#include "platform/wiring/ConnectionSet.h"
#include "platform/wiring/Signal.h"
#include "tarvo/puzzle/enum/LevelConstants.h"
#include "tarvo/puzzle/model/vo/FacebookFriendVO.h"
#include "tarvo/puzzle/model/vo/SelectedPuzzleVO.h"
#include "tarvo/puzzle/model/vo/puzzleconfig/PuzzleItemVO.h"
#include "tarvo/puzzle/view/components/PopupBase.h"

namespace tarvo::puzzle {

class CacheableImageLoader;
class DifficultyButton;
class LabelButton;

// The challenge of one friend: the player browses the playable puzzles with two arrows
// (round at both ends), picks a speed-puzzle piece count and border snapping, and Play
// hands over the record of the challenge. A challenge is always played without rotation.
//
// What the owner hears:
// - playButtonClicked(record): the record's state holds the friend, the count, time "0",
//   no progress and the border choice; the same record on every press.
// - the bubbling "onLevelEvent" (SettingEventNames::LEVEL) with the count tapped.
// - closeSignal (PopupBase) and the bubbling "triggered" of every button.
class SocialChallengePuzzlePopup : public PopupBase {
public:
    static constexpr const char* PLAY_BUTTON = "playButton";
    static constexpr const char* BORDER_SNAP_BUTTON = "borderSnapButton";
    static constexpr const char* NEXT_BUTTON = "nextPuzzleButton";
    static constexpr const char* PREVIOUS_BUTTON = "previousPuzzleButton";

    SocialChallengePuzzlePopup(std::vector<std::shared_ptr<PuzzleItemVO>> puzzles,
                               std::shared_ptr<FacebookFriendVO> friendVO, std::string borderSnappingText,
                               std::string startText);

    platform::wiring::Signal<std::shared_ptr<SelectedPuzzleVO>> playButtonClicked;

    // Drops every listener of playButtonClicked, then the popup. Idempotent.
    void dispose() override;

    std::size_t index() const { return _index; }
    const std::shared_ptr<SelectedPuzzleVO>& selectedPuzzleVO() const { return _selectedPuzzleVO; }
    const std::string& difficulty() const { return _difficulty; }

    // The built parts (null or empty before the popup is on the stage).
    const std::shared_ptr<CacheableImageLoader>& picture() const { return _picture; }
    const std::shared_ptr<platform::display::Button>& nextButton() const { return _next; }
    const std::shared_ptr<platform::display::Button>& previousButton() const { return _previous; }
    const std::vector<std::shared_ptr<DifficultyButton>>& difficultyButtons() const { return _difficultyButtons; }
    const std::shared_ptr<LabelButton>& playButton() const { return _playButton; }
    const std::shared_ptr<LabelButton>& borderOn() const { return _borderOn; }
    const std::shared_ptr<LabelButton>& borderOff() const { return _borderOff; }
    const std::shared_ptr<platform::display::TextField>& borderLabel() const { return _borderLabel; }

protected:
    void init() override;

private:
    // A record of the puzzle at the index with a fresh state taking this border choice.
    void makeRecord(bool borderSnapping);
    void loadPicture();
    void onPictureLoaded();
    void dropPicture();
    void buildArrows();
    void buildDifficultyButtons();
    void buildPlayButton();
    void buildBorderSwitch();
    void onTriggered(platform::display::Event& event);
    void browse(int step);
    void selectDifficulty(const std::string& count);
    void showBorderSwitch();
    void play();

    std::vector<std::shared_ptr<PuzzleItemVO>> _puzzles;
    std::shared_ptr<FacebookFriendVO> _friend;
    std::string _borderSnappingText, _startText;
    std::size_t _index = 0;
    std::shared_ptr<SelectedPuzzleVO> _selectedPuzzleVO;
    std::string _difficulty = LevelConstants::LEVEL_015;

    std::shared_ptr<CacheableImageLoader> _picture;
    std::shared_ptr<platform::display::Button> _next, _previous;
    std::vector<std::shared_ptr<DifficultyButton>> _difficultyButtons;
    std::shared_ptr<LabelButton> _playButton, _borderOn, _borderOff;
    std::shared_ptr<platform::display::TextField> _borderLabel;
    platform::wiring::ConnectionSet _connections, _pictureConnections;
};

}  // namespace tarvo::puzzle
