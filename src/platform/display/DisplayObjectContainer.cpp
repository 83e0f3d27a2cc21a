#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "platform/display/Stage.h"

namespace platform::display {

namespace {

// The subtree of `object`, parents before children.
void collect(const std::shared_ptr<DisplayObject>& object, std::vector<std::shared_ptr<DisplayObject>>& out) {
    out.push_back(object);
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(object.get()))
        for (auto& child : container->children()) collect(child, out);
}

void broadcastAddedToStage(const std::shared_ptr<DisplayObject>& object, Stage& stage) {
    std::vector<std::shared_ptr<DisplayObject>> subtree;
    collect(object, subtree);
    for (auto& o : subtree) {
        // A listener may have taken later members off the stage already.
        if (o->stage() != &stage) continue;
        stage.runAddedToStageHook(*o);
        if (o->stage() == &stage) o->dispatchEventWith(Event::ADDED_TO_STAGE);
    }
}

void broadcastRemovedFromStage(const std::shared_ptr<DisplayObject>& object, Stage& stage) {
    std::vector<std::shared_ptr<DisplayObject>> subtree;
    collect(object, subtree);
    for (auto& o : subtree) {
        if (o->stage() != &stage) continue;
        o->dispatchEventWith(Event::REMOVED_FROM_STAGE);
        stage.runRemovedFromStageHook(*o);
    }
}

}  // namespace

DisplayObjectContainer::Ptr DisplayObjectContainer::addChild(Ptr child) {
    return addChildAt(std::move(child), numChildren());
}

DisplayObjectContainer::Ptr DisplayObjectContainer::addChildAt(Ptr child, int index) {
    if (!child) throw std::invalid_argument("addChildAt: null child");
    if (index < 0 || index > numChildren()) throw std::out_of_range("addChildAt: index out of range");
    if (dynamic_cast<Stage*>(child.get())) throw std::invalid_argument("addChildAt: a stage cannot be a child");
    if (auto* self = dynamic_cast<DisplayObjectContainer*>(child.get()); self && self->contains(this))
        throw std::invalid_argument("addChildAt: an object cannot be added to itself or its descendants");

    if (child->parent() == this) {
        setChildIndex(child.get(), std::min(index, numChildren() - 1));
        return child;
    }
    auto alive = keepAlive();
    child->removeFromParent();
    index = std::min(index, numChildren());  // listeners of the removal may have changed the list
    _children.insert(_children.begin() + index, child);
    child->_parent = this;
    if (child->_frameListenersBelow) addFrameListeners(child->_frameListenersBelow);
    markChanged();
    child->dispatchEventWith(Event::ADDED, true);
    if (Stage* s = stage(); s && child->parent() == this) broadcastAddedToStage(child, *s);
    return child;
}

DisplayObjectContainer::Ptr DisplayObjectContainer::removeChild(const DisplayObject* child, bool dispose) {
    int index = getChildIndex(child);
    return index < 0 ? nullptr : removeChildAt(index, dispose);
}

DisplayObjectContainer::Ptr DisplayObjectContainer::removeChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren()) throw std::out_of_range("removeChildAt: index out of range");
    auto alive = keepAlive();
    Ptr child = _children[index];
    // Both events reach the child while it still hangs in the tree.
    child->dispatchEventWith(Event::REMOVED, true);
    if (Stage* s = stage(); s && child->parent() == this) broadcastRemovedFromStage(child, *s);
    if (child->parent() == this) {
        child->_parent = nullptr;
        if (child->_frameListenersBelow) addFrameListeners(-child->_frameListenersBelow);
        // Listeners may have reordered the list: look the child up again.
        auto it = std::find(_children.begin(), _children.end(), child);
        if (it != _children.end()) _children.erase(it);
        markChanged();
    }
    if (dispose) child->dispose();
    return child;
}

void DisplayObjectContainer::removeChildren(int begin, int end, bool dispose) {
    if (end < 0 || end >= numChildren()) end = numChildren() - 1;
    for (int i = begin; i <= end && begin < numChildren(); ++i) removeChildAt(begin, dispose);
}

DisplayObjectContainer::Ptr DisplayObjectContainer::getChildAt(int index) const {
    int n = numChildren();
    if (index < 0) index += n;
    if (index < 0 || index >= n) throw std::out_of_range("getChildAt: index out of range");
    return _children[index];
}

DisplayObjectContainer::Ptr DisplayObjectContainer::getChildByName(const std::string& name) const {
    for (auto& c : _children)
        if (c->name() == name) return c;
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (std::size_t i = 0; i < _children.size(); ++i)
        if (_children[i].get() == child) return static_cast<int>(i);
    return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    int old = getChildIndex(child);
    if (old < 0) throw std::invalid_argument("setChildIndex: not a child");
    if (index < 0 || index >= numChildren()) throw std::out_of_range("setChildIndex: index out of range");
    if (old == index) return;
    Ptr keep = _children[old];
    _children.erase(_children.begin() + old);
    _children.insert(_children.begin() + index, std::move(keep));
    markChanged();
}

void DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b) {
    int ia = getChildIndex(a), ib = getChildIndex(b);
    if (ia < 0 || ib < 0) throw std::invalid_argument("swapChildren: not a child");
    swapChildrenAt(ia, ib);
}

void DisplayObjectContainer::swapChildrenAt(int a, int b) {
    if (a < 0 || b < 0 || a >= numChildren() || b >= numChildren())
        throw std::out_of_range("swapChildrenAt: index out of range");
    std::swap(_children[a], _children[b]);
    markChanged();
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o; o = o->parent())
        if (o == this) return true;
    return false;
}

void DisplayObjectContainer::sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& less) {
    std::stable_sort(_children.begin(), _children.end(), [&](const Ptr& a, const Ptr& b) { return less(*a, *b); });
    markChanged();
}

void DisplayObjectContainer::setChildOrder(const std::vector<const DisplayObject*>& order) {
    const auto refuse = [] { throw std::invalid_argument("setChildOrder: not a permutation of the children"); };
    if (order.size() != _children.size()) refuse();
    std::unordered_map<const DisplayObject*, std::size_t> at;
    at.reserve(_children.size());
    for (std::size_t i = 0; i < _children.size(); ++i) at.emplace(_children[i].get(), i);
    // Checked whole before anything moves, so a refused order changes nothing.
    std::vector<std::size_t> from;
    from.reserve(order.size());
    std::vector<bool> taken(_children.size(), false);
    for (const DisplayObject* child : order) {
        auto it = at.find(child);
        if (it == at.end() || taken[it->second]) refuse();
        taken[it->second] = true;
        from.push_back(it->second);
    }
    std::vector<Ptr> reordered;
    reordered.reserve(_children.size());
    for (std::size_t i : from) reordered.push_back(std::move(_children[i]));
    _children = std::move(reordered);
    markChanged();
}

Rect DisplayObjectContainer::getBounds(const DisplayObject* targetSpace) const {
    if (_children.empty()) {
        Point p = getTransformationMatrix(targetSpace).transform({0, 0});
        return {p.x, p.y, 0, 0};
    }
    Rect bounds = _children.front()->getBounds(targetSpace);
    for (std::size_t i = 1; i < _children.size(); ++i) bounds = bounds.united(_children[i]->getBounds(targetSpace));
    return bounds;
}

DisplayObject* DisplayObjectContainer::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    // Front to back: the last child is on top.
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject* child = _children[i].get();
        Point childLocal = child->transformationMatrix().inverted().transform(local);
        if (DisplayObject* hit = child->hitTest(childLocal)) return hit;
    }
    return nullptr;
}

void DisplayObjectContainer::render(Renderer& renderer, const RenderState& state) {
    // By index: a child's render must not invalidate the walk even if it changes the list.
    for (std::size_t i = 0; i < _children.size(); ++i) {
        DisplayObject& child = *_children[i];
        if (!child.visible() || child.alpha() <= 0 || child.scaleX() == 0 || child.scaleY() == 0) continue;
        RenderState childState{child.transformationMatrix().concat(state.matrix), state.alpha * child.alpha(),
                               child.blendMode() == BlendMode::Auto ? state.blendMode : child.blendMode()};
        child.renderWithFilter(renderer, childState);
    }
}

void DisplayObjectContainer::dispose() {
    if (isDisposed()) return;
    auto children = _children;
    for (auto& c : children) c->dispose();
    DisplayObject::dispose();
}

}  // namespace platform::display
