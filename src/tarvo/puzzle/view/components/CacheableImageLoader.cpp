/*
 * Loads an ImageLoader's picture through a CacheableBitmapLoader. Success drops that loader and
 * its connections, then hands the picture to the base class; an error keeps both and is passed on
 * through signalError.
 */
#include "tarvo/puzzle/view/components/CacheableImageLoader.h"

#include "tarvo/puzzle/utils/Tracer.h"
#include "tarvo/puzzle/view/components/LoadIndicator.h"

namespace tarvo::puzzle {

void CacheableImageLoader::positionPreloader(float x, float y) {
    const auto& indicator = loadIndicator();
    if (!indicator) return;
    indicator->setX(x);
    if (!std::isnan(y) && y != 0) indicator->setY(y);
}

void CacheableImageLoader::startLoading(const std::string& url) {
    _loader = std::make_unique<CacheableBitmapLoader>();
    _loaderConnections += _loader->signalComplete.add([this](std::shared_ptr<platform::bitmap::Picture> picture) {
        // Done with the bitmap loader; a signal may drop its owner while it dispatches.
        abandonLoad();
        if (picture) showPicture(*picture);
    });
    _loaderConnections += _loader->signalError.add([this] {
        signalError.dispatch();
        Tracer::out();
    });
    // Started only after both handlers are connected, so even a result delivered during this call
    // is heard.
    _loader->loadBitmap(url);
}

void CacheableImageLoader::abandonLoad() {
    // Disconnected first, so no handler holding this object can run while the loader is destroyed.
    _loaderConnections.disconnectAll();
    _loader.reset();
}

}  // namespace tarvo::puzzle
