/*
 * Shows the settings panel with its piece count and language buttons, and reports taps as events
 * that carry the tapped button's name. The constructor only listens; build makes the children when
 * the view first reaches the stage, using the public fields as they stand then. Later changes to
 * those fields show after a call to updateLocalisation, which marks the buttons matching
 * difficulty and locale and sets the title. The button names tie it together, being both compared
 * there and sent by onTriggered.
 */
#include "tarvo/puzzle/view/settings/SettingsView.h"

#include "platform/controls/ScrollContainer.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/analytics/GoogleAnalyticsService.h"
#include "tarvo/puzzle/enum/AssetNameConstants.h"
#include "tarvo/puzzle/enum/LocalesConstants.h"
#include "tarvo/puzzle/enum/SettingEventNames.h"
#include "tarvo/puzzle/utils/PositionUtil.h"
#include "tarvo/puzzle/view/components/DifficultyButton.h"
#include "tarvo/puzzle/view/components/RadioButton.h"
#include "tarvo/puzzle/view/util/GraphicUtils.h"
#include "tarvo/puzzle/view/util/TitleUtil.h"

namespace tarvo::puzzle {

using platform::display::Event;

namespace {
constexpr float kScrollWidth = 650, kScrollHeight = 610;
constexpr float kPanelWidth = 632, kPanelHeight = 414, kPanelY = 14;
// Piece counts two a row; languages in one column beside them.
constexpr float kCountX = 30, kCountColumn = 86, kCountY = 100, kCountRow = 70;
// The language rows start at y 100, 150, 200 and 250 for the four entries of languages().
constexpr float kLanguageX = 300, kLanguageY = 100, kLanguageRow = 50;
}  // namespace

// The list is built at the first call and lives until the program ends, so the reference stays
// valid. Its order is the order of the rows on the panel.
const std::vector<SettingsView::Language>& SettingsView::languages() {
    static const std::vector<Language> list = {{LocalesConstants::EN, "English"},
                                               {LocalesConstants::NL, "Nederlands"},
                                               {LocalesConstants::DE, "Deutsch"},
                                               {LocalesConstants::FR, "Francais"}};
    return list;
}

// The page is tracked once per view made, not each time it is shown. TRIGGERED is heard on the
// view itself, where the events of the buttons deep inside the scroller arrive by bubbling.
SettingsView::SettingsView() {
    GoogleAnalyticsService::TrackPage("Home/Settings/");
    _connections += addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { build(); });
    _connections += addEventListener(Event::TRIGGERED, [this](Event& e) { onTriggered(e); });
}

// Runs once, even if the view leaves the stage and returns. availabaleLanguages must be filled by
// then: the language buttons are made only here, and a list set later adds none.
void SettingsView::build() {
    if (_built) return;
    // Set before the work starts, because updateLocalisation at the end returns early while it is
    // false.
    _built = true;
    // The whole panel lies in an elastic scroll container, so it bounces when dragged.
    _scroller = std::make_shared<platform::controls::ScrollContainer>(kScrollWidth, kScrollHeight);
    _scroller->setEnabled(true);
    _scroller->setHasElasticEdges(true);
    _scroller->setPosition(static_cast<float>(PositionUtil::x(339)), static_cast<float>(PositionUtil::y(157)));
    addChild(_scroller);
    auto content = _scroller->content();
    auto* sheet = dynamic_cast<platform::display::DisplayObjectContainer*>(content.get());

    auto panel = GraphicUtils::createWhiteDiamondPatternedBackground(kPanelWidth, kPanelHeight);
    panel->setY(kPanelY);
    sheet->addChild(panel);
    // Without the texture the panel is built all the same, just without the tab.
    if (auto texture = Assets::getTexture(AssetNameConstants::ATLAS_TABJE_TEXT)) {
        auto tab = std::make_shared<platform::display::Image>(texture);
        tab->setPosition(171, 5);
        sheet->addChild(tab);
    }
    _title = TitleUtil::createTitleLabel(titleTextGeneral, 199, 15);
    sheet->addChild(_title);

    for (std::size_t i = 0; i < possibleDifficulties.size(); ++i) {
        auto button = std::make_shared<DifficultyButton>();
        // The name holds the level, which is matched against difficulty and sent on a tap; the
        // label is only what the player reads.
        button->setName(possibleDifficulties[i].level);
        button->setLabel(possibleDifficulties[i].pieces);
        // Even indexes go left and odd ones right: index 5 lands in column 1, row 2, at x 30 + 86
        // = 116 and y 100 + 2 * 70 = 240.
        button->setPosition(kCountX + static_cast<float>(i % 2) * kCountColumn,
                            kCountY + static_cast<float>(i / 2) * kCountRow);
        sheet->addChild(button);
        _difficultyButtons.push_back(std::move(button));
    }
    for (std::size_t i = 0; i < availabaleLanguages.size(); ++i) {
        auto button = std::make_shared<RadioButton>();
        button->setName(availabaleLanguages[i].language);
        button->setLabel(availabaleLanguages[i].label);
        button->setPosition(kLanguageX, kLanguageY + static_cast<float>(i) * kLanguageRow);
        sheet->addChild(button);
        _languageButtons.push_back(std::move(button));
    }
    updateLocalisation();
}

// All buttons are cleared before the match is selected, so the previous choice does not stay
// marked. A difficulty or locale that no button is named after leaves its group with nothing
// selected.
void SettingsView::updateLocalisation() {
    if (!_built) return;
    for (const auto& button : _difficultyButtons) button->deselect();
    for (const auto& button : _difficultyButtons)
        if (button->name() == difficulty) button->select();
    for (const auto& button : _languageButtons) button->deselect();
    for (const auto& button : _languageButtons)
        if (button->name() == locale) button->select();
    if (_title) _title->setText(titleTextGeneral);
}

// Finds the button by address and sends its name; a trigger from anything else falls through
// without an event. Nothing is selected here: the marks follow when the fields are set and
// updateLocalisation runs.
void SettingsView::onTriggered(Event& event) {
    auto* target = event.target();
    for (const auto& button : _difficultyButtons)
        if (button.get() == target) return dispatchEventWith(SettingEventNames::LEVEL, false, button->name());
    for (const auto& button : _languageButtons)
        if (button.get() == target)
            return dispatchEventWith(SettingEventNames::LOCALES, false, button->name());
}

}  // namespace tarvo::puzzle
