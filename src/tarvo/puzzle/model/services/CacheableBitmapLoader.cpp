/*
 * Loads one picture per loader, from the disk cache when a web address has a file there, otherwise
 * from the address itself. Both ways end in onLoaded, which may fall back from the cached file to
 * a fetch, writes a fetched web picture to the cache and then dispatches either signalComplete or
 * signalError.
 */
#include "tarvo/puzzle/model/services/CacheableBitmapLoader.h"

#include "platform/runtime/WebAddress.h"
#include "platform/runtime/Files.h"
#include "tarvo/puzzle/model/services/ImageCache.h"
#include "tarvo/puzzle/utils/Trace.h"
#include "tarvo/puzzle/utils/Tracer.h"

namespace tarvo::puzzle {

using Failure = ImageLoaderRequest::Failure;

void CacheableBitmapLoader::loadBitmap(const std::string& url) {
    if (!_url.empty()) return Tracer::out("a second load on one loader is ignored:", url);
    _url = url;
    _extension = ImageCache::extension(url);
    _cacheName = ImageCache::cacheName(url);
    const auto cached = ImageCache::pathFor(url);
    if (platform::runtime::isWebAddress(url) && platform::runtime::Files::exists(cached)) {
        _fromCache = true;
        _request = ImageLoaderRequest::loadFile(cached, [this](auto result) { onLoaded(std::move(result)); });
    } else {
        fetch();
    }
}

void CacheableBitmapLoader::fetch() {
    // Pictures from other addresses are neither looked up in the cache nor written to it.
    _storeWhenLoaded = platform::runtime::isWebAddress(_url);
    _request = ImageLoaderRequest::load(_url, [this](auto result) { onLoaded(std::move(result)); });
}

void CacheableBitmapLoader::onLoaded(ImageLoaderRequest::Result result) {
    if (!result.picture && _fromCache) {
        // A damaged cache file would fail this address for good: drop it and fetch anew.
        Tracer::out("the cached picture does not decode, fetching it again:", _url);
        platform::runtime::Files::remove(ImageCache::pathFor(_url));
        // With the flag cleared the fallback happens once: a fetch that fails too goes on to
        // signalError.
        _fromCache = false;
        return fetch();
    }
    _request.reset();
    if (!result.picture) {
        if (result.failure == Failure::Security)
            Tracer::out(result.error);
        else
            trace(result.error);
        signalError.dispatch();
        return;
    }
    // A failed write is traced; the picture is delivered all the same.
    if (_storeWhenLoaded) ImageCache::store(_url, *result.picture);
    // The picture is moved out only here, since the store before it still reads the pixels.
    signalComplete.dispatch(std::make_shared<platform::bitmap::Picture>(std::move(*result.picture)));
}

}  // namespace tarvo::puzzle
