#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/BlendMode.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "platform/display/Rect.h"
#include "platform/display/RenderState.h"

namespace platform::display {

class DisplayObjectContainer;
class Filter;
class FilterCache;
class Renderer;
class Stage;

// A node of the display list. Always owned through a std::shared_ptr; the parent owns
// its children and a child knows its parent only by a raw back pointer.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    ~DisplayObject() override;

    float x() const { return _x; }
    float y() const { return _y; }
    float pivotX() const { return _pivotX; }
    float pivotY() const { return _pivotY; }
    float scaleX() const { return _scaleX; }
    float scaleY() const { return _scaleY; }
    float rotation() const { return _rotation; }  // radians, -pi..pi
    float alpha() const { return _alpha; }
    bool visible() const { return _visible; }
    bool touchable() const { return _touchable; }
    const std::string& name() const { return _name; }
    BlendMode blendMode() const { return _blendMode; }

    void setX(float v);
    void setY(float v);
    void setPosition(float x, float y);
    void setPivotX(float v);
    void setPivotY(float v);
    void setScaleX(float v);
    void setScaleY(float v);
    void setScale(float v);
    void setRotation(float radians);
    void setAlpha(float v);  // clamped to 0..1
    void setVisible(bool v);
    void setTouchable(bool v) { _touchable = v; }
    void setName(std::string v) { _name = std::move(v); }
    void setBlendMode(BlendMode v);

    DisplayObjectContainer* parent() const { return _parent; }
    // The stage this object is on, or null.
    Stage* stage() const;
    // The ancestor right below the stage (the engine's root object), or null off the stage.
    DisplayObject* root() const;

    // Bounds in the coordinates of `targetSpace`; null means the top of the tree (the stage).
    virtual Rect getBounds(const DisplayObject* targetSpace) const;
    // Size in the parent's coordinates; setting it changes the scale.
    float width() const;
    float height() const;
    virtual void setWidth(float v);
    virtual void setHeight(float v);

    // From this object's space to its parent's.
    const Matrix& transformationMatrix() const;
    Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    // The object under a point of local space, honouring visible and touchable; null if none.
    virtual DisplayObject* hitTest(Point local);

    void removeFromParent(bool dispose = false);
    // Frees what the object holds and drops its listeners; the object itself is kept
    // until the end of the frame (see wiring::ReleaseQueue). Idempotent.
    virtual void dispose();
    bool isDisposed() const { return _disposed; }

    // Draws the object with the state combined from its ancestors and itself.
    virtual void render(Renderer& renderer, const RenderState& state);
    // What containers and the renderer call: the filter's shadow, if any, then render().
    void renderWithFilter(Renderer& renderer, const RenderState& state);

    // A shadow or glow drawn behind the object (and its children); null for none.
    const std::shared_ptr<Filter>& filter() const { return _filter; }
    void setFilter(std::shared_ptr<Filter> filter);

    // Tells the images that cache this object (a flattened or filtered ancestor, a masked
    // container) to draw it again. The display list's setters call it; a subclass calls
    // it when its own content changes.
    void markChanged();
    // Grows with every change of this object's content or of anything below it; a change
    // of the object's own place, scale or alpha counts for its parent only.
    std::uint64_t changeCount() const { return _changeCount; }
    // An object that another one draws without being its child (a pixel mask, by its
    // sprite) passes its changes on to that one, as if it were its parent. Null: none.
    void setDrawnBy(DisplayObject* drawer) { _drawnBy = drawer; }

    EventDispatcher* bubbleParent() const override;

protected:
    DisplayObject();
    std::shared_ptr<void> keepAlive() override { return weak_from_this().lock(); }
    void listenerAdded(const std::string& type) override;
    bool acceptsListeners() const override { return !_disposed; }

    // The object's own content in its own coordinates; containers override getBounds instead.
    virtual Rect localBounds() const { return {}; }
    // Bounds of a local rectangle in targetSpace.
    Rect transformedBounds(const Rect& local, const DisplayObject* targetSpace) const;
    // Where or how the object shows in its parent changed: a change of the parent's content.
    void markPlacementChanged();

private:
    friend class DisplayObjectContainer;
    friend class Filter;
    friend class Stage;

    // The stage sends frame events only down the branches that hold a listener: each object
    // counts the objects of its subtree (itself included) that have taken an ENTER_FRAME
    // listener. A listener's removal is noticed on the stage's next walk.
    void addFrameListeners(int count);

    float _x = 0, _y = 0, _pivotX = 0, _pivotY = 0;
    float _scaleX = 1, _scaleY = 1, _rotation = 0, _alpha = 1;
    bool _visible = true, _touchable = true, _disposed = false;
    std::string _name;
    BlendMode _blendMode = BlendMode::Auto;
    DisplayObjectContainer* _parent = nullptr;
    DisplayObject* _drawnBy = nullptr;

    mutable Matrix _matrix;
    mutable bool _matrixDirty = false;
    std::uint64_t _changeCount = 0;
    bool _hearsFrames = false;
    int _frameListenersBelow = 0;
    std::shared_ptr<Filter> _filter;
    std::unique_ptr<FilterCache> _filterCache;
};

}  // namespace platform::display
