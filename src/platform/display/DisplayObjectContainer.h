#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform::display {

// A display object that owns an ordered list of children; later children lie in front.
// Index arguments out of range throw std::out_of_range.
class DisplayObjectContainer : public DisplayObject {
public:
    using Ptr = std::shared_ptr<DisplayObject>;

    // A child that has another parent is moved here; one already here moves to the front.
    Ptr addChild(Ptr child);
    Ptr addChildAt(Ptr child, int index);
    // Null when `child` is not a child of this container.
    Ptr removeChild(const DisplayObject* child, bool dispose = false);
    Ptr removeChild(const Ptr& child, bool dispose = false) { return removeChild(child.get(), dispose); }
    Ptr removeChildAt(int index, bool dispose = false);
    // Removes children begin..end inclusive; end -1 means the last one.
    void removeChildren(int begin = 0, int end = -1, bool dispose = false);

    // A negative index counts from the end.
    Ptr getChildAt(int index) const;
    Ptr getChildByName(const std::string& name) const;
    int getChildIndex(const DisplayObject* child) const;  // -1 when not a child
    void setChildIndex(const DisplayObject* child, int index);
    void swapChildren(const DisplayObject* a, const DisplayObject* b);
    void swapChildrenAt(int a, int b);
    int numChildren() const { return static_cast<int>(_children.size()); }
    // True for this container itself and for every object below it.
    bool contains(const DisplayObject* object) const;
    // A stable sort; `less` orders back to front.
    void sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& less);
    // Puts the children in this order, back to front, in one step (a large restack would
    // cost a search and a shift per moved child). Throws std::invalid_argument unless the
    // order holds each child exactly once.
    void setChildOrder(const std::vector<const DisplayObject*>& order);
    const std::vector<Ptr>& children() const { return _children; }

    Rect getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(Point local) override;
    void render(Renderer& renderer, const RenderState& state) override;
    void dispose() override;

private:
    std::vector<Ptr> _children;
};

}  // namespace platform::display
