#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Rect.h"
#include "platform/display/RenderState.h"

namespace platform::display {

class DisplayObject;
class Filter;
class Renderer;
class Texture;

// The blurred shape that a filter draws behind one display object, kept from frame to
// frame: the object is drawn into a render texture, its alpha read back and blurred on the
// CPU into a white texture, which is tinted with the filter's colour when drawn.
class FilterCache {
public:
    // Draws the shadow of `object` (whose state is `state`), blurring it again first when
    // the object, its children, the filter's shape or the scale on the screen changed.
    void renderShadow(DisplayObject& object, const Filter& filter, Renderer& renderer, const RenderState& state);

private:
    // `scale`: texture pixels per unit of the object; `pixelsPerStageUnit` of the texture.
    void rebuild(DisplayObject& object, const Filter& filter, Renderer& renderer, float scale,
                 float pixelsPerStageUnit);

    std::shared_ptr<Texture> _shadow;
    Rect _area;  // what the shadow covers before its offset, in the object's space
    const Filter* _filter = nullptr;
    std::uint64_t _shapeVersion = 0, _changes = 0;
    float _scale = 0, _stageScale = 0;
    bool _built = false;
};

}  // namespace platform::display
