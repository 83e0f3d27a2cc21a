/*
 * Builds one row per item, stacks the rows vertically and turns their CHANGE events into a single
 * selection. Replacing the items or disposing the list first tears down the old rows and their
 * connections.
 */
#include "platform/controls/List.h"

#include "platform/display/Event.h"
#include "platform/display/TouchEvent.h"

namespace platform::controls {

using display::Event;

void ListItemRenderer::setData(std::any data) {
    _data = std::move(data);
    commitData();
}

void ListItemRenderer::setSelected(bool selected) {
    // Without this guard, setting the same value again would raise another CHANGE.
    if (_selected == selected) return;
    _selected = selected;
    dispatchEventWith(Event::CHANGE);
}

List::List(float width, float height) : ScrollContainer(width, height) {
    addEventListener(display::TouchEvent::TOUCH, [](Event& e) { e.stopPropagation(); }).release();
}

void List::setDataProvider(std::vector<std::any> items) {
    clearRows();
    _items = std::move(items);
    auto content = std::make_shared<display::Sprite>();
    float y = 0;
    for (std::size_t i = 0; i < _items.size() && _factory; ++i) {
        auto row = _factory();
        // Index and owner are set before setData, so commitData can already use them; the height
        // is read after it, since the content may decide it. Rows 40 high land at 0, 40 and 80.
        row->_index = i;
        row->_owner = this;
        row->setData(_items[i]);
        row->setY(y);
        y += row->rowHeight();
        ListItemRenderer* raw = row.get();
        _rowConnections += row->addEventListener(Event::CHANGE, [this, raw](Event&) { onRowChange(*raw); });
        content->addChild(row);
        _renderers.push_back(std::move(row));
    }
    if (auto old = setContent(content)) old->dispose();
}

const std::any* List::selectedItem() const { return _selectedIndex ? &_items[*_selectedIndex] : nullptr; }

void List::onRowChange(ListItemRenderer& row) {
    // Deselecting the other rows below re-enters this method through their CHANGE events; those
    // calls return here because their row is no longer selected.
    if (!row.isSelected() || _selectedIndex == row.index()) return;
    _selectedIndex = row.index();
    for (const auto& other : _renderers)
        if (other.get() != &row) other->setSelected(false);
    // A listener may dispose the list.
    auto alive = weak_from_this().lock();
    change.dispatch();
}

void List::clearRows() {
    // Disconnected first, since the handlers hold raw row pointers.
    _rowConnections.disconnectAll();
    for (const auto& row : _renderers) row->dispose();
    _renderers.clear();
    _items.clear();
    _selectedIndex.reset();
}

void List::dispose() {
    if (isDisposed()) return;
    clearRows();
    change.removeAll();
    ScrollContainer::dispose();
}

}  // namespace platform::controls
