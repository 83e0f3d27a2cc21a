#pragma once

#include <memory>
#include <string>

#include "dorn/display/ScreenPresenter.h"
#include "platform/controls/TabBar.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

namespace tarvo::puzzle {

class LoadIndicator;

// The app's presenter of its four screens. A tab bar below the visible stage selects
// its first tab when first drawn, which shows the first screen. While the catalogue
// reloads, a loading overlay covers everything and keeps touches from the screens.
class NavigationView : public dorn::display::ScreenPresenter {
public:
    NavigationView();
    ~NavigationView() override;

    void updateScreen(const std::string& id) { showScreen(id); }

    // The text the loading overlay shows, taken when the overlay is built.
    std::string textUpdatingPuzzles;
    // A dimming quad over the whole stage, the text and a spinner, on top of the screens.
    // Showing it again changes nothing; hiding it removes and disposes all three.
    void showLoadingOverlay();
    void hideLoadingOverlay();

    // The overlay's parts while it shows, else null.
    const std::shared_ptr<platform::display::Quad>& overlayQuad() const { return _overlayQuad; }
    const std::shared_ptr<platform::display::TextField>& overlayText() const { return _overlayText; }
    const std::shared_ptr<LoadIndicator>& overlayIndicator() const { return _overlayIndicator; }

private:
    std::shared_ptr<platform::controls::TabBar> _tabBar;
    std::shared_ptr<platform::display::Quad> _overlayQuad;
    std::shared_ptr<platform::display::TextField> _overlayText;
    std::shared_ptr<LoadIndicator> _overlayIndicator;
};

}  // namespace tarvo::puzzle
