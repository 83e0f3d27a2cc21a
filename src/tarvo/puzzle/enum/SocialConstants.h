#pragma once

namespace tarvo::puzzle {

// The library's two social tiles and the home widget's two links into them.
struct SocialConstants {
    static constexpr const char* SOCIAL_SET_ITEM_TYPE_CHALLENGE = "SOCIAL_SET_ITEM_TYPE_CHALLENGE";
    static constexpr const char* SOCIAL_SET_ITEM_TYPE_CHALLENGES = "SOCIAL_SET_ITEM_TYPE_CHALLENGES";
    static constexpr const char* SOCIAL_DEEPLINK_TYPE_CHALLENGE = "SOCIAL_DEEPLINK_TYPE_CHALLENGE";
    static constexpr const char* SOCIAL_DEEPLINK_TYPE_TEASER = "SOCIAL_DEEPLINK_TYPE_TEASER";
};

}  // namespace tarvo::puzzle
