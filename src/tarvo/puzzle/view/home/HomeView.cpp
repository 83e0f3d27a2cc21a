/*
 * Home comes up in two stages: the constructor shows a splash picture and a spinner, and init()
 * swaps them for the real content. Parts are built parents first, and a part added later lies over
 * the earlier ones. The texts and the login flag are plain fields read during that build, so they
 * have to be filled before init(); later text changes go through updateText(). The _built and
 * _destroyed flags bar a second build and a build after teardown.
 */
#include "tarvo/puzzle/view/home/HomeView.h"

#include "platform/display/DropShadowFilter.h"
#include "platform/display/Engine.h"
#include "platform/display/Image.h"
#include "platform/display/NativeStage.h"
#include "platform/display/TiledImage.h"
#include "platform/runtime/DeviceInfo.h"
#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/analytics/GoogleAnalyticsService.h"
#include "tarvo/puzzle/enum/AssetNameConstants.h"
#include "tarvo/puzzle/utils/PositionUtil.h"
#include "tarvo/puzzle/utils/Trace.h"
#include "tarvo/puzzle/view/components/LabelButton.h"
#include "tarvo/puzzle/view/components/LoadIndicator.h"
#include "tarvo/puzzle/view/home/HomeCarrousselView.h"
#include "tarvo/puzzle/view/home/MenuView.h"
#include "tarvo/puzzle/view/home/MoreTarvoWebview.h"
#include "tarvo/puzzle/view/home/MultiplayerFacebookWidgetView.h"
#include "tarvo/puzzle/view/settings/SettingsView.h"
#include "tarvo/puzzle/view/util/GraphicUtils.h"
#include "tarvo/puzzle/view/util/TextUtil.h"

namespace tarvo::puzzle {

using platform::display::Image;
using platform::display::Sprite;

namespace {

// Screen positions go through PositionUtil; positions inside the newsletter banner and the sizes
// of the backgrounds are passed on unconverted.
float px(int designX) { return static_cast<float>(PositionUtil::x(designX)); }
float py(int designY) { return static_cast<float>(PositionUtil::y(designY)); }

// Null when the texture is missing, so callers test the result and leave that picture out instead
// of adding a null child.
std::shared_ptr<Image> image(const char* name, float x, float y) {
    auto texture = Assets::getTexture(name);
    if (!texture) return nullptr;
    auto picture = std::make_shared<Image>(texture);
    picture->setPosition(x, y);
    return picture;
}

// The 4:3 picture only for an exact 4:3 report of the full screen (the device's, which is
// the native stage's), as the native splash does.
const char* splashName() {
    const int w = platform::runtime::DeviceInfo::screenWidth();
    const int h = platform::runtime::DeviceInfo::screenHeight();
    // The cast forces a floating-point division; as integers, 1024 / 768 would be 1. Equal ratios
    // round to the same double, so 1024 by 768 and 2048 by 1536 both match, while 1280 by 800
    // gives 1.6 and takes the other picture, as does 768 by 1024 with 0.75.
    return static_cast<double>(w) / h == 4.0 / 3.0 ? AssetNameConstants::SPLASH_PAGE
                                                    : AssetNameConstants::SPLASH_PAGE_ANDROID;
}

}  // namespace

HomeView::HomeView() {
    GoogleAnalyticsService::TrackPage("Home");
    if (auto picture = image(splashName(), 0, 0)) {
        // Stretched to the app's size, whatever size the texture has.
        picture->setWidth(static_cast<float>(AppConstants::APP_WIDTH));
        picture->setHeight(static_cast<float>(AppConstants::APP_HEIGHT));
        _splash = picture;
        addChild(_splash);
    } else {
        trace(std::string("HomeView :: HomeView :: missing splash picture ") + splashName());
    }
    // Added after the picture so that it turns on top of it, and shown even when the picture is
    // missing.
    _splashIndicator = std::make_shared<LoadIndicator>();
    _splashIndicator->setPosition(px(500), 450);
    addChild(_splashIndicator);
    _splashIndicator->show();
}

void HomeView::init() {
    // Config may finish loading after home was destroyed; the second flag keeps that late call
    // from building content on a dead screen.
    if (_built || _destroyed) return;
    _built = true;
    if (_splash) _splash->removeFromParent(true);
    _splash.reset();
    if (_splashIndicator) _splashIndicator->dispose();
    _splashIndicator.reset();

    // The board's wood lies under the whole home screen, as on the splash.
    if (auto wood = Assets::getTexture(AssetNameConstants::ATF_WOOD_PATTERN))
        addChild(std::make_shared<platform::display::TiledImage>(wood, static_cast<float>(AppConstants::APP_WIDTH),
                                                                 static_cast<float>(AppConstants::APP_HEIGHT)));
    // The panel comes first because the widget, the panel spinner and the carrousel are all added
    // to it.
    buildContentPanel();
    buildLogos();
    // A signed-in player waits behind the spinner for the social answer; anyone else gets the
    // connect content at once.
    if (userLoggedInFacebook)
        showLoaderIndicator();
    else
        _widget->createFacebookConnectContent();
    buildMenu();
    buildNewsletterBanner();
    buildCarroussel();
    // Dispatched last, so a listener finds the panel, widget, menu, banner and carrousel in place.
    signalBuildingUIelementsDone.dispatch();
}

void HomeView::buildContentPanel() {
    _contentPanel = std::make_shared<Sprite>();
    _contentPanel->setPosition(px(340), py(174));
    addChild(_contentPanel);
    _contentPanel->addChild(GraphicUtils::createWhiteDiamondPatternedBackground(632, 304));
    // Its mediator registers here, before either content is made.
    _widget = std::make_shared<MultiplayerFacebookWidgetView>();
    _contentPanel->addChild(_widget);
}

void HomeView::buildLogos() {
    _logoButton = std::make_shared<platform::display::Button>(Assets::getTexture(AssetNameConstants::ATLAS_LOGO_TARVO));
    _logoButton->setName(LOGO_BUTTON);
    _logoButton->setPosition(px(885), py(41));
    addChild(_logoButton);
    if (auto logo = image(AssetNameConstants::ATLAS_LOGO_PM, px(60), py(30))) addChild(logo);
}

void HomeView::buildMenu() {
    _menu = std::make_shared<MenuView>();
    _menu->setPosition(px(0), py(0));
    // The handler captures this, so destroy() cuts the connection before it releases anything.
    _connections += _menu->showSettingsSignal.add([this] { openSettingsView(); });
    // Its mediator fills the labels as it joins the stage, before it builds.
    addChild(_menu);
}

void HomeView::buildNewsletterBanner() {
    _banner = std::make_shared<Sprite>();
    _banner->setPosition(px(56), py(522));
    addChild(_banner);
    _banner->addChild(GraphicUtils::createWhiteDiamondPatternedBackground(260, 207));
    if (auto visual = image(AssetNameConstants::ATLAS_PM_VISUAL, 5, 5)) _banner->addChild(visual);

    // Takes the text as it stands now; a language change after this point reaches the label only
    // through updateText().
    _bannerTitle = TextUtil::createBodyText(pcTitleText, 12, 8, 230, 34, AssetNameConstants::FONT_UBUNTUBOLD, false, 20);
    _bannerTitle->setAutoScale(true);
    // White over the picture's pale sky reads better with a soft shadow under it.
    _bannerTitle->setFilter(std::make_shared<platform::display::DropShadowFilter>(1.5f, 1.571f, 0x1a3550, 0.7f, 1.5f));
    _banner->addChild(_bannerTitle);

    _signUpButton = std::make_shared<LabelButton>(Assets::getTexture(AssetNameConstants::ATLAS_BUTTON_PELMOR));
    _signUpButton->setName(EMAIL);
    _signUpButton->setPosition(21, 144);
    _signUpButton->setLabel(btnTextPuzzleClub, 10, 10, true, 16, 174, 30);
    _signUpButton->autoScaleLabel();
    _signUpButton->setVAlign();
    _banner->addChild(_signUpButton);

    // The piece stands over the banner's top edge.
    if (auto piece = image(AssetNameConstants::ATLAS_PUZZLE_PIECE_WITHOUT_TEXT, 212, -40)) _banner->addChild(piece);
}

void HomeView::buildCarroussel() {
    _carroussel = std::make_shared<HomeCarrousselView>();
    _carroussel->setPosition(px(0), py(335));
    _contentPanel->addChild(_carroussel);
}

void HomeView::rebuildCarroussel() {
    if (!_carroussel) return;
    // The old carrousel is stopped before it leaves the panel, and buildCarroussel() then
    // overwrites the pointer. Before init() and after destroy() there is none, and the call does
    // nothing.
    _carroussel->kill();
    _carroussel->removeFromParent(true);
    buildCarroussel();
}

void HomeView::showMoreTarvo() {
    if (_moreTarvo || !_built || _destroyed) return;
    auto* engine = platform::display::Engine::current();
    // The locale is read at each opening, so a page opened after a language change gets the new
    // one. Without a current engine the scale falls back to 1.
    _moreTarvo = std::make_shared<MoreTarvoWebview>(locale, webViews ? webViews->create() : nullptr,
                                                    engine ? engine->contentScaleFactor() : 1.0f);
    _connections += _moreTarvo->closeSignal.add([this] { closeMoreTarvo(); });
    addChild(_moreTarvo);
}

void HomeView::closeMoreTarvo() {
    if (!_moreTarvo) return;
    // The member is emptied before close() runs, so a nested call returns at the check above,
    // while the local pointer keeps the page alive through both calls.
    auto page = std::move(_moreTarvo);
    _moreTarvo.reset();
    page->close();
    page->removeFromParent(true);
}

void HomeView::showLoaderIndicator() {
    if (!_contentPanel) return;
    // A second show during the same wait reuses the spinner, so one hide is enough to end it.
    if (!_panelIndicator) {
        _panelIndicator = std::make_shared<LoadIndicator>();
        _panelIndicator->setPosition(px(50), py(50));
        _contentPanel->addChild(_panelIndicator);
    }
    _panelIndicator->show();
}

void HomeView::hideLoaderIndicator() {
    if (!_panelIndicator) return;
    _panelIndicator->hide();
    _panelIndicator.reset();
}

void HomeView::hideCurrentContentToWaitForFacebook() {
    if (_widget) _widget->hideFacebookConnectContent();
    showLoaderIndicator();
}

// Usable at any time: before init() neither label exists, and the build picks the fields up later.
void HomeView::updateText() {
    if (_bannerTitle) _bannerTitle->setText(pcTitleText);
    if (_signUpButton) _signUpButton->setLabelText(btnTextPuzzleClub);
}

// Built on the first press, then only hidden and shown again. The panel and menu need no null
// check here: the one caller is the menu's signal, connected after both exist and cut in
// destroy().
void HomeView::openSettingsView() {
    if (!_settingsView) {
        _settingsView = std::make_shared<SettingsView>();
        addChild(_settingsView);
    } else {
        _settingsView->setVisible(true);
    }
    _contentPanel->setVisible(false);
    _menu->showBackButton(true);
}

// Public, unlike its counterpart, so it can arrive before init() or after destroy() and checks
// each part.
void HomeView::closeSettingsView() {
    if (_settingsView) _settingsView->setVisible(false);
    if (_contentPanel) _contentPanel->setVisible(true);
    if (_menu) _menu->showBackButton(false);
}

void HomeView::destroy() {
    if (_destroyed) return;
    _destroyed = true;
    // Handlers are cut first, so nothing the parts signal while stopping can call back into a
    // half-released screen.
    _connections.disconnectAll();
    if (_menu) _menu->kill();
    if (_settingsView) _settingsView->kill();
    if (_carroussel) _carroussel->kill();
    closeMoreTarvo();
    auto release = [](auto& part) {
        if (part) part->removeFromParent(true);
        part.reset();
    };
    // The carrousel and widget are released before the content panel that holds them.
    release(_menu);
    release(_settingsView);
    release(_carroussel);
    release(_widget);
    release(_contentPanel);
    _panelIndicator.reset();
    dispose();
}

}  // namespace tarvo::puzzle
