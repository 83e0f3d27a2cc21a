/*
 * Owns the renderer and the overlay drawn above the engine's output, and reads the screen back for
 * retained frames and screenshots. Both go through readScreen(), which must run before show(),
 * since a presented frame may no longer be readable.
 */
#include "platform/display/NativeStage.h"

#include <cstdio>

#include "platform/bitmap/PictureCodec.h"
#include "platform/display/RenderDevice.h"
#include "platform/display/Renderer.h"
#include "platform/runtime/Files.h"

namespace platform::display {

NativeStage::NativeStage(int width, int height, RenderDevice& device)
    : _width(width), _height(height), _device(device), _renderer(std::make_unique<Renderer>(device)) {}

NativeStage::~NativeStage() { releaseDisplayList(); }

// The overlay is disposed while the renderer still exists. The destructor calls this again after a
// subclass has; renderOverlay() and displayRenderer() must not be used once it has run.
void NativeStage::releaseDisplayList() {
    if (_overlay) _overlay->dispose();
    _renderer.reset();
}

void NativeStage::renderOverlay() { _renderer->renderObject(*_overlay, {}); }

bool NativeStage::readScreen(bitmap::Picture& into) {
    // Null selects the screen itself, which stays the device's target afterwards.
    _device.setTarget(nullptr);
    int w = 0, h = 0;
    _device.targetSize(w, h);
    if (w <= 0 || h <= 0) return false;
    into.width = w;
    into.height = h;
    into.rgba.resize(std::size_t(w) * h * 4);
    return _device.readPixels(into.rgba.data(), w, h);
}

void NativeStage::present() {
    // A failed read clears the copy, so an older frame isn't taken for this one.
    if (_retainFrames && !readScreen(_lastFrame)) _lastFrame = {};
    show();
}

bool NativeStage::saveScreenshot(const std::string& path) {
    bitmap::Picture frame;
    const bool ok = readScreen(frame) && runtime::Files::writeBytes(path, bitmap::PictureCodec::encodePng(frame));
    if (!ok) std::fprintf(stderr, "[display] cannot save screenshot %s\n", path.c_str());
    return ok;
}

}  // namespace platform::display
