#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dorn/display/ScreenView.h"
#include "platform/display/TextField.h"
#include "platform/wiring/ConnectionSet.h"
#include "tarvo/puzzle/enum/LevelConstants.h"

namespace platform::controls {
class ScrollContainer;
}
namespace platform::display {
class Event;
}

namespace tarvo::puzzle {

class DifficultyButton;
class RadioButton;

// The settings panel over the home screen: the default piece count of new games and the
// language, in a panel that bounces when dragged. It shows and reports; its mediator
// reads and writes Config. Each tap is sent on the panel itself (not bubbling) as
// "onLevelEvent" with the count or "onLocalesEvent" with the language code.
class SettingsView : public dorn::display::ScreenView {
public:
    // One language button: the code names it, the label is shown.
    struct Language {
        std::string language;
        std::string label;
        bool operator==(const Language&) const = default;
    };
    // The four languages, in the order the buttons show them.
    static const std::vector<Language>& languages();

    SettingsView();

    // Filled by the mediator, before the build and on every change.
    std::string locale;
    std::string difficulty;
    std::vector<Language> availabaleLanguages;
    std::string titleTextGeneral;
    // The board background; the panel has no control for it.
    std::string background;
    std::vector<LevelConstants::Choice> possibleDifficulties = LevelConstants::possibleDifficulties;

    // Selects the buttons named by difficulty and locale (none when a value names no
    // button) and shows the title; before the build only the fields hold them.
    void updateLocalisation();
    // The home screen calls it before it disposes the panel; there is nothing to stop.
    void kill() {}

    bool isBuilt() const { return _built; }
    // Null or empty until the build.
    const std::shared_ptr<platform::controls::ScrollContainer>& scroller() const { return _scroller; }
    const std::shared_ptr<platform::display::TextField>& titleLabel() const { return _title; }
    const std::vector<std::shared_ptr<DifficultyButton>>& difficultyButtons() const { return _difficultyButtons; }
    const std::vector<std::shared_ptr<RadioButton>>& languageButtons() const { return _languageButtons; }

private:
    void build();
    void onTriggered(platform::display::Event& event);

    bool _built = false;
    std::shared_ptr<platform::controls::ScrollContainer> _scroller;
    std::shared_ptr<platform::display::TextField> _title;
    std::vector<std::shared_ptr<DifficultyButton>> _difficultyButtons;
    std::vector<std::shared_ptr<RadioButton>> _languageButtons;
    platform::wiring::ConnectionSet _connections;
};

}  // namespace tarvo::puzzle
