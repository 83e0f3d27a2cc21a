#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/runtime/MainQueue.h"
#include "platform/services/NativeAlert.h"
#include "platform/services/RatingClient.h"
#include "platform/wiring/Lifetime.h"

namespace platform::services {

// A rating prompt of the game's own. It keeps its launch count in a file, so the count
// goes on across runs; when automatic prompting is on and the count reaches the number
// of launches set, the launch shows the prompt as an in-game panel with the three
// choices. Rate opens the store page of the app (the store address followed by the
// platform's store id) in the browser and declining ends the prompting for good; later
// starts the count again. The prompt shows the texts last set.
class LocalRatingClient : public RatingClient {
public:
    struct Options {
        std::filesystem::path counterFile;  // empty: counts in memory only
        std::string storeUrl;               // the store's address for an app, before its id
        std::string platform = "iOS";       // whose store id rate opens
    };

    // The queue must outlive the client. Without an alert the prompt never shows.
    LocalRatingClient(runtime::MainQueue& queue, std::shared_ptr<NativeAlert> alert, Options options);

    bool isSupported() const override { return true; }
    std::string version() const override { return "1.0"; }
    std::string state() const override;
    void setMessages(const std::string& title, const std::string& message, const std::string& rateLabel,
                     const std::string& declineLabel, const std::string& laterLabel) override;
    void setAutoPrompt(bool on) override { _autoPrompt = on; }
    void setLaunchesUntilPrompt(int launches) override { _launchesUntilPrompt = launches; }
    void setStoreId(const std::string& platform, const std::string& id) override { _storeIds[platform] = id; }
    void setDebugMode(bool on) override { _debug = on; }
    void applicationLaunched() override;

    int launches() const { return _launches; }
    // The store address rate opens; empty without a store id for the platform.
    std::string storeAddress() const;

private:
    struct Texts {
        std::string title, message, rate, decline, later;
    };

    void load();
    void save() const;
    void prompt();
    void answered(std::optional<int> button);

    runtime::MainQueue& _queue;
    std::shared_ptr<NativeAlert> _alert;
    Options _options;
    Texts _texts;
    std::map<std::string, std::string> _storeIds;
    bool _autoPrompt = false, _debug = false, _showing = false;
    int _launchesUntilPrompt = 0;
    // Kept in the counter file.
    int _launches = 0;
    bool _finished = false;  // rated or declined
    wiring::Lifetime _lifetime;
};

}  // namespace platform::services
