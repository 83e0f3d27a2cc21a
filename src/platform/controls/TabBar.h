#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/wiring/ScopedConnection.h"

namespace platform::controls {

// A row of tabs of which one is selected. Dispatches CHANGE when the selection changes;
// when first drawn without a selection it selects its first tab.
class TabBar : public display::Sprite {
public:
    TabBar();

    void addItem(std::string label, float tabWidth);
    int numItems() const { return static_cast<int>(_labels.size()); }

    int selectedIndex() const { return _selectedIndex; }
    // -1 clears the selection; out-of-range indexes are ignored.
    void setSelectedIndex(int index);
    std::optional<std::string> selectedLabel() const;

    void setWidth(float v) override;

private:
    void layout();

    std::vector<std::string> _labels;
    std::vector<std::shared_ptr<display::DisplayObject>> _tabs;
    int _selectedIndex = -1;
    float _width = 0;
    wiring::ScopedConnection _firstFrame;
};

}  // namespace platform::controls
