#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/display/RecordedQuad.h"
#include "platform/display/Rect.h"
#include "platform/display/RenderDevice.h"
#include "platform/display/RenderState.h"
#include "platform/display/TextureSmoothing.h"
#include "platform/display/Vertex.h"
#include "platform/wiring/Lifetime.h"

namespace platform::display {

class DisplayObject;
class Texture;


// Turns a display tree into the device's geometry in device pixels. Consecutive quads that share
// texture, blend mode and smoothing go out in one draw call; a solid quad is drawn with
// a 1x1 white texture, so solid quads batch with each other. Quads that lie wholly outside
// the visible area (the target, cut to the clip in force) never reach the GPU. Buffers are
// kept from frame to frame: the walk allocates nothing once they have grown.
class Renderer {
public:
    explicit Renderer(RenderDevice& device);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    RenderDevice& device() const { return _device; }
    // Expires with this renderer; GPU textures made through it are not freed after that.
    wiring::LifeToken lifeToken() const { return _lifetime.token(); }

    // Draws `object` as if it hung below a parent whose space maps to device pixels
    // through `parentMatrix`, then flushes. Invisible and transparent objects are skipped.
    void renderObject(DisplayObject& object, const Matrix& parentMatrix, float alpha = 1,
                      BlendMode blendMode = BlendMode::Normal);
    // The same with the object's own transform replaced by `objectMatrix` (its space to device pixels).
    void renderObjectAt(DisplayObject& object, const Matrix& objectMatrix, float alpha = 1,
                        BlendMode blendMode = BlendMode::Normal);

    // Queues one quad; corners top-left, top-right, bottom-left, bottom-right. A null
    // texture draws a solid quad.
    void drawQuad(const RenderState& state, const std::array<Vertex, 4>& corners, Texture* texture,
                  TextureSmoothing smoothing = TextureSmoothing::Bilinear);
    void flush();

    // Starts drawing into a target of `width` x `height` device pixels (the window's output
    // or a render texture), with no clip. Returns what it replaces, for endTarget(). Both
    // are called with nothing queued (flushed), right after the device's target has changed.
    struct TargetState {
        Rect area;
        std::vector<Rect> clips;
    };
    TargetState beginTarget(float width, float height);
    void endTarget(TargetState previous);

    // Until the matching popClipRect(), draws only inside `deviceRect` (device pixels of the
    // current target), cut to the clip already in force. A clip is not kept in a recording:
    // an object that clips shows unclipped inside a flattened sprite.
    void pushClipRect(const Rect& deviceRect);
    void popClipRect();
    // Where drawing shows: the innermost clip, or the whole target.
    const Rect& visibleArea() const { return _clips.empty() ? _targetArea : _clips.back(); }

    // From beginRecording() to the matching endRecording(), quads are added to `into`
    // instead of being drawn; recordings of different lists nest (a flattened sprite
    // inside another). Recording into a list that is already open, or ending a recording
    // that was never begun, is a mistake. Drawing into a render texture meanwhile draws
    // for real.
    void beginRecording(std::vector<RecordedQuad>& into);
    void endRecording();
    // For render textures: takes the open recordings away while they draw, and gives them back.
    std::vector<std::vector<RecordedQuad>*> suspendRecordings() { return std::exchange(_recordings, {}); }
    void resumeRecordings(std::vector<std::vector<RecordedQuad>*> recordings) { _recordings = std::move(recordings); }

    int drawCalls() const { return _drawCalls; }
    void resetDrawCalls() { _drawCalls = 0; }
    // Grows whenever something is drawn into a render texture: what shows it may look new.
    std::uint64_t renderTextureDraws() const { return _renderTextureDraws; }
    void countRenderTextureDraw() { ++_renderTextureDraws; }

private:
    RenderDevice& _device;
    std::shared_ptr<GpuTexture> _white;

    std::vector<DeviceVertex> _vertices;
    std::vector<int> _indices;
    GpuTexture* _batchTexture = nullptr;
    BlendMode _batchBlend = BlendMode::Normal;
    bool _batchPremultiplied = false;
    TextureSmoothing _batchSmoothing = TextureSmoothing::Bilinear;
    int _drawCalls = 0;
    std::uint64_t _renderTextureDraws = 0;
    std::vector<std::vector<RecordedQuad>*> _recordings;
    Rect _targetArea;
    std::vector<Rect> _clips;
    wiring::Lifetime _lifetime;

    void applyClip();
};

}  // namespace platform::display
