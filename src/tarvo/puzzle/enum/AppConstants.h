#pragma once

#include <cstdint>
#include <string>

namespace tarvo::puzzle {

// Process-wide values every view lays out against, fixed once at start-up, and the
// identifiers of the deployment settings.
struct AppConstants {
    static inline int APP_WIDTH = 1024;
    static inline int APP_HEIGHT = 768;
    static inline int FULL_SCREEN_WIDTH = 1024;

    static constexpr std::uint32_t TEXT_BODY_COLOUR = 0x333333;

    static inline const std::string language = "en";
    static inline const std::string background = "wood";

    // Deployment settings (see DeploySettings): filled at start-up.
    static inline std::string SESSION_KEY_LIVE;
    static inline std::string APPSTORE_ID;
    static inline std::string FACEBOOK_ID;
    static inline std::string GCM_SENDER_ID;
};

}  // namespace tarvo::puzzle
