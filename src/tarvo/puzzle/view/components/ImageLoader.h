#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/bitmap/Picture.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/wiring/Signal.h"
#include "tarvo/puzzle/model/services/ImageLoaderRequest.h"

namespace tarvo::puzzle {

class LoadIndicator;

// A picture from an address (a web address or a packaged file) shown as an image, with
// the load indicator turning until it shows. A failed load is only traced and leaves the
// indicator turning. Each instance loads once.
class ImageLoader : public platform::display::Sprite {
public:
    ImageLoader() = default;
    ~ImageLoader() override;

    // A width other than 0 scales the picture to it, the height in proportion and rounded;
    // width and height otherwise only place the indicator.
    void loadExternalBitmap(const std::string& url, std::uint32_t width = 0, std::uint32_t height = 0);

    // Null until loaded.
    const std::shared_ptr<platform::display::Image>& image() const { return _image; }
    // The image's current width; 0 before it has loaded.
    float getImageWidth() const { return _image ? _image->width() : 0; }
    bool isLoaded() const { return _isLoaded; }
    platform::wiring::Signal<> imageLoadedSignal;

    // Abandons a pending load (nothing is heard of it again) and frees the image and its texture.
    void unloadImage();
    void dispose() override;

    // Present while loading (tests and subclasses).
    const std::shared_ptr<LoadIndicator>& loadIndicator() const { return _indicator; }

protected:
    // Starts the load proper; the indicator is up already.
    virtual void startLoading(const std::string& url);
    virtual void abandonLoad() { _request.reset(); }
    // Turns the picture into the shown image, frees its pixels, removes the indicator
    // and reports loaded.
    void showPicture(platform::bitmap::Picture& picture);

    std::uint32_t _width = 0;
    std::uint32_t _height = 0;

private:
    std::shared_ptr<LoadIndicator> _indicator;
    std::shared_ptr<platform::display::Image> _image;
    std::shared_ptr<platform::display::Texture> _texture;
    std::unique_ptr<ImageLoaderRequest> _request;
    bool _started = false;
    bool _isLoaded = false;
};

}  // namespace tarvo::puzzle
