/*
 * Setters that ignore an unchanged value and otherwise tell the objects using the filter through
 * changed(). Those that alter the blurred shape also raise _shapeVersion, which FilterCache
 * compares to decide whether its texture must be blurred again.
 */
#include "platform/display/Filter.h"

#include "platform/display/DisplayObject.h"

namespace platform::display {

void Filter::setColor(std::uint32_t rgb) {
    if (_color == rgb) return;
    _color = rgb;
    changed();
}

void Filter::setAlpha(float v) {
    if (_alpha == v) return;
    _alpha = v;
    changed();
}

void Filter::changed() {
    // Where the object shows changed, not its shape: the blur is kept.
    for (DisplayObject* user : _users) user->markPlacementChanged();
}

void Filter::setBlurX(float v) {
    if (_blurX == v) return;
    _blurX = v;
    ++_shapeVersion;
    changed();
}

void Filter::setBlurY(float v) {
    if (_blurY == v) return;
    _blurY = v;
    ++_shapeVersion;
    changed();
}

// A new value on both axes raises the version by two; FilterCache tests only whether the version
// differs, so that costs one blur.
void Filter::setBlur(float v) {
    setBlurX(v);
    setBlurY(v);
}

void Filter::setStrength(float v) {
    if (_strength == v) return;
    _strength = v;
    ++_shapeVersion;
    changed();
}

void Filter::setResolution(float v) {
    if (_resolution == v) return;
    _resolution = v;
    ++_shapeVersion;
    changed();
}

}  // namespace platform::display
