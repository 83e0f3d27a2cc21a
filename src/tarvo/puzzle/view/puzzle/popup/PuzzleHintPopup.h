#pragma once

#include <memory>
#include <string>

#include "platform/wiring/ConnectionSet.h"
#include "tarvo/puzzle/view/components/PopupBase.h"
#include "tarvo/puzzle/view/puzzle/menu/SliderMenuText.h"

namespace platform::display {
class TextField;
}

namespace tarvo::puzzle {

class CacheableImageLoader;
class LabelButton;
class PuzzleItemVO;

// One of the hints 2 to 4 in a dark popup over the board: hint 2 the concept of the
// puzzle's category and its story text, hints 3 and 4 a picture from the image cache
// with a short text. Its close image and its close button both raise closeSignal; the
// owner removes and disposes it.
class PuzzleHintPopup : public PopupBase {
public:
    static constexpr const char* CLOSE_BUTTON = "closeButton";
    static constexpr unsigned HINT_POPUP_WIDTH = 750;
    static constexpr unsigned HINT_POPUP_HEIGHT = 650;

    PuzzleHintPopup(std::shared_ptr<PuzzleItemVO> item, int hintNumber, std::string locale);

    // Set before it is on the stage: the concept texts of hint 2.
    SliderMenuText sliderMenuTextObject;

    void dispose() override;

    int hintNumber() const { return _hintNumber; }
    // The built parts (null before the popup is on the stage); no picture for hint 2.
    const std::shared_ptr<platform::display::Scale9Image>& background() const { return _bg; }
    const std::shared_ptr<platform::display::Image>& closeImage() const { return _closeButton; }
    const std::shared_ptr<LabelButton>& closeButton() const { return _closeLabelButton; }
    const std::shared_ptr<platform::display::TextField>& text() const { return _text; }
    const std::shared_ptr<CacheableImageLoader>& picture() const { return _picture; }
    const std::shared_ptr<Tab>& tab() const { return _tab; }

    // The text the popup shows for that hint of that item.
    static std::string hintText(const PuzzleItemVO& item, int hintNumber, const std::string& locale,
                                const SliderMenuText& texts);

protected:
    void load() override;
    void init() override;

private:
    void onPictureLoaded();

    std::shared_ptr<PuzzleItemVO> _item;
    int _hintNumber;
    std::string _locale;
    std::shared_ptr<LabelButton> _closeLabelButton;
    std::shared_ptr<platform::display::TextField> _text;
    std::shared_ptr<CacheableImageLoader> _picture;
    platform::wiring::ConnectionSet _connections;
};

}  // namespace tarvo::puzzle
