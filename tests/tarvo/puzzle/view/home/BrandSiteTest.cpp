/*
 * Checks how a locale becomes the two brand addresses, the website root and the newsletter page.
 * Both start from brandSite in the shared deploy settings, which a test changes before it asks, so
 * a new value shows in the next call. Because those settings outlive a test, the fixture puts the
 * defaults back after each one.
 */
#include "tarvo/puzzle/view/home/BrandSite.h"

#include <gtest/gtest.h>

#include "tarvo/puzzle/model/DeploySettings.h"

namespace tarvo::puzzle {
namespace {

class BrandSiteTest : public ::testing::Test {
protected:
    void TearDown() override { DeploySettings::current() = DeploySettings{}; }
};

// The two lookups fall back differently: "it" and "" get int/ as website, but plain nl/ without
// register-login as newsletter page. Matching is case-sensitive, so "NL" takes the fallback too.
TEST_F(BrandSiteTest, EachLanguageHasItsSiteAndNewsletterPage) {
    DeploySettings::current().brandSite = "https://brand.example/";
    struct Case {
        const char* locale;
        const char* website;
        const char* newsletter;
    } cases[] = {
        {"nl", "https://brand.example/nl/", "https://brand.example/nl/register-login"},
        {"de", "https://brand.example/de/", "https://brand.example/de/register-login"},
        {"en", "https://brand.example/int/", "https://brand.example/uk/register-login"},
        {"fr", "https://brand.example/int/", "https://brand.example/be/register-login"},
        {"it", "https://brand.example/int/", "https://brand.example/nl/"},
        {"", "https://brand.example/int/", "https://brand.example/nl/"},
        {"NL", "https://brand.example/int/", "https://brand.example/nl/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(BrandSite::websiteRoot(c.locale), c.website);
        EXPECT_EQ(BrandSite::newsletterPage(c.locale), c.newsletter);
    }
}

TEST_F(BrandSiteTest, SitesFollowTheDeploymentAndALocalServer) {
    DeploySettings::current().brandSite = "https://brand.example/sites";  // no closing slash
    EXPECT_EQ(BrandSite::websiteRoot("de"), "https://brand.example/sites/de/");

    // The shipped settings point at the local sample server, as --server does.
    std::string error;
    // Replaces the settings as a whole, so the brandSite set above no longer counts.
    DeploySettings::current() = DeploySettings::load(PELMOR_APP_DIR "/deploy.json", error);
    ASSERT_EQ(error, "");
    EXPECT_EQ(BrandSite::websiteRoot("en"), "http://127.0.0.1:8765/site/int/");
    // Swaps the server and keeps the path: port 8765 becomes 4321, and /site stays.
    DeploySettings::current().useServer("http://127.0.0.1:4321");
    EXPECT_EQ(BrandSite::newsletterPage("en"), "http://127.0.0.1:4321/site/uk/register-login");
    EXPECT_EQ(BrandSite::websiteRoot("nl"), "http://127.0.0.1:4321/site/nl/");
}

}  // namespace
}  // namespace tarvo::puzzle
