#pragma once

#include <memory>
#include <string>

#include "platform/bitmap/Picture.h"
#include "platform/wiring/Signal.h"
#include "tarvo/puzzle/model/services/ImageLoaderRequest.h"

namespace tarvo::puzzle {

// Loads one picture through the disk image cache: read from "cache/" when the address
// was loaded before, else fetched and stored there before it is delivered. A cache file
// that no longer decodes is deleted and the address fetched again, once. Packaged files
// are read where they lie and not cached. One load per instance; destroying the loader
// abandons its load.
class CacheableBitmapLoader {
public:
    CacheableBitmapLoader() = default;
    CacheableBitmapLoader(const CacheableBitmapLoader&) = delete;
    CacheableBitmapLoader& operator=(const CacheableBitmapLoader&) = delete;

    void loadBitmap(const std::string& url);

    // The receiver owns the picture and frees its pixels when done with them.
    platform::wiring::Signal<std::shared_ptr<platform::bitmap::Picture>> signalComplete;
    platform::wiring::Signal<> signalError;

    const std::string& cacheName() const { return _cacheName; }
    const std::string& extension() const { return _extension; }
    bool isFromCache() const { return _fromCache; }

private:
    void fetch();
    void onLoaded(ImageLoaderRequest::Result result);

    std::string _url;
    std::string _cacheName;
    std::string _extension;
    bool _fromCache = false;
    bool _storeWhenLoaded = false;
    std::unique_ptr<ImageLoaderRequest> _request;
};

}  // namespace tarvo::puzzle
