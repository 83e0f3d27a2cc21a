#include "tarvo/puzzle/InitView.h"

#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/view/home/HomeView.h"
#include "tarvo/puzzle/view/navigation/NavigationView.h"
#include "tarvo/puzzle/view/puzzle/PuzzleView.h"
#include "tarvo/puzzle/view/settings/SettingsView.h"
#include "tarvo/puzzle/view/singleplayer/CategoryView.h"

namespace tarvo::puzzle {

using platform::display::Event;

InitView::InitView() : InitView(AppServices{}, EngineView{}) {}

InitView::InitView(AppServices services) : InitView(std::move(services), EngineView{}) {}

InitView::InitView(AppServices services, EngineView engine)
    : _engine(engine), _context(std::make_unique<PuzzleAppContext>(this, std::move(services))) {
    // After the context's own listener, so the context is wired first.
    addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { onAddedToStage(); }).release();
}

void InitView::onAddedToStage() {
    auto* s = stage();
    s->setStageWidth(static_cast<float>(AppConstants::APP_WIDTH));
    s->setStageHeight(static_cast<float>(AppConstants::APP_HEIGHT));

    auto& assets = Assets::getInstance();
    // The letterboxed 800 x 600 viewport draws at a factor below 1, but its pictures are the 1x ones.
    const bool letterbox = _engine.viewportWidth == 800 && _engine.viewportHeight == 600;
    assets.setContentScaleFactor(letterbox ? 1.0 : _engine.contentScaleFactor);
    assets.prepareAll();
    dorn::display::ScreenView::setTextureProvider(&assets);
    // The atlas may finish after this view is gone (the game closed while it loads).
    assets.addAtlasQueue("assets/spritesheets/homepage_1x.png", "assets/spritesheets/homepage_1x.xml",
                         [self = std::weak_ptr(std::static_pointer_cast<InitView>(shared_from_this()))] {
                             if (auto view = self.lock()) view->onAtlasReady();
                         });
    assets.startLoadingAtlasQueue();
}

void InitView::onAtlasReady() {
    _navigationView = std::make_shared<NavigationView>();
    _navigationView->addScreen<HomeView>("home");
    _navigationView->addScreen<SettingsView>("setting");
    _navigationView->addScreen<CategoryView>("categorie");
    _navigationView->addScreen<PuzzleView>("puzzle");
    addChild(_navigationView);
}

}  // namespace tarvo::puzzle
