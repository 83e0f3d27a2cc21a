#pragma once

#include <memory>
#include <string>

#include "dorn/display/ScreenView.h"
#include "platform/display/Button.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/services/WebViewFactory.h"
#include "platform/wiring/ConnectionSet.h"
#include "platform/wiring/Signal.h"

namespace tarvo::puzzle {

class HomeCarrousselView;
class LabelButton;
class LoadIndicator;
class MenuView;
class MoreTarvoWebview;
class MultiplayerFacebookWidgetView;
class SettingsView;

// The home screen. It first covers the stage with the splash and a spinner; init(),
// called by the mediator once Config has loaded, builds the content: the logos, the
// content panel (the social widget's place, its spinner and the banner carrousel's
// place below it), the home menu and the newsletter banner. The settings panel opens
// over it in place of the content panel.
class HomeView : public dorn::display::ScreenView {
public:
    // Names of the buttons whose "triggered" events reach the mediator.
    static constexpr const char* LOGO_BUTTON = "logo_button";
    static constexpr const char* EMAIL = "email";

    HomeView();

    // Filled by the mediator before init().
    bool userLoggedInFacebook = false;
    std::string btnTextPuzzleClub;
    std::string pcTitleText;
    std::string locale;
    // Where the more-apps page gets its web view; without one the page shows no page.
    std::shared_ptr<platform::services::WebViewFactory> webViews;

    // Once, at the end of init().
    platform::wiring::Signal<> signalBuildingUIelementsDone;

    // Takes the splash down and builds the content; only the first call counts.
    void init();
    // Opens the more-apps page over everything, in `locale`; closed by its own close image.
    // One at a time.
    void showMoreTarvo();
    void closeSettingsView();
    // Stops and releases the current carrousel and puts a new, empty one where it was.
    void rebuildCarroussel();
    // The panel spinner turns exactly while home waits for a social answer. A hidden
    // indicator is gone, so the next wait puts up a new one; showing while one is
    // shown keeps it.
    void showLoaderIndicator();
    void hideLoaderIndicator();
    // The widget's connect content goes and the panel spinner shows: the player pressed
    // the Facebook button.
    void hideCurrentContentToWaitForFacebook();
    // Puts pcTitleText and btnTextPuzzleClub into the banner; before init() only the fields hold them.
    void updateText();
    void destroy() override;

    bool isBuilt() const { return _built; }
    // The splash picture and its spinner, null once init() took them down.
    const std::shared_ptr<platform::display::DisplayObject>& splash() const { return _splash; }
    const std::shared_ptr<LoadIndicator>& splashIndicator() const { return _splashIndicator; }
    // Null until init().
    const std::shared_ptr<platform::display::Sprite>& contentPanel() const { return _contentPanel; }
    // The social widget, at the panel's top-left corner; null until init().
    const std::shared_ptr<MultiplayerFacebookWidgetView>& multiplayerFacebookWidgetView() const { return _widget; }
    // The banner carrousel, below the panel.
    const std::shared_ptr<HomeCarrousselView>& carroussel() const { return _carroussel; }
    // Null while no spinner is up.
    const std::shared_ptr<LoadIndicator>& panelIndicator() const { return _panelIndicator; }
    const std::shared_ptr<MenuView>& menu() const { return _menu; }
    const std::shared_ptr<platform::display::Button>& logoButton() const { return _logoButton; }
    const std::shared_ptr<platform::display::TextField>& bannerTitle() const { return _bannerTitle; }
    const std::shared_ptr<LabelButton>& signUpButton() const { return _signUpButton; }
    // Null until the settings button was first pressed.
    const std::shared_ptr<SettingsView>& settingsView() const { return _settingsView; }
    // Null while the more-apps page is closed.
    const std::shared_ptr<MoreTarvoWebview>& moreTarvo() const { return _moreTarvo; }

private:
    void buildContentPanel();
    void buildLogos();
    void buildMenu();
    void buildNewsletterBanner();
    void buildCarroussel();
    void openSettingsView();
    void closeMoreTarvo();

    bool _built = false, _destroyed = false;
    std::shared_ptr<platform::display::DisplayObject> _splash;
    std::shared_ptr<LoadIndicator> _splashIndicator;
    std::shared_ptr<platform::display::Sprite> _contentPanel, _banner;
    std::shared_ptr<MultiplayerFacebookWidgetView> _widget;
    std::shared_ptr<HomeCarrousselView> _carroussel;
    std::shared_ptr<LoadIndicator> _panelIndicator;
    std::shared_ptr<platform::display::Button> _logoButton;
    std::shared_ptr<MenuView> _menu;
    std::shared_ptr<platform::display::TextField> _bannerTitle;
    std::shared_ptr<LabelButton> _signUpButton;
    std::shared_ptr<SettingsView> _settingsView;
    std::shared_ptr<MoreTarvoWebview> _moreTarvo;
    platform::wiring::ConnectionSet _connections;
};

}  // namespace tarvo::puzzle
