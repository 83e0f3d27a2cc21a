#pragma once

#include <memory>

#include "platform/display/Sprite.h"
#include "tarvo/puzzle/PuzzleAppContext.h"

namespace tarvo::puzzle {

class NavigationView;

// The root view of the GPU display list: it creates the context, picks the asset
// scale, loads the homepage atlas and then adds the navigation view with the screens.
class InitView : public platform::display::Sprite {
public:
    InitView();

    PuzzleAppContext& context() { return *_context; }
    const std::shared_ptr<NavigationView>& navigationView() const { return _navigationView; }

    // The engine's content scale factor and viewport, read at the added-to-stage step.
    static inline double engineContentScaleFactor = 1;
    static inline int engineViewportWidth = 1024;
    static inline int engineViewportHeight = 768;

private:
    void onAddedToStage();
    void onAtlasReady();

    std::unique_ptr<PuzzleAppContext> _context;
    std::shared_ptr<NavigationView> _navigationView;
};

}  // namespace tarvo::puzzle
