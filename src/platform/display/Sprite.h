#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Matrix.h"
#include "platform/display/RecordedQuad.h"

namespace platform::display {

// The general-purpose container that views are built from.
//
// A flattened sprite keeps the quads its subtree drew once and draws them again as one
// static batch, without walking the subtree: for parts that stop changing. A change below
// it (a child added, moved, recoloured, a new text) records the subtree again on the next
// frame, so it never shows stale content; moving, scaling or fading the sprite itself
// costs no new recording. Things drawn at a resolution (text, filters, masks) keep the
// one of the frame they were recorded in.
class Sprite : public DisplayObjectContainer {
public:
    Sprite() = default;

    void flatten();
    void unflatten();
    bool isFlattened() const { return _flattened; }

    void render(Renderer& renderer, const RenderState& state) override;
    void dispose() override;

private:
    bool _flattened = false, _recorded = false;
    std::uint64_t _recordedChanges = 0;
    Matrix _fromRecording;  // the recording's device pixels back to the sprite's space
    std::vector<RecordedQuad> _quads;
};

}  // namespace platform::display
