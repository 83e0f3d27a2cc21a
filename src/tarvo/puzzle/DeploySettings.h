#pragma once

#include <string>

namespace tarvo::puzzle {

// Per-deployment values (server addresses, store, social, analytics and push identifiers),
// read from a JSON file in the application directory rather than built into the code.
struct DeploySettings {
    std::string analyticsPropertyId;
    std::string analyticsCollectUrl;
    std::string appStoreId;
    std::string facebookAppId;
    std::string pushSenderId;

    // Missing keys keep their defaults; a missing or unreadable file gives the defaults
    // and an explanation in `error`.
    static DeploySettings load(const std::string& path, std::string& error);
    static DeploySettings& current();

    // Copies the identifiers that AppConstants exposes.
    void applyToAppConstants() const;
};

}  // namespace tarvo::puzzle
