/*
 * Draws a subtree either live or, once flattened, by replaying the quads it produced earlier.
 * Recording happens inside render, on the first frame after flatten or when changeCount has moved,
 * and the inverse of the matrix used then is kept to place the replay.
 */
#include "platform/display/Sprite.h"

#include "platform/display/Renderer.h"

namespace platform::display {

void Sprite::flatten() {
    _flattened = true;
    _recorded = false;  // a new call records again, changed or not
    markPlacementChanged();
}

void Sprite::unflatten() {
    if (_flattened) markPlacementChanged();
    _flattened = _recorded = false;
    _quads.clear();
    _quads.shrink_to_fit();
}

void Sprite::render(Renderer& renderer, const RenderState& state) {
    if (!_flattened) {
        DisplayObjectContainer::render(renderer, state);
        return;
    }
    if (!_recorded || changeCount() != _recordedChanges) {
        float det = state.matrix.a * state.matrix.d - state.matrix.b * state.matrix.c;
        if (det == 0) return;  // nothing shows, and nothing could be drawn back
        _quads.clear();
        renderer.beginRecording(_quads);
        // Alpha 1 and Auto keep the sprite's own fading and blending out of the recording; the
        // replay applies the current ones.
        DisplayObjectContainer::render(renderer, RenderState{state.matrix, 1, BlendMode::Auto});
        renderer.endRecording();
        _fromRecording = state.matrix.inverted();
        _recordedChanges = changeCount();
        _recorded = true;
    }
    // Undoes the recording's matrix, then applies today's: recorded at x 10 and now at 30, quads
    // shift by 20.
    const Matrix m = _fromRecording.concat(state.matrix);
    for (const RecordedQuad& q : _quads)
        renderer.drawQuad(RenderState{m, state.alpha * q.alpha,
                                      q.blendMode == BlendMode::Auto ? state.blendMode : q.blendMode},
                          q.corners, q.texture.get(), q.smoothing);
}

void Sprite::dispose() {
    if (isDisposed()) return;
    unflatten();
    DisplayObjectContainer::dispose();
}

}  // namespace platform::display
