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

void Engine::render() {
    createContextOnce();
    if (!_started) return;
    RenderDevice& device = _native.device();
    Renderer& renderer = _native.displayRenderer();
    renderer.resetDrawCalls();

    device.setTarget(nullptr);
    int outputWidth = 0, outputHeight = 0;
    device.targetSize(outputWidth, outputHeight);
    renderer.beginTarget(float(outputWidth), float(outputHeight));
    device.clear(0, 0, 0, 255);

    const PixelRect area{int(std::lround(_viewport.x)), int(std::lround(_viewport.y)),
                         int(std::lround(_viewport.width)), int(std::lround(_viewport.height))};
    renderer.pushClipRect({float(area.x), float(area.y), float(area.width), float(area.height)});
    std::uint32_t color = _stage->color();
    device.fillRect(area, (color >> 16) & 0xff, (color >> 8) & 0xff, color & 0xff);
    float sx = _stage->stageWidth() > 0 ? _viewport.width / _stage->stageWidth() : 1;
    float sy = _stage->stageHeight() > 0 ? _viewport.height / _stage->stageHeight() : 1;
    renderer.renderObject(*_stage, Matrix{sx, 0, 0, sy, _viewport.x, _viewport.y});
    renderer.popClipRect();

    _native.renderOverlay();
    _drawCalls = renderer.drawCalls();
    _native.present();
}

}  // namespace platform::display
