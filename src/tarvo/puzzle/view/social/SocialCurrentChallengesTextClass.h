#pragma once

#include <string>

namespace tarvo::puzzle {

// The texts of the challenge rows, set from the locale by the screen's mediator before
// the list is built. The first five hold their text ids until then.
struct SocialCurrentChallengesTextClass {
    inline static std::string YOU_ARE_CHALLENGING = "social_you_are_challenging";
    inline static std::string YOU_CHALLENGED = "social_you_challenged";
    inline static std::string CHALLENGED_YOU = "social_challenged_you";
    inline static std::string YOU_WON_FROM = "social_you_won_from";
    inline static std::string YOU_LOST_FROM = "social_you_lost_from";
    inline static std::string SOCIAL_EQUALIZED;
    inline static std::string PIECES;
    // The locale code that picks a puzzle's name.
    inline static std::string LOCALE;
    inline static std::string ACCEPT;
    inline static std::string DECLINE;
    inline static std::string CONTINUE;
};

}  // namespace tarvo::puzzle
