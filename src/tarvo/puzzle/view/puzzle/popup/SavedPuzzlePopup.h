#pragma once

#include <memory>
#include <string>

#include "platform/display/Event.h"
#include "platform/display/Sprite.h"
#include "platform/wiring/ConnectionSet.h"
#include "platform/wiring/Signal.h"
#include "tarvo/puzzle/model/vo/SelectedPuzzleVO.h"
#include "tarvo/puzzle/view/components/PopupBase.h"

namespace platform::display {
class TextField;
}

namespace tarvo::puzzle {

class CacheableImageLoader;
class LabelButton;

// The popup of a saved game: its preview (the whole picture once the game is finished),
// the piece count, playing time and progress, and continue and delete, the delete being
// confirmed in place: the info and both buttons fade out, come back as the question with
// yes and no, and "no" fades back to the info. The popup changes nothing of its record.
//
// What the owner hears:
// - playButtonClicked(record): continue was tapped.
// - deletePuzzle(record): the delete was confirmed; the popup stays in its question
//   until the owner has deleted the save (by the record's id) and closes it.
// - closeSignal (PopupBase): the close image was tapped.
// - the bubbling "triggered" of every button, by name, which the owner may ignore.
class SavedPuzzlePopup : public PopupBase {
public:
    // The buttons' names, which change with the question.
    static constexpr const char* CONTINUE_BUTTON = "playButtonPressed";
    static constexpr const char* DELETE_BUTTON = "deleteButtonPressed";
    static constexpr const char* YES_BUTTON = "yes";
    static constexpr const char* NO_BUTTON = "no";
    static constexpr float FADE_SECONDS = 0.6f;

    // A record without a state shows an empty game: 0 pieces, 00:00:00, 0 %.
    explicit SavedPuzzlePopup(std::shared_ptr<SelectedPuzzleVO> selectedPuzzleVO);

    // Set by the owner before the popup is added to the stage.
    std::string tagline;
    std::string continueText;
    std::string deleteText;
    std::string deleteConfirmText;
    std::string yesText;
    std::string noText;

    platform::wiring::Signal<std::shared_ptr<SelectedPuzzleVO>> playButtonClicked;
    platform::wiring::Signal<std::shared_ptr<SelectedPuzzleVO>> deletePuzzle;

    // Drops every listener of the popup's signals and stops its fades. Idempotent.
    void dispose() override;

    // Finished exactly when the progress is 100 %; a state without a readable
    // percentage is not.
    static bool isGameFinished(const PuzzleStateVO* state);
    // "0%" to "100%", rounded; 0 % for a state without a readable percentage.
    static std::string progressText(const PuzzleStateVO* state);
    // The playing time as HH:MM:SS; a time that is no number counts 0 seconds.
    static std::string timeText(const PuzzleStateVO* state);

    const std::shared_ptr<SelectedPuzzleVO>& selectedPuzzleVO() const { return _selectedPuzzleVO; }
    bool isFinished() const { return _finished; }
    // True from the end of the fade-out towards the question until the end of the
    // fade-out back to the info.
    bool isConfirming() const { return _confirming; }

    // The built parts (null before the popup is on the stage).
    const std::shared_ptr<CacheableImageLoader>& preview() const { return _preview; }
    // Made at build; on the popup only once the preview has loaded.
    const std::shared_ptr<platform::display::TextField>& taglineField() const { return _tagline; }
    // Holds the game info, or the question while it is asked.
    const std::shared_ptr<platform::display::Sprite>& infoBlock() const { return _infoBlock; }
    const std::shared_ptr<platform::display::Sprite>& gameInfo() const { return _gameInfo; }
    const std::shared_ptr<platform::display::TextField>& piecesLabel() const { return _piecesLabel; }
    const std::shared_ptr<platform::display::TextField>& timeLabel() const { return _timeLabel; }
    const std::shared_ptr<platform::display::TextField>& progressLabel() const { return _progressLabel; }
    const std::shared_ptr<platform::display::TextField>& confirmText() const { return _confirmText; }
    // Continue, then yes.
    const std::shared_ptr<LabelButton>& continueButton() const { return _continueButton; }
    // Delete, then no.
    const std::shared_ptr<LabelButton>& deleteButton() const { return _deleteButton; }

protected:
    void init() override;

private:
    void buildPreview();
    void buildGameInfo();
    void buildButtons();
    void onPreviewLoaded();
    void onTriggered(platform::display::Event& event);
    // Fades the info and both buttons out, shows the question or the info, fades them in.
    void fadeTo(bool confirming);
    void showQuestion(bool confirming);

    std::shared_ptr<SelectedPuzzleVO> _selectedPuzzleVO;
    bool _finished = false;
    bool _confirming = false;

    std::shared_ptr<CacheableImageLoader> _preview;
    std::shared_ptr<platform::display::TextField> _tagline;
    std::shared_ptr<platform::display::Sprite> _infoBlock, _gameInfo;
    std::shared_ptr<platform::display::TextField> _piecesLabel, _timeLabel, _progressLabel, _confirmText;
    std::shared_ptr<LabelButton> _continueButton, _deleteButton;
    platform::wiring::ConnectionSet _connections;
};

}  // namespace tarvo::puzzle
