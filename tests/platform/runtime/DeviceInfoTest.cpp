/*
 * Checks how the language code is chosen from the environment, the system's locale and an explicit
 * setting, and the shape of the system description. The language sources are tried in order of
 * rank, so the test sets them from the weakest to the strongest.
 */
#include "platform/runtime/DeviceInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>

namespace platform::runtime {
namespace {

TEST(DeviceInfo, LanguageCodeComesFromTheLocaleEnvironment) {
    struct Case {
        const char* lang;  // nullptr: unset
        const char* code;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", "de"}, {"fr_FR", "fr"}, {"nl", "nl"}, {"NL_be", "nl"},
        {"C", "en"},           {"POSIX", "en"}, {"", "en"},   {nullptr, "en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang ? c.lang : "(unset)");
        if (c.lang) ::setenv("LANG", c.lang, 1);
        else ::unsetenv("LANG");
        EXPECT_EQ(DeviceInfo::languageCode(), c.code);
    }
    // The system's preferred locale comes before LANG, a code set before both.
    ::setenv("LANG", "de_DE.UTF-8", 1);
    // Has to come after the table above: this value stays set for the process and would outrank
    // LANG in its cases.
    DeviceInfo::setSystemLanguage("nl_BE");
    EXPECT_EQ(DeviceInfo::languageCode(), "nl");
    // "C" names no language, so the choice falls back to LANG, still "de_DE.UTF-8".
    DeviceInfo::setSystemLanguage("C");
    EXPECT_EQ(DeviceInfo::languageCode(), "de") << "no language in the system's locale";
    DeviceInfo::setLanguageCode("fr");
    EXPECT_EQ(DeviceInfo::languageCode(), "fr");
}

TEST(DeviceInfo, OsTextNamesSystemShortReleaseAndModel) {
    const std::string text = DeviceInfo::osText();
    std::istringstream words(text);
    std::string system, release, model;
    words >> system >> release >> model;
    EXPECT_EQ(system, "Linux") << text;
    // Digits and exactly one dot: of a kernel release such as "6.8.0-45-generic" only "6.8" may
    // remain.
    EXPECT_EQ(release.find_first_not_of("0123456789."), std::string::npos) << text;
    EXPECT_EQ(std::count(release.begin(), release.end(), '.'), 1) << text;
    EXPECT_FALSE(model.empty()) << text;
}

}  // namespace
}  // namespace platform::runtime
