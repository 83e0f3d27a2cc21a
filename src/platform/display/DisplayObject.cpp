/*
 * Holds the placement, tree lookups, change tracking and filter handling that display objects
 * share. Setters store a value, mark the matrix stale and report the change upwards; the matrix is
 * rebuilt only when next asked for. Bounds, hit tests and conversions between coordinate spaces
 * build on these matrices. Change counts climb through the parents, so a holder of cached results
 * can compare a count to see whether something below has changed.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Filter.h"
#include "platform/display/FilterCache.h"
#include "platform/display/Stage.h"
#include "platform/wiring/ReleaseQueue.h"

namespace platform::display {

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() {
    // Filters keep track of their users by pointer, so this one has to be taken out before it
    // dangles.
    if (_filter) _filter->removeUser(this);
}

void DisplayObject::setX(float v) {
    if (_x == v) return;
    _x = v;
    _matrixDirty = true;
    markPlacementChanged();
}

void DisplayObject::setY(float v) {
    if (_y == v) return;
    _y = v;
    _matrixDirty = true;
    markPlacementChanged();
}

void DisplayObject::setPosition(float x, float y) {
    setX(x);
    setY(y);
}

void DisplayObject::setPivotX(float v) {
    if (_pivotX == v) return;
    _pivotX = v;
    _matrixDirty = true;
    markPlacementChanged();
}

void DisplayObject::setPivotY(float v) {
    if (_pivotY == v) return;
    _pivotY = v;
    _matrixDirty = true;
    markPlacementChanged();
}

void DisplayObject::setScaleX(float v) {
    if (_scaleX == v) return;
    _scaleX = v;
    _matrixDirty = true;
    markPlacementChanged();
}

void DisplayObject::setScaleY(float v) {
    if (_scaleY == v) return;
    _scaleY = v;
    _matrixDirty = true;
    markPlacementChanged();
}

void DisplayObject::setScale(float v) {
    setScaleX(v);
    setScaleY(v);
}

void DisplayObject::setRotation(float radians) {
    constexpr float pi = std::numbers::pi_v<float>;
    // Turns that look the same are stored as the same value: 3/2 pi becomes -1/2 pi, and adding a
    // full turn counts as no change, apart from rounding.
    float r = std::remainder(radians, 2 * pi);  // -pi..pi
    if (_rotation == r) return;
    _rotation = r;
    _matrixDirty = true;
    markPlacementChanged();
}

void DisplayObject::setAlpha(float v) {
    // Clamped before comparing, so setting 1.5 on an opaque object changes nothing.
    v = std::clamp(v, 0.0f, 1.0f);
    if (_alpha == v) return;
    _alpha = v;
    markPlacementChanged();
}

void DisplayObject::setVisible(bool v) {
    if (_visible == v) return;
    _visible = v;
    markPlacementChanged();
}

void DisplayObject::setBlendMode(BlendMode v) {
    if (_blendMode == v) return;
    _blendMode = v;
    markPlacementChanged();
}

// Moving or fading an object leaves its own content as it was, so its own count stays and counting
// starts at the parent, or at _drawnBy for an object without one.
void DisplayObject::markPlacementChanged() {
    if (_parent) {
        _parent->markChanged();
    } else if (_drawnBy) {
        _drawnBy->markChanged();
    }
}

void DisplayObject::markChanged() {
    // Starts with the object itself. A parent comes before _drawnBy, which is followed only from
    // the top of a tree.
    for (DisplayObject* o = this; o; o = o->_parent ? o->_parent : o->_drawnBy) ++o->_changeCount;
}

Stage* DisplayObject::stage() const {
    const DisplayObject* top = this;
    while (top->_parent) top = top->_parent;
    // Null when the topmost object is no Stage, which means the object is not on stage.
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(top));
}

// Finds the ancestor directly below the Stage, possibly the object itself. The Stage itself and
// objects off stage get null.
DisplayObject* DisplayObject::root() const {
    const DisplayObject* current = this;
    while (current->_parent) {
        if (dynamic_cast<const Stage*>(current->_parent)) return const_cast<DisplayObject*>(current);
        current = current->_parent;
    }
    return nullptr;
}

const Matrix& DisplayObject::transformationMatrix() const {
    if (_matrixDirty) {
        _matrixDirty = false;
        float cos = 1, sin = 0;
        if (_rotation != 0) {
            cos = std::cos(_rotation);
            sin = std::sin(_rotation);
        }
        _matrix.a = cos * _scaleX;
        _matrix.b = sin * _scaleX;
        _matrix.c = -sin * _scaleY;
        _matrix.d = cos * _scaleY;
        // Places the pivot at (x, y). With x 100, pivotX 10, scaleX 2 and no rotation, tx is 80,
        // and local x 10 lands on 10 * 2 + 80 = 100.
        _matrix.tx = _x - _pivotX * _matrix.a - _pivotY * _matrix.c;
        _matrix.ty = _y - _pivotX * _matrix.b - _pivotY * _matrix.d;
    }
    return _matrix;
}

// Maps local points into targetSpace; null stands for the space above the topmost object, whose
// own matrix is included. A target that is neither this object nor its parent must share the same
// top, or the two paths do not meet.
Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return {};
    if (targetSpace == _parent && targetSpace) return transformationMatrix();
    Matrix toTop;
    for (const DisplayObject* o = this; o; o = o->_parent) toTop = toTop.concat(o->transformationMatrix());
    if (!targetSpace) return toTop;
    Matrix targetToTop;
    for (const DisplayObject* o = targetSpace; o; o = o->_parent)
        targetToTop = targetToTop.concat(o->transformationMatrix());
    // Up from this object to the top, then down again to the target through the inverse of its
    // path.
    return toTop.concat(targetToTop.inverted());
}

Point DisplayObject::localToGlobal(Point local) const { return getTransformationMatrix(nullptr).transform(local); }

Point DisplayObject::globalToLocal(Point global) const {
    return getTransformationMatrix(nullptr).inverted().transform(global);
}

Rect DisplayObject::transformedBounds(const Rect& local, const DisplayObject* targetSpace) const {
    Matrix m = getTransformationMatrix(targetSpace);
    // A rotated rectangle needs all four corners: 10 by 20 turned by a quarter gives a box 20 wide
    // and 10 high.
    Point corners[4] = {m.transform({local.x, local.y}), m.transform({local.right(), local.y}),
                        m.transform({local.x, local.bottom()}), m.transform({local.right(), local.bottom()})};
    float l = corners[0].x, r = l, t = corners[0].y, b = t;
    for (const Point& p : corners) {
        l = std::min(l, p.x);
        r = std::max(r, p.x);
        t = std::min(t, p.y);
        b = std::max(b, p.y);
    }
    return {l, t, r - l, b - t};
}

Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    return transformedBounds(localBounds(), targetSpace);
}

float DisplayObject::width() const { return getBounds(_parent).width; }
float DisplayObject::height() const { return getBounds(_parent).height; }

void DisplayObject::setWidth(float v) {
    // Measured at scale 1 so that a zero scale can be left again.
    setScaleX(1);
    float actual = width();
    // An object 50 wide at scale 1 gets scale 2 for a width of 100. One without any width keeps
    // scale 1, which avoids dividing by zero.
    if (actual != 0) setScaleX(v / actual);
}

void DisplayObject::setHeight(float v) {
    setScaleY(1);
    float actual = height();
    if (actual != 0) setScaleY(v / actual);
}

// The point is in this object's own coordinates.
DisplayObject* DisplayObject::hitTest(Point local) {
    if (!_visible || !_touchable) return nullptr;
    return localBounds().contains(local) ? this : nullptr;
}

void DisplayObject::removeFromParent(bool dispose) {
    if (_parent) {
        // The parent gets the dispose flag along with the removal; without a parent the object
        // disposes itself below.
        _parent->removeChild(this, dispose);
    } else if (dispose) {
        this->dispose();
    }
}

void DisplayObject::dispose() {
    if (_disposed) return;
    // Set before the cleanup, so a nested or repeated call returns at once.
    _disposed = true;
    _filterCache.reset();
    removeEventListeners();
    // Disposing is often done by a handler of the object itself or of its owner, whose
    // last reference may go with it: the object is destroyed at the end of the frame.
    wiring::ReleaseQueue::releaseLater(weak_from_this().lock());
}

void DisplayObject::render(Renderer&, const RenderState&) {}

void DisplayObject::renderWithFilter(Renderer& renderer, const RenderState& state) {
    if (_filter) {
        if (!_filterCache) _filterCache = std::make_unique<FilterCache>();
        // Drawn before the object, which then covers its shadow. The cache is made at the first
        // drawing with a filter, so objects without one carry only an empty pointer.
        _filterCache->renderShadow(*this, *_filter, renderer, state);
    }
    render(renderer, state);
}

void DisplayObject::setFilter(std::shared_ptr<Filter> filter) {
    if (_filter == filter) return;
    // Signed off before the assignment, which may drop the last reference to the old filter.
    if (_filter) _filter->removeUser(this);
    _filter = std::move(filter);
    if (_filter) _filter->addUser(this);
    // The next drawing starts a new cache for the new filter.
    _filterCache.reset();
    markPlacementChanged();
}

EventDispatcher* DisplayObject::bubbleParent() const { return _parent; }

void DisplayObject::listenerAdded(const std::string& type) {
    // Only the first ENTER_FRAME listener counts: an object with three of them still adds 1.
    if (_hearsFrames || type != Event::ENTER_FRAME) return;
    _hearsFrames = true;
    addFrameListeners(1);
}

void DisplayObject::addFrameListeners(int count) {
    // The count includes the object itself, so a first listener on a grandchild adds 1 to it, its
    // parent and its grandparent. An ancestor at 0 has no frame listeners beneath it.
    for (DisplayObject* o = this; o; o = o->_parent) o->_frameListenersBelow += count;
}

}  // namespace platform::display
