/*
 * Loads one picture by address and shows it in place of a turning indicator. loadExternalBitmap
 * puts the indicator up and calls the virtual startLoading; a successful load ends in showPicture,
 * which builds the texture and the image and then reports. Unloading leaves _started set, so an
 * instance cannot be used for a second load.
 */
#include "tarvo/puzzle/view/components/ImageLoader.h"

#include <cmath>

#include "tarvo/puzzle/utils/Tracer.h"
#include "tarvo/puzzle/view/components/LoadIndicator.h"

namespace tarvo::puzzle {

// A virtual abandonLoad() called from here would not reach a subclass's version, so the members
// are released directly.
ImageLoader::~ImageLoader() {
    // Neither the request nor the texture outlives the loader.
    _request.reset();
    if (_texture) _texture->dispose();
}

void ImageLoader::loadExternalBitmap(const std::string& url, std::uint32_t width, std::uint32_t height) {
    if (_started || isDisposed()) return Tracer::out("a second load on one loader is ignored:", url);
    _started = true;
    _width = width;
    _height = height;
    _indicator = std::make_shared<LoadIndicator>();
    addChild(_indicator);
    _indicator->show();
    if (width != 0)
        _indicator->setPosition(width / 2.0f, height / 2.0f);
    else
        _indicator->setPosition(24, 24);
    Tracer::out("new call to load on url: " + url);
    startLoading(url);
}

void ImageLoader::startLoading(const std::string& url) {
    _request = ImageLoaderRequest::load(url, [this](ImageLoaderRequest::Result result) {
        _request.reset();
        if (result.picture)
            showPicture(*result.picture);
        else
            Tracer::out(result.error);
    });
}

void ImageLoader::showPicture(platform::bitmap::Picture& picture) {
    _texture = platform::display::Texture::fromPixels(picture.rgba.data(), picture.width, picture.height, 1);
    // Only the texture keeps the picture.
    picture.rgba = {};
    _image = std::make_shared<platform::display::Image>(_texture);
    if (_width != 0) {
        // Worked out before setWidth(), as the ratio needs the original width: an 800 x 600 image
        // with _width 300 gets height 225.
        const float height = std::round(_image->height() * static_cast<float>(_width) / _image->width());
        _image->setWidth(static_cast<float>(_width));
        _image->setHeight(height);
    }
    addChild(_image);
    if (_indicator) std::exchange(_indicator, nullptr)->dispose();
    _isLoaded = true;
    // Dispatched last, so listeners already find image() set and isLoaded() true.
    imageLoadedSignal.dispatch();
}

void ImageLoader::unloadImage() {
    abandonLoad();
    // The image goes before the texture it draws.
    if (_image) std::exchange(_image, nullptr)->removeFromParent(true);
    if (_texture) std::exchange(_texture, nullptr)->dispose();
}

void ImageLoader::dispose() {
    if (isDisposed()) return;
    unloadImage();
    _indicator.reset();
    Sprite::dispose();
}

}  // namespace tarvo::puzzle
