#pragma once

#include <memory>
#include <string>

#include "platform/display/Image.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Sprite.h"
#include "platform/wiring/ScopedConnection.h"
#include "platform/wiring/Signal.h"
#include "tarvo/puzzle/view/components/Tab.h"

namespace tarvo::puzzle {

// The base of the game's popups: a grey panel with a close image in its top-right corner
// and a title tab standing above its top edge. It builds itself the first time it is
// added to the stage (load(), then the subclass's init()); the owner sets the fields
// before that, centres it with POPUP_WIDTH x POPUP_HEIGHT, and removes and disposes it
// on closeSignal, which may happen inside the signal's own dispatch.
class PopupBase : public platform::display::Sprite {
public:
    PopupBase();

    // Per instance: a subclass may change them in init().
    unsigned POPUP_WIDTH = 800;
    unsigned POPUP_HEIGHT = 700;
    unsigned PREVIEW_WIDTH = 600;
    unsigned PREVIEW_HEIGHT = 418;

    std::string titleString;
    unsigned tabType = 1;
    unsigned tabColor = 0;

    // The close image was tapped.
    platform::wiring::Signal<> closeSignal;

    void setTabText(const std::string& text);
    // Subclasses dispose their own parts first, then call this. Idempotent.
    void dispose() override;

    bool isBuilt() const { return _built; }

protected:
    // The background, the close image and the tab.
    virtual void load();
    // The subclass's content, above the three parts of load().
    virtual void init() {}

    std::shared_ptr<Tab> _tab;
    std::shared_ptr<platform::display::Image> _closeButton;
    std::shared_ptr<platform::display::Scale9Image> _bg;

private:
    void onCloseTouch(platform::display::Event& event);

    bool _built = false;
    platform::wiring::ScopedConnection _closeTouch;
};

}  // namespace tarvo::puzzle
