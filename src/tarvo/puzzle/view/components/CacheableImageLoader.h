#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "platform/wiring/ConnectionSet.h"
#include "platform/wiring/Signal.h"
#include "tarvo/puzzle/model/services/CacheableBitmapLoader.h"
#include "tarvo/puzzle/view/components/ImageLoader.h"

namespace tarvo::puzzle {

// An ImageLoader whose picture comes through the disk image cache, with an error
// signal. On an error the indicator keeps turning; the owner decides what to show.
class CacheableImageLoader : public ImageLoader {
public:
    CacheableImageLoader() = default;

    platform::wiring::Signal<> signalError;

    // Moves the indicator, if there is one: x always, y only when given and not 0.
    void positionPreloader(float x, float y = NAN);

    // The load in progress or failed; null once loaded or abandoned (tests).
    const CacheableBitmapLoader* bitmapLoader() const { return _loader.get(); }

protected:
    void startLoading(const std::string& url) override;
    void abandonLoad() override;

private:
    std::unique_ptr<CacheableBitmapLoader> _loader;
    platform::wiring::ConnectionSet _loaderConnections;
};

}  // namespace tarvo::puzzle
