#pragma once

#include <memory>
#include <string>

#include "platform/wiring/Injector.h"

namespace tarvo::puzzle {

class Config;
class ConfigLoadSignal;

// Advances Config's load chain by one step for each stage reported on ConfigLoadSignal.
class ConfigLoadCommand {
public:
    std::string payload;  // the stage name

    void inject(platform::wiring::Injector& injector);
    void execute();

private:
    std::shared_ptr<Config> _config;
    std::shared_ptr<ConfigLoadSignal> _configLoadSignal;
};

}  // namespace tarvo::puzzle
