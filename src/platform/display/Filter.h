#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/Point.h"

namespace platform::display {

class DisplayObject;

// A soft copy of a display object's shape in one colour, drawn behind the object: the
// object's alpha, blurred and strengthened. Blur is the standard deviation of the
// Gaussian across and down the object; strength multiplies the blurred alpha (up to
// opaque). Blur and offset are in the stage's units whatever the object's own scale, and
// the offset keeps its direction on the screen when the object turns. Resolution scales
// the shadow's texture against the object's size on the screen (0.5: half resolution, a
// quarter of the pixels to blur). The shape is
// blurred once and kept until the object, its children or the blur change; colour, alpha
// and offset apply when drawn. One filter may serve several objects; a change of it shows
// on all of them.
class Filter {
public:
    virtual ~Filter() = default;

    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t rgb);
    float alpha() const { return _alpha; }
    void setAlpha(float v);
    float blurX() const { return _blurX; }
    float blurY() const { return _blurY; }
    void setBlurX(float v);
    void setBlurY(float v);
    void setBlur(float v);
    float strength() const { return _strength; }
    void setStrength(float v);
    float resolution() const { return _resolution; }
    void setResolution(float v);

    // Where the shadow lies from the object, in stage units.
    virtual Point offset() const { return {}; }
    // Grows with every change that needs the shape blurred again.
    std::uint64_t shapeVersion() const { return _shapeVersion; }

protected:
    Filter(std::uint32_t color, float alpha, float blur, float resolution)
        : _color(color), _alpha(alpha), _blurX(blur), _blurY(blur), _resolution(resolution) {}
    // The objects that show the filter are drawn again.
    void changed();

private:
    friend class DisplayObject;
    void addUser(DisplayObject* object) { _users.push_back(object); }
    void removeUser(DisplayObject* object) { std::erase(_users, object); }

    std::vector<DisplayObject*> _users;  // each removes itself when it drops the filter or dies
    std::uint32_t _color;
    float _alpha, _blurX, _blurY, _strength = 1, _resolution;
    std::uint64_t _shapeVersion = 0;
};

}  // namespace platform::display
