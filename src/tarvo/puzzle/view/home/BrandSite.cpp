/*
 * Maps a language to a regional folder under the configured base address. The two lookups differ
 * on purpose of page: English gets "int" for the home site but "uk" for the newsletter.
 */
#include "tarvo/puzzle/view/home/BrandSite.h"

#include "tarvo/puzzle/model/DeploySettings.h"
#include "tarvo/puzzle/enum/LocalesConstants.h"

namespace tarvo::puzzle {

namespace {
std::string site(const char* region) {
    std::string base = DeploySettings::current().brandSite;
    // Adds the slash only where it is missing, so "base" and "base/" both give "base/nl/". The
    // empty() test comes first because back() needs at least one character.
    if (base.empty() || base.back() != '/') base += '/';
    return base + region + "/";
}
}  // namespace

std::string BrandSite::websiteRoot(const std::string& locale) {
    if (locale == LocalesConstants::NL) return site("nl");
    if (locale == LocalesConstants::DE) return site("de");
    return site("int");
}

std::string BrandSite::newsletterPage(const std::string& locale) {
    constexpr const char* page = "register-login";
    if (locale == LocalesConstants::EN) return site("uk") + page;
    if (locale == LocalesConstants::NL) return site("nl") + page;
    if (locale == LocalesConstants::DE) return site("de") + page;
    if (locale == LocalesConstants::FR) return site("be") + page;
    return site("nl");
}

}  // namespace tarvo::puzzle
