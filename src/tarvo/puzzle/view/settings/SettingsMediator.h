#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/wiring/Injector.h"
#include "platform/wiring/Mediator.h"
#include "tarvo/puzzle/view/settings/SettingsView.h"

namespace platform::display {
class Event;
}

namespace tarvo::puzzle {

class Config;
class ConfigChangedSignal;
class SettingsWriteSignal;

// Fills the settings panel from Config, when it registers and on every change, and turns
// its taps into Config's piece count, language and background; after every tap the
// settings file is written again, also when nothing changed.
class SettingsMediator : public platform::wiring::Mediator {
public:
    std::shared_ptr<SettingsView> view;

    void inject(platform::wiring::Injector& injector);
    void onRegister() override;

    // The piece count a tapped text stands for (the counts and their old level names);
    // nullopt leaves the count as it is.
    static std::optional<std::string> levelFor(const std::string& text);
    // "nl", "en", "de" or "fr"; anything unknown is Dutch.
    static std::string localeFor(const std::string& text);
    // One of the four backgrounds; anything unknown is wood.
    static std::string backgroundFor(const std::string& text);

private:
    void refill();
    void onLevel(platform::display::Event& event);
    void onLocale(platform::display::Event& event);
    void onBackground(platform::display::Event& event);
    void write();

    std::shared_ptr<Config> _config;
    std::shared_ptr<ConfigChangedSignal> _configChangedSignal;
    std::shared_ptr<SettingsWriteSignal> _settingsWriteSignal;
};

}  // namespace tarvo::puzzle
