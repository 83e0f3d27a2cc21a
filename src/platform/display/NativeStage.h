#pragma once

#include <memory>
#include <string>

#include "platform/bitmap/Picture.h"
#include "platform/display/Sprite.h"

namespace platform::display {

class RenderDevice;
class Renderer;

// The device screen: its renderer and the native display list, which is drawn in device
// pixels above the GPU engine's output. The backend makes the window and its GPU.
class NativeStage {
public:
    virtual ~NativeStage();
    NativeStage(const NativeStage&) = delete;
    NativeStage& operator=(const NativeStage&) = delete;

    int fullScreenWidth() const { return _width; }
    int fullScreenHeight() const { return _height; }
    RenderDevice& device() { return _device; }
    Renderer& displayRenderer() { return *_renderer; }

    // The native display list, in device pixels.
    Sprite& overlay() { return *_overlay; }
    void renderOverlay();

    // Shows the frame drawn so far. With retained frames (off unless asked for: tests that
    // look at pixels) a copy is read back first.
    void present();
    void setRetainFrames(bool v) { _retainFrames = v; }
    bool retainsFrames() const { return _retainFrames; }
    // The frame drawn so far, not yet presented, as a PNG (Engine::saveScreenshot draws it);
    // false with a trace when it can't be written.
    bool saveScreenshot(const std::string& path);
    // The copy of the last presented frame, or null when frames aren't retained.
    const bitmap::Picture* lastFrame() const { return _retainFrames && _lastFrame.valid() ? &_lastFrame : nullptr; }

protected:
    NativeStage(int width, int height, RenderDevice& device);
    // Puts the drawn frame on the screen.
    virtual void show() = 0;
    // The overlay goes before the device; subclasses that own the device call this first.
    void releaseDisplayList();

private:
    bool readScreen(bitmap::Picture& into);

    int _width, _height;
    RenderDevice& _device;
    std::unique_ptr<Renderer> _renderer;
    std::shared_ptr<Sprite> _overlay = std::make_shared<Sprite>();
    bool _retainFrames = false;
    bitmap::Picture _lastFrame;
};

}  // namespace platform::display
