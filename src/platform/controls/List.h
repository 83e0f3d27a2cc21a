#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/controls/ScrollContainer.h"
#include "platform/display/Sprite.h"
#include "platform/wiring/ConnectionSet.h"
#include "platform/wiring/Signal.h"

namespace platform::controls {

class List;

// One row of a List. The list hands it its index, itself as owner and the row's item;
// setting isSelected to a new value raises display::Event::CHANGE on the row, from which
// the list takes its selection.
class ListItemRenderer : public display::Sprite {
public:
    std::size_t index() const { return _index; }
    List* owner() const { return _owner; }
    const std::any& data() const { return _data; }
    void setData(std::any data);

    bool isSelected() const { return _selected; }
    void setSelected(bool selected);

    // The room the row takes in the list, below the row before it.
    virtual float rowHeight() const { return height(); }

protected:
    // A new item arrived in this row.
    virtual void commitData() {}

private:
    friend class List;
    std::size_t _index = 0;
    List* _owner = nullptr;
    std::any _data;
    bool _selected = false;
};

// A scrolled column of rows, one renderer per item in the given order. It keeps one
// selected row: a row that becomes selected deselects the others and raises `change`.
// Touches inside the list stop at it, so a list inside another scroller drags only itself.
class List : public ScrollContainer {
public:
    using Factory = std::function<std::shared_ptr<ListItemRenderer>()>;

    List(float width, float height);

    void setItemRendererFactory(Factory factory) { _factory = std::move(factory); }
    // Builds the rows again for these items; the selection is cleared.
    void setDataProvider(std::vector<std::any> items);

    std::optional<std::size_t> selectedIndex() const { return _selectedIndex; }
    // Null when no row is selected.
    const std::any* selectedItem() const;
    const std::vector<std::shared_ptr<ListItemRenderer>>& renderers() const { return _renderers; }

    // The selection moved to another row.
    wiring::Signal<> change;

    void dispose() override;

private:
    void clearRows();
    void onRowChange(ListItemRenderer& row);

    Factory _factory;
    std::vector<std::any> _items;
    std::vector<std::shared_ptr<ListItemRenderer>> _renderers;
    std::optional<std::size_t> _selectedIndex;
    wiring::ConnectionSet _rowConnections;
};

}  // namespace platform::controls
