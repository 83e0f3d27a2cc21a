#pragma once

#include <memory>

#include "platform/display/Sprite.h"
#include "tarvo/puzzle/PuzzleAppContext.h"

namespace tarvo::puzzle {

class NavigationView;

// The root view of the GPU display list: it creates the context with the platform's
// services, picks the asset scale, loads the homepage atlas and then adds the navigation
// view with the screens.
class InitView : public platform::display::Sprite {
public:
    // The engine's content scale factor and viewport, as the entry object set them up.
    struct EngineView {
        double contentScaleFactor = 1;
        int viewportWidth = 1024;
        int viewportHeight = 768;
    };

    InitView();
    explicit InitView(AppServices services);
    InitView(AppServices services, EngineView engine);

    PuzzleAppContext& context() { return *_context; }
    const std::shared_ptr<NavigationView>& navigationView() const { return _navigationView; }

private:
    void onAddedToStage();
    void onAtlasReady();

    EngineView _engine;
    std::unique_ptr<PuzzleAppContext> _context;
    std::shared_ptr<NavigationView> _navigationView;
};

}  // namespace tarvo::puzzle
