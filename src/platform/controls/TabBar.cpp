/*
 * Keeps labels and tab quads in two parallel lists, where one index names both the label and its
 * quad. A touch ending on a tab and the first frame both go through setSelectedIndex, which alone
 * changes the selection and reports it.
 */
#include "platform/controls/TabBar.h"

#include "platform/display/Event.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"

namespace platform::controls {

TabBar::TabBar() {
    // The kit validates a control when it is first drawn; frames run before drawing.
    _firstFrame = addEventListener(display::Event::ENTER_FRAME, [this](display::Event&) {
        _firstFrame.disconnect();
        // Checked once: an earlier selection stays, and a bar still empty at this frame keeps -1.
        if (_selectedIndex < 0 && !_labels.empty()) setSelectedIndex(0);
    });
}

void TabBar::addItem(std::string label, float tabWidth) {
    auto tab = std::make_shared<display::Quad>(tabWidth, 40, 0x444444);
    const int index = static_cast<int>(_tabs.size());
    // The tab is captured as a plain pointer, since a shared one held by its own listener would
    // keep it alive.
    tab->addEventListener(display::TouchEvent::TOUCH, [this, index, t = tab.get()](display::Event& e) {
        auto& touchEvent = static_cast<display::TouchEvent&>(e);
        if (touchEvent.getTouch(t, display::TouchPhase::ENDED)) setSelectedIndex(index);
    }).release();
    _labels.push_back(std::move(label));
    _tabs.push_back(tab);
    addChild(tab);
    layout();
}

void TabBar::setSelectedIndex(int index) {
    if (index < -1 || index >= numItems() || index == _selectedIndex) return;
    _selectedIndex = index;
    dispatchEventWith(display::Event::CHANGE);
}

std::optional<std::string> TabBar::selectedLabel() const {
    if (_selectedIndex < 0) return std::nullopt;
    return _labels[static_cast<std::size_t>(_selectedIndex)];
}

void TabBar::setWidth(float v) {
    _width = v;
    layout();
}

void TabBar::layout() {
    if (_tabs.empty()) return;
    // Tabs share the bar's width when it has one, else keep their own.
    const float each = _width > 0 ? _width / static_cast<float>(_tabs.size()) : _tabs.front()->width();
    // With a width of 300, three tabs get 100 each, at x 0, 100 and 200.
    for (std::size_t i = 0; i < _tabs.size(); ++i) {
        _tabs[i]->setX(each * static_cast<float>(i));
        _tabs[i]->setWidth(each);
    }
}

}  // namespace platform::controls
