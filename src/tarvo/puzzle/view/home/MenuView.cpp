/*
 * Builds the column of home buttons once, when the view first joins the stage, and stacks them by
 * their measured heights. The label strings are read at that moment, and later changes reach the
 * buttons only through updateLocalisation(). After kill() the built flag stays set, so joining the
 * stage again makes no new buttons.
 */
#include "tarvo/puzzle/view/home/MenuView.h"

#include "platform/display/Event.h"
#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/enum/AssetNameConstants.h"
#include "tarvo/puzzle/utils/PositionUtil.h"
#include "tarvo/puzzle/view/components/LabelButton.h"

namespace tarvo::puzzle {

using platform::display::Event;

namespace {
std::shared_ptr<LabelButton> makeButton(const char* texture, const char* name) {
    auto button = std::make_shared<LabelButton>(Assets::getTexture(texture));
    button->setName(name);
    return button;
}
}  // namespace

MenuView::MenuView() {
    addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { build(); }).release();
}

void MenuView::build() {
    // The view can join the stage more than once; a second pass would add a second column over the
    // first.
    if (_built) return;
    _built = true;
    const auto x = static_cast<float>(PositionUtil::x(55));

    _start = makeButton(AssetNameConstants::ATLAS_BUTTON_START, START);
    _start->setLabel(btnTextStart, 13, 116, false, 19);
    _start->setPosition(x, static_cast<float>(PositionUtil::y(172)));
    addChild(_start);

    // Each button hangs from the real bottom of the one above, its label box included.
    _settings = makeButton(AssetNameConstants::ATLAS_BUTTON_INSTELLINGEN, SETTINGS);
    _settings->setLabel(btnTextSettings, 29, 20, true, 17);
    _settings->setPosition(x, _start->y() + _start->height());
    addChild(_settings);

    _website = makeButton(AssetNameConstants::ATLAS_BUTTON_TARVO, WEBSITE);
    _website->setLabel(btnTextTarvo, 29, 20, true, 17);
    // Two pixels up, so it overlaps the button above: with that one at y 300 and 60 high, this
    // lands at 358.
    _website->setPosition(x, _settings->y() + _settings->height() - 2);
    addChild(_website);

    _back = makeButton(AssetNameConstants::ATLAS_BUTTON_BACK, BACK);
    _back->setLabel(btnTextBack, 33, 10, true, 17);
    _back->setScaleWhenDown(1);
    _back->setPosition(x, static_cast<float>(PositionUtil::y(0)));
    _back->setVisible(false);
    addChild(_back);
}

void MenuView::showBackButton(bool show) {
    if (_back) _back->setVisible(show);
}

void MenuView::updateLocalisation() {
    // Both tests count: kill() empties the pointers but leaves _built true.
    if (!_built || !_start) return;
    _start->setLabelText(btnTextStart);
    _settings->setLabelText(btnTextSettings);
    _website->setLabelText(btnTextTarvo);
    _back->setLabelText(btnTextBack);
}

void MenuView::kill() {
    showSettingsSignal.removeAll();
    // Addresses of the fields, so that reset() clears the members and not copies of them.
    for (auto* button : {&_start, &_settings, &_website, &_back}) {
        if (*button) (*button)->removeFromParent(true);
        button->reset();
    }
}

}  // namespace tarvo::puzzle
