/*
 * Counts launches and asks the player for a rating once enough have been made. The constructor
 * loads the saved count and answer; applicationLaunched() raises the count and may open the panel;
 * answered() turns the button into saved state and a signal. Texts, limit and automatic prompting
 * must be set before a launch is reported, because that call reads them.
 */
#include "platform/services/LocalRatingClient.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

#include "platform/runtime/Files.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/UrlOpener.h"
#include "platform/runtime/WebAddress.h"

namespace platform::services {

namespace {
using Json = nlohmann::ordered_json;
// The panel's buttons: the first label is the alert's cancel button.
constexpr int kRate = 0, kLater = 1, kDecline = 2;
}  // namespace

LocalRatingClient::LocalRatingClient(runtime::MainQueue& queue, std::shared_ptr<NativeAlert> alert, Options options)
    : _queue(queue), _alert(std::move(alert)), _options(std::move(options)) {
    load();
}

std::string LocalRatingClient::state() const {
    return "launches " + std::to_string(_launches) + " of " + std::to_string(_launchesUntilPrompt) +
           (_autoPrompt ? ", prompts" : ", does not prompt") + (_finished ? ", answered" : "") + (_debug ? ", debug" : "");
}

void LocalRatingClient::setMessages(const std::string& title, const std::string& message, const std::string& rateLabel,
                                    const std::string& declineLabel, const std::string& laterLabel) {
    _texts = {title, message, rateLabel, declineLabel, laterLabel};
}

std::string LocalRatingClient::storeAddress() const {
    // An unset id and an empty one both give no address, so rate never opens the store address
    // without an id.
    const auto it = _storeIds.find(_options.platform);
    if (it == _storeIds.end() || it->second.empty()) return {};
    return _options.storeUrl + runtime::percentEncode(it->second);
}

void LocalRatingClient::load() {
    if (_options.counterFile.empty()) return;
    const auto saved = runtime::Files::readText(_options.counterFile);
    const Json counter = saved ? runtime::Json::parse(*saved).value_or(Json()) : Json();
    if (!counter.is_object()) return;
    // Each field is checked by itself, so one of the wrong type keeps its default; a negative
    // count becomes 0.
    if (counter.contains("launches") && counter["launches"].is_number_integer())
        _launches = std::max(0, counter["launches"].get<int>());
    if (counter.contains("answered") && counter["answered"].is_boolean()) _finished = counter["answered"].get<bool>();
}

void LocalRatingClient::save() const {
    if (_options.counterFile.empty()) return;
    runtime::Files::writeText(_options.counterFile, Json{{"launches", _launches}, {"answered", _finished}}.dump());
}

void LocalRatingClient::applicationLaunched() {
    ++_launches;
    save();
    // A limit of 0 turns prompting off. The test is >=, so a panel dismissed at launch 5 of 5
    // comes back at launch 6.
    if (_autoPrompt && !_finished && !_showing && _launchesUntilPrompt > 0 && _launches >= _launchesUntilPrompt)
        prompt();
}

void LocalRatingClient::prompt() {
    if (!_alert) return;
    _showing = true;
    _alert->show(_texts.title, _texts.message, _texts.rate, {_texts.later, _texts.decline},
                 _lifetime.guard([this](std::optional<int> button) { answered(button); }));
    // Posted rather than dispatched, so listeners don't run inside applicationLaunched().
    _queue.post(_lifetime.guard([this] { shown.dispatch(); }));
}

void LocalRatingClient::answered(std::optional<int> button) {
    _showing = false;
    // No button was chosen: count and answer stay as they are.
    if (!button) {
        cancelled.dispatch();
        return;
    }
    if (*button == kLater) {
        // With a limit of 5, the next prompt comes five launches from now.
        _launches = 0;
        save();
        later.dispatch();
        return;
    }
    // Saved before the browser opens or listeners run, so the answer is already kept whatever they
    // do.
    _finished = true;
    save();
    if (*button == kRate) {
        const std::string address = storeAddress();
        if (!address.empty()) runtime::UrlOpener::open(address);
        rate.dispatch();
    } else if (*button == kDecline) {
        decline.dispatch();
    }
}

}  // namespace platform::services
