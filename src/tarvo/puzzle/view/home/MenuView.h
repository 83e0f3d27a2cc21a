#pragma once

#include <memory>
#include <string>

#include "dorn/display/ScreenView.h"
#include "platform/wiring/Signal.h"

namespace tarvo::puzzle {

class LabelButton;

// The column of buttons on the left of the home screen: start, settings and the brand's
// web site, and a back button that shows only while the settings panel is open. The
// buttons are told apart by name ("start", "instelling", "tarvo", "close_settings");
// their "triggered" events bubble up to the home screen.
class MenuView : public dorn::display::ScreenView {
public:
    static constexpr const char* START = "start";
    static constexpr const char* SETTINGS = "instelling";
    static constexpr const char* WEBSITE = "tarvo";
    static constexpr const char* BACK = "close_settings";

    MenuView();

    // Labels, filled by the mediator before the menu reaches the stage.
    std::string btnTextStart;
    std::string btnTextSettings;
    std::string btnTextTarvo;
    std::string btnTextBack;
    std::string locale;

    // The settings button was pressed (dispatched by the mediator).
    platform::wiring::Signal<> showSettingsSignal;

    void showBackButton(bool show = true);
    // Puts the label fields into the labels; nothing before the menu is built.
    void updateLocalisation();
    // Drops the listeners of showSettingsSignal and releases the buttons.
    void kill();

    // Null until the menu is built.
    const std::shared_ptr<LabelButton>& startButton() const { return _start; }
    const std::shared_ptr<LabelButton>& settingsButton() const { return _settings; }
    const std::shared_ptr<LabelButton>& websiteButton() const { return _website; }
    const std::shared_ptr<LabelButton>& backButton() const { return _back; }

private:
    void build();

    std::shared_ptr<LabelButton> _start, _settings, _website, _back;
    bool _built = false;
};

}  // namespace tarvo::puzzle
