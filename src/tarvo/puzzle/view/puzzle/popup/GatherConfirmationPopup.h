#pragma once

#include <functional>
#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/wiring/ConnectionSet.h"
#include "tarvo/puzzle/view/puzzle/tray/GatherConfirmationPopupText.h"

namespace tarvo::puzzle {

class DifficultyButton;

// The question whether to put every loose piece back into the tray: a block with the
// header, the body and the "yes" and "no" buttons, centred on the stage and without a
// backdrop, so the rest of the screen stays usable. A touch that began on "yes" answers
// yes when it ends, one on "no" no; either way the owner then closes the popup.
class GatherConfirmationPopup : public platform::display::Sprite {
public:
    explicit GatherConfirmationPopup(const GatherConfirmationPopupText& texts);
    ~GatherConfirmationPopup() override;

    // The answer: true for yes.
    std::function<void(bool)> onAnswer;

    const std::shared_ptr<platform::display::Image>& background() const { return _background; }
    const std::shared_ptr<platform::display::TextField>& header() const { return _header; }
    const std::shared_ptr<platform::display::TextField>& body() const { return _body; }
    const std::shared_ptr<DifficultyButton>& yesButton() const { return _yes; }
    const std::shared_ptr<DifficultyButton>& noButton() const { return _no; }

    void dispose() override;

private:
    std::shared_ptr<platform::display::Image> _background;
    std::shared_ptr<platform::display::TextField> _header, _body;
    std::shared_ptr<DifficultyButton> _yes, _no;
    platform::wiring::ConnectionSet _connections;
};

}  // namespace tarvo::puzzle
