/*
 * Reads the per-deployment values from a JSON object over the built-in defaults, and holds the
 * pointer through which the program reaches the current set. load only returns a record; install
 * makes one current for the life of its handle. applyToAppConstants copies values, so it has to be
 * called again after a change.
 */
#include "tarvo/puzzle/model/DeploySettings.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/Json.h"
#include "tarvo/puzzle/enum/AppConstants.h"

namespace tarvo::puzzle {

namespace {
// Writes `out` only for a string value: a missing key, a number or null keeps the default it came
// in with, while an empty string does replace it.
void readText(const platform::runtime::Json::Value& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it != j.end() && it->is_string()) out = it->get<std::string>();
}

// An array replaces the whole default list, even when nothing is left of it. Entries that are not
// strings are dropped: ["a", 1, "b"] gives a and b.
void readTexts(const platform::runtime::Json::Value& j, const char* key, std::vector<std::string>& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return;
    std::vector<std::string> texts;
    for (const auto& v : *it)
        if (v.is_string()) texts.push_back(v.get<std::string>());
    out = std::move(texts);
}
}  // namespace

// A success leaves `error` untouched, so a caller that tests it afterwards has to pass it in
// empty.
DeploySettings DeploySettings::load(const std::string& path, std::string& error) {
    DeploySettings s;
    std::string reason;
    auto text = platform::runtime::Files::readText(path, &reason);
    if (!text) {
        error = "cannot read deployment settings " + (reason.empty() ? path + ": no such file" : reason);
        return s;
    }
    const auto parsed = platform::runtime::Json::parse(*text);
    if (!parsed || !parsed->is_object()) {
        error = "deployment settings " + path + " are not a JSON object";
        return s;
    }
    const auto& j = *parsed;
    readText(j, "analyticsPropertyId", s.analyticsPropertyId);
    readText(j, "analyticsCollectUrl", s.analyticsCollectUrl);
    readText(j, "appStoreId", s.appStoreId);
    readText(j, "applicationId", s.applicationId);
    readText(j, "storeUrl", s.storeUrl);
    readText(j, "facebookAppId", s.facebookAppId);
    readText(j, "pushSenderId", s.pushSenderId);
    readText(j, "contentServer", s.contentServer);
    readText(j, "facebookBonusPuzzleId", s.facebookBonusPuzzleId);
    readText(j, "seasonalPackId", s.seasonalPackId);
    readTexts(j, "seasonalPuzzleIds", s.seasonalPuzzleIds);
    readText(j, "cacheCipherKey", s.cacheCipherKey);
    readText(j, "facebookGraphUrl", s.facebookGraphUrl);
    readText(j, "brandSite", s.brandSite);
    readText(j, "crossSellServer", s.crossSellServer);
    readText(j, "backendServer", s.backendServer);
    readText(j, "backendDigestKey", s.backendDigestKey);
    readText(j, "backendDeviceSalt", s.backendDeviceSalt);
    return s;
}

void DeploySettings::useServer(std::string baseUrl) {
    // The paths below are appended directly and need the closing slash; a base with or without it
    // gives the same addresses.
    if (baseUrl.empty() || baseUrl.back() != '/') baseUrl += '/';
    contentServer = baseUrl;
    brandSite = baseUrl + "site/";
    facebookGraphUrl = baseUrl + "graph/";
    // The one address held without the closing slash, which is cut off again here.
    crossSellServer = baseUrl.substr(0, baseUrl.size() - 1);
    backendServer = baseUrl;
    storeUrl = baseUrl + "store/app/";
}

namespace {
// Returns the pointer itself by reference, so that install can exchange it. The statics are made
// at the first call, which makes the slot usable during static initialisation too.
DeploySettings*& currentSlot() {
    static DeploySettings fallback;
    static DeploySettings* settings = &fallback;
    return settings;
}
}  // namespace

DeploySettings& DeploySettings::current() { return *currentSlot(); }

platform::wiring::ScopedInstall<DeploySettings*> DeploySettings::install(DeploySettings& settings) {
    // The settings are not copied: the record has to outlive the handle.
    return {currentSlot(), &settings};
}

void DeploySettings::applyToAppConstants() const {
    AppConstants::SESSION_KEY_LIVE = analyticsPropertyId;
    AppConstants::APPSTORE_ID = appStoreId;
    AppConstants::FACEBOOK_ID = facebookAppId;
    AppConstants::GCM_SENDER_ID = pushSenderId;
}

}  // namespace tarvo::puzzle
