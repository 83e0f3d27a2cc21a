#pragma once

#include <memory>

#include "platform/services/RatingClient.h"
#include "platform/wiring/ConnectionSet.h"
#include "platform/wiring/Injector.h"

namespace tarvo::puzzle {

class Config;

// Sets up the platform's rating prompt: its texts in the app language, the store ids,
// the launches before the prompt, and one launch reported per start of the app. The
// prompt's outcomes go to analytics under "RatingDialog".
class TarvoApplicationRater {
public:
    static constexpr int LAUNCHES_UNTIL_PROMPT = 5;

    TarvoApplicationRater() = default;
    TarvoApplicationRater(const TarvoApplicationRater&) = delete;
    TarvoApplicationRater& operator=(const TarvoApplicationRater&) = delete;

    // The RatingClient when one is mapped; without one init() traces an error and goes on.
    void inject(platform::wiring::Injector& injector);

    // Every step in one guarded block: a failing step is traced ("ERROR::" and its
    // message) and the app goes on. Called on every visit of home; the launch is
    // reported on the first call of the run only.
    void init(const Config& config);
    // The prompt's title, message and the labels rate, decline and later in the current language.
    void setMessages(const Config& config);

private:
    std::shared_ptr<platform::services::RatingClient> _client;
    bool _listening = false;
    bool _launchReported = false;
    platform::wiring::ConnectionSet _connections;
};

}  // namespace tarvo::puzzle
