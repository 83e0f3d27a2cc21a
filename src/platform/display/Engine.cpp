#include "platform/display/Engine.h"

#include <cmath>

#include "platform/display/NativeStage.h"
#include "platform/display/RenderDevice.h"
#include "platform/display/Renderer.h"

namespace platform::display {

namespace {
Engine* currentEngine = nullptr;
}

Engine::Engine(NativeStage& nativeStage, RootFactory rootFactory, Rect viewport)
    : _native(nativeStage),
      _rootFactory(std::move(rootFactory)),
      _viewport(viewport),
      _stage(std::make_shared<Stage>(viewport.width, viewport.height)),
      _touches(*_stage),
      _previous(currentEngine) {
    _touches.setViewport(viewport);
    _touches.setDeviceSize(float(nativeStage.fullScreenWidth()), float(nativeStage.fullScreenHeight()));
    currentEngine = this;
}

Engine::~Engine() {
    if (currentEngine == this) currentEngine = _previous;
    _stage->dispose();
}

Engine* Engine::current() { return currentEngine; }

void Engine::setStageSize(float width, float height) {
    _stage->setStageWidth(width);
    _stage->setStageHeight(height);
}

void Engine::setViewport(Rect viewport) {
    _viewport = viewport;
    _touches.setViewport(viewport);
}

float Engine::contentScaleFactor() const {
    return _stage->stageWidth() > 0 ? _viewport.width / _stage->stageWidth() : 1.0f;
}

void Engine::createContextOnce() {
    if (_contextCreated) return;
    _contextCreated = true;
    if (_rootFactory) {
        _root = _rootFactory();
        if (_root) _stage->addChild(_root);
    }
    contextCreated.dispatch();
}

void Engine::advanceTime(double seconds) {
    createContextOnce();
    if (!_started) return;
    _touches.advanceTime(seconds);
    _stage->advanceTime(seconds);
}

Engine::Shown Engine::shown() {
    return {_stage->changeCount(),
            _native.overlay().changeCount(),
            _native.displayRenderer().renderTextureDraws(),
            _viewport,
            _stage->stageWidth(),
            _stage->stageHeight(),
            _stage->color()};
}

void Engine::render() {
    createContextOnce();
    if (!_started) return;
    if (_shown && *_shown == shown()) {
        _drawCalls = 0;
        return;
    }
    draw();
    // Taken after drawing: render textures that objects fill while they are drawn (masks,
    // shadows) are part of this frame.
    _shown = shown();
    _native.present();
}

bool Engine::saveScreenshot(const std::string& path) {
    createContextOnce();
    draw();
    return _native.saveScreenshot(path);
}

void Engine::draw() {
    RenderDevice& device = _native.device();
    Renderer& renderer = _native.displayRenderer();
    renderer.resetDrawCalls();

    device.setTarget(nullptr);
    int outputWidth = 0, outputHeight = 0;
    device.targetSize(outputWidth, outputHeight);
    renderer.beginTarget(float(outputWidth), float(outputHeight));
    const PixelRect area{int(std::lround(_viewport.x)), int(std::lround(_viewport.y)),
                         int(std::lround(_viewport.width)), int(std::lround(_viewport.height))};
    const std::uint32_t color = _stage->color();
    const std::uint8_t r = (color >> 16) & 0xff, g = (color >> 8) & 0xff, b = color & 0xff;
    if (area.x <= 0 && area.y <= 0 && area.x + area.width >= outputWidth && area.y + area.height >= outputHeight) {
        // The stage fills the screen: its colour is the clear colour, with no extra full-screen quad.
        device.clear(r, g, b, 255);
    } else {
        device.clear(0, 0, 0, 255);
        device.fillRect(area, r, g, b);
    }
    renderer.pushClipRect({float(area.x), float(area.y), float(area.width), float(area.height)});
    float sx = _stage->stageWidth() > 0 ? _viewport.width / _stage->stageWidth() : 1;
    float sy = _stage->stageHeight() > 0 ? _viewport.height / _stage->stageHeight() : 1;
    renderer.renderObject(*_stage, Matrix{sx, 0, 0, sy, _viewport.x, _viewport.y});
    renderer.popClipRect();

    _native.renderOverlay();
    _drawCalls = renderer.drawCalls();
}

}  // namespace platform::display
