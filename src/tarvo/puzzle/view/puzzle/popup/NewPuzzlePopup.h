#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Event.h"
#include "platform/wiring/ConnectionSet.h"
#include "platform/wiring/Signal.h"
#include "tarvo/puzzle/enum/LevelConstants.h"
#include "tarvo/puzzle/model/vo/SelectedPuzzleVO.h"
#include "tarvo/puzzle/view/components/PopupBase.h"

namespace platform::display {
class TextField;
}

namespace tarvo::puzzle {

class CacheableImageLoader;
class DifficultyButton;
class LabelButton;

// The popup that starts a new game of one puzzle: its preview with the concept text of
// its category, the eight piece counts, the border-snapping and rotation switches and
// the start button. It only records the switches in the record it was given and
// reports the player's choices; the owner starts the game and closes the popup.
//
// What the owner hears:
// - playButtonClicked(record): start was tapped; the record's state holds the switches.
// - the bubbling view event "onLevelEvent" (SettingEventNames::LEVEL) with the chosen
//   piece count as std::string data, on every tap of a count (also the selected one);
//   the owner keeps the count (the game takes it from Config.difficulty, not the record).
// - closeSignal (PopupBase): the close image was tapped.
// - the bubbling "triggered" of every button, by name, which the owner may ignore.
class NewPuzzlePopup : public PopupBase {
public:
    // Button names; a piece-count button is named by its count.
    static constexpr const char* PLAY_BUTTON = "playButton";
    static constexpr const char* BORDER_SNAP_BUTTON = "borderSnapButton";
    static constexpr const char* ROTATION_SNAP_BUTTON = "rotationSnapButton";

    // A record without a state is given a new one.
    NewPuzzlePopup(std::shared_ptr<SelectedPuzzleVO> selectedPuzzleVO, std::string borderSnappingText,
                   std::string startText, std::string rotationText, std::string noInternetText);

    // Set by the owner before the popup is added to the stage.
    std::string conceptExplanationText;
    // The piece count shown selected; none is when it is not one of the eight.
    std::string difficulty = LevelConstants::LEVEL_054;

    platform::wiring::Signal<std::shared_ptr<SelectedPuzzleVO>> playButtonClicked;

    // Disposes the preview and drops every listener of the popup's signals. Idempotent.
    void dispose() override;

    const std::shared_ptr<SelectedPuzzleVO>& selectedPuzzleVO() const { return _selectedPuzzleVO; }

    // The built parts (null or empty before the popup is on the stage).
    const std::shared_ptr<CacheableImageLoader>& preview() const { return _preview; }
    // Made at build; on the popup only once the preview has loaded.
    const std::shared_ptr<platform::display::TextField>& conceptText() const { return _conceptText; }
    const std::vector<std::shared_ptr<DifficultyButton>>& difficultyButtons() const { return _difficultyButtons; }
    const std::shared_ptr<LabelButton>& playButton() const { return _playButton; }
    struct Switch {
        std::shared_ptr<LabelButton> on, off;
        std::shared_ptr<platform::display::TextField> label;
    };
    const Switch& borderSwitch() const { return _borderSwitch; }
    const Switch& rotationSwitch() const { return _rotationSwitch; }

protected:
    void init() override;

private:
    void buildPreview();
    void buildDifficultyButtons();
    void buildPlayButton();
    // The switch stands gapAbovePlay above the start button.
    Switch buildSwitch(const char* name, const std::string& text, float gapAbovePlay);
    void onPreviewLoaded();
    void onTriggered(platform::display::Event& event);
    void selectDifficulty(const std::string& count);
    static void showSwitch(const Switch& control, bool on);

    std::shared_ptr<SelectedPuzzleVO> _selectedPuzzleVO;
    std::string _borderSnappingText, _startText, _rotationText;
    // Handed over with the other texts; a failed preview keeps its spinner and shows no text.
    std::string _noInternetText;

    std::shared_ptr<CacheableImageLoader> _preview;
    std::shared_ptr<platform::display::TextField> _conceptText;
    std::vector<std::shared_ptr<DifficultyButton>> _difficultyButtons;
    std::shared_ptr<LabelButton> _playButton;
    Switch _borderSwitch, _rotationSwitch;
    platform::wiring::ConnectionSet _connections;
};

}  // namespace tarvo::puzzle
