#pragma once

#include <string>

namespace tarvo::puzzle {

// The brand's web sites, one per region, each a folder of the deployment's brandSite
// base address: "uk", "nl", "de", "be" and the international "int".
struct BrandSite {
    // The root page of the site the home menu's web-site button opens: the Dutch and
    // German sites for those languages, the international one for every other.
    static std::string websiteRoot(const std::string& locale);
    // The newsletter sign-up page: the site of the language's country (French readers
    // get the Belgian one), or the root of the Dutch site for an unknown language.
    static std::string newsletterPage(const std::string& locale);
};

}  // namespace tarvo::puzzle
