#include "platform/display/Filter.h"

namespace platform::display {

void Filter::setBlurX(float v) {
    if (_blurX == v) return;
    _blurX = v;
    ++_shapeVersion;
}

void Filter::setBlurY(float v) {
    if (_blurY == v) return;
    _blurY = v;
    ++_shapeVersion;
}

void Filter::setBlur(float v) {
    setBlurX(v);
    setBlurY(v);
}

void Filter::setStrength(float v) {
    if (_strength == v) return;
    _strength = v;
    ++_shapeVersion;
}

void Filter::setResolution(float v) {
    if (_resolution == v) return;
    _resolution = v;
    ++_shapeVersion;
}

}  // namespace platform::display
