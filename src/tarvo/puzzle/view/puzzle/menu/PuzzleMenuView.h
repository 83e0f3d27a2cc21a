#pragma once

#include <memory>
#include <string>

#include "dorn/display/ScreenView.h"
#include "platform/bitmap/Picture.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/wiring/ConnectionSet.h"
#include "tarvo/puzzle/view/puzzle/menu/SliderMenuText.h"

namespace tarvo::puzzle {

class PuzzleFeedbackView;
class PuzzleHintPopup;
class PuzzleItemVO;
class PuzzleMenuSlider;
class PuzzlePreviewComponent;

// The game screen's layer above the board: the timer tab at the top edge, the place of
// the first hint's preview, the slide-out menu at the left edge with its help panel, and
// the overlay that receives the completion panel. Its buttons act only by their names.
// Built when it first reaches the stage.
class PuzzleMenuView : public dorn::display::ScreenView {
public:
    static constexpr double TAB_SLIDE_SECONDS = 0.5;

    // `preview` becomes the one texture of the first hint's preview; `initialScale` is the
    // board's fit scale, at which that preview starts.
    PuzzleMenuView(const std::shared_ptr<platform::bitmap::Picture>& preview, double initialScale);
    ~PuzzleMenuView() override;

    // Set before the menu is on the stage.
    SliderMenuText sliderMenuTextObject;
    // What the timer tab shows, in seconds: written into it when it slides away and back.
    int secondCounter = 0;

    void openPuzzleMenu();
    // Writes the time into the tab and slides it up out of sight.
    void startTimer();
    void showHelp();
    // At most one hint shows: the first toggles the preview over the board and closes an
    // open hint popup; the others hide the preview and open their popup in place of any
    // other. The button of the showing hint glows.
    void showHint(const std::shared_ptr<PuzzleItemVO>& item, int number, const std::string& locale);
    // The completion panel with the final time, which the tab also shows as it slides back.
    void feedback(int seconds);
    // Takes the completion panel away, and nothing else.
    void closeFeedback();

    // Stops every tween of the menu (none starts), frees its parts and leaves the parent.
    // Idempotent.
    void dispose() override;

    // Null until built.
    const std::shared_ptr<platform::display::Sprite>& timerTab() const { return _timerTab; }
    const std::shared_ptr<platform::display::TextField>& timerLabel() const { return _timerLabel; }
    const std::shared_ptr<PuzzleMenuSlider>& slider() const { return _slider; }
    const std::shared_ptr<PuzzlePreviewComponent>& preview() const { return _preview; }
    const std::shared_ptr<platform::display::Sprite>& overlay() const { return _overlay; }
    // The open hint popup and the shown completion panel; null when there is none.
    const std::shared_ptr<PuzzleHintPopup>& hintPopup() const { return _hintPopup; }
    const std::shared_ptr<PuzzleFeedbackView>& feedbackView() const { return _feedbackView; }
    const std::shared_ptr<platform::display::Texture>& previewTexture() const { return _previewTexture; }
    double initialScale() const { return _initialScale; }

private:
    void build();
    void slideTab(float toY);
    void closeHintPopup();

    std::shared_ptr<platform::display::Texture> _previewTexture;
    double _initialScale;
    bool _built = false;
    std::shared_ptr<platform::display::Sprite> _timerTab;
    std::shared_ptr<platform::display::TextField> _timerLabel;
    std::shared_ptr<PuzzlePreviewComponent> _preview;
    std::shared_ptr<PuzzleMenuSlider> _slider;
    std::shared_ptr<platform::display::Sprite> _overlay;
    std::shared_ptr<PuzzleHintPopup> _hintPopup;
    std::shared_ptr<PuzzleFeedbackView> _feedbackView;
    platform::wiring::ConnectionSet _connections;
};

}  // namespace tarvo::puzzle
