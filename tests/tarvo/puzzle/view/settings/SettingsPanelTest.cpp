#include <optional>
#include <string>
#include <vector>

#include "platform/controls/ScrollContainer.h"
#include "tarvo/puzzle/enum/SettingEventNames.h"
#include "tarvo/puzzle/signals/ConfigChangedSignal.h"
#include "tarvo/puzzle/signals/SettingsWriteSignal.h"
#include "tarvo/puzzle/view/components/DifficultyButton.h"
#include "tarvo/puzzle/view/components/LabelButton.h"
#include "tarvo/puzzle/view/components/RadioButton.h"
#include "tarvo/puzzle/view/home/HomeFixture.h"
#include "tarvo/puzzle/view/home/MenuView.h"
#include "tarvo/puzzle/view/settings/SettingsMediator.h"
#include "tarvo/puzzle/view/settings/SettingsView.h"

namespace tarvo::puzzle::test {
namespace {

class SettingsPanelTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        connections += context->injector().getInstance<SettingsWriteSignal>()->add(
            [this](const SettingsVO& record) { writes.push_back(record); });
        connections += context->injector().getInstance<ConfigChangedSignal>()->add([this] { ++changes; });
    }

    // The home screen with its settings panel opened by the menu's button.
    std::shared_ptr<SettingsView> openPanel(const std::shared_ptr<HomeView>& home) {
        tap(*home->menu()->settingsButton());
        return home->settingsView();
    }
    // As the panel's buttons send their choices: on the panel, not bubbling.
    static void send(SettingsView& panel, const std::string& type, const std::string& text) {
        panel.dispatchEventWith(type, false, text);
    }
    // A finger on the check box of a language button (its label takes no touches).
    void tapBox(const RadioButton& button) {
        const auto at = button.localToGlobal({12, 12});
        touches->beginTouch(platform::display::TouchProcessor::MOUSE_ID, at.x, at.y);
        frame();
        touches->endTouch(platform::display::TouchProcessor::MOUSE_ID, at.x, at.y);
        frame();
    }
    void clearCounts() {
        writes.clear();
        changes = 0;
    }
    // The names of the selected buttons of a group.
    template <class Buttons>
    static std::vector<std::string> selected(const Buttons& buttons) {
        std::vector<std::string> names;
        for (const auto& b : buttons)
            if (b->isSelected()) names.push_back(b->name());
        return names;
    }

    std::vector<SettingsVO> writes;
    int changes = 0;
};

TEST_F(SettingsPanelTest, EveryChoiceSetsConfigByItsMapAndWritesTheRecordOnce) {
    struct Case {
        const char* event;
        const char* text;
        const char* before;  // the value the case starts from
        const char* after;
    } cases[] = {
        // Piece counts and the old level names; anything else leaves the count.
        {"level", "4", "54", "4"},        {"level", "beginner", "54", "4"},   {"level", "24", "54", "24"},
        {"level", "40", "54", "40"},      {"level", "54", "70", "54"},        {"level", "intermediate", "70", "54"},
        {"level", "70", "54", "70"},      {"level", "96", "54", "96"},        {"level", "150", "54", "150"},
        {"level", "240", "54", "240"},    {"level", "advanced", "54", "240"}, {"level", "504", "54", "504"},
        {"level", "expert", "54", "504"}, {"level", "756", "54", "756"},      {"level", "dope", "54", "756"},
        {"level", "1000", "54", "1000"},  {"level", "uber", "54", "1000"},    {"level", "15", "96", "96"},
        {"level", "Beginner", "96", "96"}, {"level", "", "96", "96"},         {"level", "150", "150", "150"},
        // Languages: the four codes and the Dutch name; anything else is Dutch.
        {"locale", "nl", "en", "nl"},     {"locale", "nederlands", "en", "nl"}, {"locale", "de", "en", "de"},
        {"locale", "fr", "en", "fr"},     {"locale", "en", "nl", "en"},       {"locale", "it", "en", "nl"},
        {"locale", "NL", "en", "nl"},     {"locale", "", "en", "nl"},         {"locale", "de", "de", "de"},
        // Backgrounds, which send no change.
        {"background", "black", "wood", "black"}, {"background", "white", "wood", "white"},
        {"background", "pattern", "wood", "pattern"}, {"background", "wood", "black", "wood"},
        {"background", "red", "black", "wood"}, {"background", "", "pattern", "wood"},
    };
    auto home = firstVisit();
    auto panel = openPanel(home);
    ASSERT_TRUE(panel);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.event) + " \"" + c.text + "\"");
        const std::string event = c.event;
        if (event == "level") config->setDifficulty(c.before);
        if (event == "locale") config->setLocale(c.before);
        if (event == "background") config->setBackground(c.before);
        clearCounts();
        send(*panel,
             event == "level" ? SettingEventNames::LEVEL
             : event == "locale" ? std::string(SettingEventNames::LOCALES)
                                 : SettingEventNames::BACKGROUND,
             c.text);
        const std::string& value = event == "level"    ? config->difficulty()
                                   : event == "locale" ? config->locale()
                                                       : config->background();
        EXPECT_EQ(value, c.after);
        EXPECT_EQ(changes, event != "background" && std::string(c.before) != c.after ? 1 : 0);
        // Written after every choice, also one that changed nothing.
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(writes[0].difficulty, config->difficulty());
        EXPECT_EQ(writes[0].language, config->locale());
        EXPECT_EQ(writes[0].background, config->background());
        EXPECT_FALSE(writes[0].debug);
    }
}

TEST_F(SettingsPanelTest, PanelShowsItsControlsInPlaceAndSelectsWhatConfigHolds) {
    auto home = firstVisit();
    config->setDifficulty("150");
    auto panel = openPanel(home);
    ASSERT_TRUE(panel && panel->isBuilt());
    ASSERT_TRUE(panel->scroller());
    EXPECT_EQ(panel->scroller()->viewWidth(), 650);
    EXPECT_EQ(panel->scroller()->viewHeight(), 610);
    EXPECT_TRUE(panel->scroller()->hasElasticEdges());
    EXPECT_TRUE(panel->scroller()->isEnabled());
    EXPECT_EQ(panel->scroller()->x(), 339);
    EXPECT_EQ(panel->scroller()->y(), 157);
    EXPECT_EQ(panel->titleLabel()->text(), "Settings");

    const std::vector<std::string> counts = {"54", "70", "96", "150", "240", "504", "756", "1000"};
    const auto& countButtons = panel->difficultyButtons();
    ASSERT_EQ(countButtons.size(), counts.size());
    for (std::size_t i = 0; i < counts.size(); ++i) {
        SCOPED_TRACE(counts[i]);
        EXPECT_EQ(countButtons[i]->name(), counts[i]);
        EXPECT_EQ(countButtons[i]->label()->text(), counts[i]);
        EXPECT_EQ(countButtons[i]->x(), 30 + static_cast<float>(i % 2) * 86);
        EXPECT_EQ(countButtons[i]->y(), 100 + static_cast<float>(i / 2) * 70);
    }
    const std::vector<std::pair<std::string, std::string>> languages = {
        {"en", "ENGLISH"}, {"nl", "NEDERLANDS"}, {"de", "DEUTSCH"}, {"fr", "FRANCAIS"}};
    const auto& languageButtons = panel->languageButtons();
    ASSERT_EQ(languageButtons.size(), languages.size());
    for (std::size_t i = 0; i < languages.size(); ++i) {
        EXPECT_EQ(languageButtons[i]->name(), languages[i].first);
        EXPECT_EQ(languageButtons[i]->label()->text(), languages[i].second);
        EXPECT_EQ(languageButtons[i]->x(), 300);
        EXPECT_EQ(languageButtons[i]->y(), 100 + static_cast<float>(i) * 50);
    }
    EXPECT_EQ(selected(countButtons), std::vector<std::string>{"150"});
    EXPECT_EQ(selected(languageButtons), std::vector<std::string>{"en"});

    // A real tap through the scroll container: the count and the language are taken, the
    // title follows the language at once and the language names stay as they are.
    clearCounts();
    tap(*countButtons[6]);
    tapBox(*languageButtons[2]);
    EXPECT_EQ(config->difficulty(), "756");
    EXPECT_EQ(config->locale(), "de");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(writes.size(), 2u);
    EXPECT_EQ(selected(countButtons), std::vector<std::string>{"756"});
    EXPECT_EQ(selected(languageButtons), std::vector<std::string>{"de"});
    EXPECT_EQ(panel->titleLabel()->text(), "Einstellungen");
    EXPECT_EQ(home->menu()->settingsButton()->label()->text(), "EINSTELLUNGEN");
    EXPECT_EQ(languageButtons[2]->label()->text(), "DEUTSCH");
    EXPECT_EQ(languageButtons[0]->label()->text(), "ENGLISH");

    // A count that names no button selects none; tapping one then selects and writes it.
    config->setDifficulty("15");
    EXPECT_TRUE(selected(countButtons).empty());
    clearCounts();
    tap(*countButtons[4]);
    EXPECT_EQ(selected(countButtons), std::vector<std::string>{"240"});
    EXPECT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].difficulty, "240");
    // The taps reached the home screen too, which does nothing with them.
    EXPECT_TRUE(screenRequests.empty());
}

TEST_F(SettingsPanelTest, FieldsAreFilledBeforeTheBuildAndThePageIsSentOncePerHomeVisit) {
    auto home = firstVisit();
    config->setLocale("fr");
    // Filled at registration, before the panel builds.
    SettingsView panel;
    SettingsMediator mediator;
    mediator.view = std::shared_ptr<SettingsView>(&panel, [](SettingsView*) {});
    context->injector().injectInto(mediator);
    mediator.onRegister();
    EXPECT_FALSE(panel.isBuilt());
    EXPECT_EQ(panel.locale, "fr");
    EXPECT_EQ(panel.difficulty, config->difficulty());
    EXPECT_EQ(panel.titleTextGeneral, "Réglages");
    EXPECT_EQ(panel.background, "wood");
    EXPECT_EQ(panel.availabaleLanguages, SettingsView::languages());
    EXPECT_EQ(panel.possibleDifficulties, LevelConstants::possibleDifficulties);
    mediator.onRemove();
    analytics->clear();

    // Opened, closed and opened again: one panel, one page.
    auto first = openPanel(home);
    tap(*home->menu()->backButton());
    auto again = openPanel(home);
    EXPECT_EQ(again, first);
    EXPECT_EQ(pagesNamed("Home/Settings/"), 1);
    EXPECT_EQ(selected(again->languageButtons()), std::vector<std::string>{"fr"});

    // A new visit makes a new panel and sends the page again; the old panel's mediator is
    // gone with its home and hears no more changes.
    leave(home);
    config->setLocale("nl");
    EXPECT_EQ(first->titleLabel()->text(), "Réglages");
    auto next = visitHome();
    openPanel(next);
    EXPECT_NE(next->settingsView(), first);
    EXPECT_EQ(pagesNamed("Home/Settings/"), 2);
    EXPECT_EQ(next->settingsView()->titleLabel()->text(), "Instellingen");
}

}  // namespace
}  // namespace tarvo::puzzle::test
