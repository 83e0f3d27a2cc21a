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

class PuzzleItemVO;
class PuzzleMenuSlider;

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
    // The first hint toggles the preview over the board; the others open a hint popup.
    void showHint(const std::shared_ptr<PuzzleItemVO>& item, int number, const std::string& locale);
    // The completion: the final time in the tab, which slides back into view.
    void feedback(int seconds);
    void closeFeedback();

    // Stops every tween of the menu (none starts), frees its parts and leaves the parent.
    // Idempotent.
    void dispose() override;

    // Null until built.
    const std::shared_ptr<platform::display::Sprite>& timerTab() const { return _timerTab; }
    const std::shared_ptr<platform::display::TextField>& timerLabel() const { return _timerLabel; }
    const std::shared_ptr<PuzzleMenuSlider>& slider() const { return _slider; }
    const std::shared_ptr<platform::display::Sprite>& previewPlace() const { return _previewPlace; }
    const std::shared_ptr<platform::display::Sprite>& overlay() const { return _overlay; }
    const std::shared_ptr<platform::display::Texture>& previewTexture() const { return _previewTexture; }
    double initialScale() const { return _initialScale; }

private:
    void build();
    void slideTab(float toY);

    std::shared_ptr<platform::display::Texture> _previewTexture;
    double _initialScale;
    bool _built = false;
    std::shared_ptr<platform::display::Sprite> _timerTab;
    std::shared_ptr<platform::display::TextField> _timerLabel;
    std::shared_ptr<platform::display::Sprite> _previewPlace;
    std::shared_ptr<PuzzleMenuSlider> _slider;
    std::shared_ptr<platform::display::Sprite> _overlay;
    platform::wiring::ConnectionSet _connections;
};

}  // namespace tarvo::puzzle
