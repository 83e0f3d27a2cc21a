/*
 * Carries settings between Config and the panel. A tap arrives as a view event whose text is
 * mapped to a known value and set on Config, and write then sends the whole record out through the
 * settings signal. In the other direction the change signal runs refill, which copies Config into
 * the view's fields. inject has to come before onRegister, which already uses the injected
 * objects.
 */
#include "tarvo/puzzle/view/settings/SettingsMediator.h"

#include <any>
#include <array>
#include <utility>

#include "platform/display/Event.h"
#include "tarvo/puzzle/enum/BackgroundConstants.h"
#include "tarvo/puzzle/enum/LevelConstants.h"
#include "tarvo/puzzle/enum/LocalesConstants.h"
#include "tarvo/puzzle/enum/SettingEventNames.h"
#include "tarvo/puzzle/enum/TextIDConstants.h"
#include "tarvo/puzzle/model/Config.h"
#include "tarvo/puzzle/signals/ConfigChangedSignal.h"
#include "tarvo/puzzle/signals/SettingsWriteSignal.h"

namespace tarvo::puzzle {

using platform::display::Event;

namespace {
// A view event's text; an event without one counts as an empty text.
std::string textOf(const Event& event) {
    // The pointer form of any_cast gives null instead of throwing when the data is missing or is
    // not exactly a std::string.
    const auto* text = std::any_cast<std::string>(&event.data());
    return text ? *text : std::string();
}
}  // namespace

void SettingsMediator::inject(platform::wiring::Injector& injector) {
    _config = injector.getInstance<Config>();
    _configChangedSignal = injector.getInstance<ConfigChangedSignal>();
    _settingsWriteSignal = injector.getInstance<SettingsWriteSignal>();
}

void SettingsMediator::onRegister() {
    connections += view->addEventListener(SettingEventNames::LEVEL, [this](Event& e) { onLevel(e); });
    connections += view->addEventListener(SettingEventNames::LOCALES, [this](Event& e) { onLocale(e); });
    connections += view->addEventListener(SettingEventNames::BACKGROUND, [this](Event& e) { onBackground(e); });
    connections += _configChangedSignal->add([this] { refill(); });
    // The signal reports only later changes, so the present state is copied once here.
    refill();
}

void SettingsMediator::refill() {
    view->locale = _config->locale();
    view->titleTextGeneral = _config->getTextById(TextIDConstants::SETTING_TITLE_GENERAL);
    view->availabaleLanguages = SettingsView::languages();
    view->difficulty = _config->difficulty();
    view->background = _config->background();
    // Has to come last, because it reads the fields set above. On a panel not built yet it does
    // nothing, and build uses the fields later.
    view->updateLocalisation();
}

std::optional<std::string> SettingsMediator::levelFor(const std::string& text) {
    // The size must equal the number of entries: a spare slot would hold null pointers, and
    // comparing a text with null is undefined. Matching is exact, so "4" and "beginner" give the
    // same level while "Expert" gives none.
    static const std::array<std::pair<const char*, const char*>, 17> kLevels = {{
        {"4", LevelConstants::LEVEL_004},        {"beginner", LevelConstants::LEVEL_004},
        {"24", LevelConstants::LEVEL_024},       {"40", LevelConstants::LEVEL_040},
        {"54", LevelConstants::LEVEL_054},       {"intermediate", LevelConstants::LEVEL_054},
        {"70", LevelConstants::LEVEL_070},       {"96", LevelConstants::LEVEL_096},
        {"150", LevelConstants::LEVEL_150},      {"240", LevelConstants::LEVEL_240},
        {"advanced", LevelConstants::LEVEL_240}, {"504", LevelConstants::LEVEL_504},
        {"expert", LevelConstants::LEVEL_504},   {"756", LevelConstants::LEVEL_756},
        {"dope", LevelConstants::LEVEL_756},     {"1000", LevelConstants::LEVEL_1000},
        {"uber", LevelConstants::LEVEL_1000},
    }};
    for (const auto& [name, level] : kLevels)
        if (text == name) return std::string(level);
    return std::nullopt;
}

// "nl" needs no test of its own, as it takes the same way out as an unknown or empty text.
std::string SettingsMediator::localeFor(const std::string& text) {
    if (text == LocalesConstants::EN || text == LocalesConstants::DE || text == LocalesConstants::FR) return text;
    return LocalesConstants::NL;
}

// An empty text also ends up as wood, so onBackground always has a value to set.
std::string SettingsMediator::backgroundFor(const std::string& text) {
    for (const char* known : {BackgroundConstants::WOOD, BackgroundConstants::BLACK, BackgroundConstants::WHITE,
                              BackgroundConstants::PATTERN})
        if (text == known) return text;
    return BackgroundConstants::WOOD;
}

void SettingsMediator::onLevel(Event& event) {
    // Config tells everyone (this panel too) when the count changes.
    if (auto level = levelFor(textOf(event))) _config->setDifficulty(*level);
    write();
}

void SettingsMediator::onLocale(Event& event) {
    // Unlike the piece count, which an unknown text leaves alone, the language is set in any case:
    // an event without text switches to Dutch.
    _config->setLocale(localeFor(textOf(event)));
    write();
}

void SettingsMediator::onBackground(Event& event) {
    _config->setBackground(backgroundFor(textOf(event)));
    write();
}

// Reads all three values back from Config instead of taking them from the event, so it must run
// after the setter; otherwise the record would hold the old value.
void SettingsMediator::write() {
    SettingsVO record;
    record.background = _config->background();
    record.language = _config->locale();
    record.difficulty = _config->difficulty();
    record.debug = false;
    _settingsWriteSignal->dispatch(record);
}

}  // namespace tarvo::puzzle
