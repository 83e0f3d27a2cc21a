/*
 * Sends pages and events through the static calls of GoogleAnalyticsService and compares what
 * reaches a recording client with what is written to std::clog. The fixture points clog at a
 * string stream and installs the recorder before a test, then undoes both. The last test replaces
 * the recorder with a client built from deploy settings and watches the pending requests of a fake
 * transport instead.
 */
#include "tarvo/puzzle/analytics/GoogleAnalyticsService.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "platform/runtime/FakeHttpTransport.h"
#include "platform/services/RecordingAnalyticsClient.h"
#include "tarvo/puzzle/model/DeploySettings.h"

using platform::services::RecordingAnalyticsClient;
using tarvo::puzzle::GoogleAnalyticsService;
using Hit = RecordingAnalyticsClient::Hit;

namespace {

class GoogleAnalyticsServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // rdbuf hands back the buffer that was in use. TearDown must restore it, or clog would go
        // on writing into a destroyed string stream.
        _old = std::clog.rdbuf(traced.rdbuf());
        installed = GoogleAnalyticsService::install(recorder);
    }
    void TearDown() override {
        installed.restore();
        std::clog.rdbuf(_old);
    }

    std::shared_ptr<RecordingAnalyticsClient> recorder = std::make_shared<RecordingAnalyticsClient>();
    std::ostringstream traced;
    platform::wiring::ScopedInstall<std::shared_ptr<platform::services::AnalyticsClient>> installed;

private:
    std::streambuf* _old = nullptr;
};

}  // namespace

TEST_F(GoogleAnalyticsServiceTest, AnEmptyLabelIsLeftOutAndABlankOneKept) {
    GoogleAnalyticsService::TrackEvent("Home", "Authentication failed");
    GoogleAnalyticsService::TrackEvent("Home", "Authentication failed", "");
    GoogleAnalyticsService::TrackEvent("Overview", "Puzzle", " ");
    GoogleAnalyticsService::TrackEvent("Puzzle/Action", "Hint", "pm_corvel_01");
    const std::vector<Hit> expected = {
        {Hit::Kind::Event, "Home", "Authentication failed", std::nullopt},
        {Hit::Kind::Event, "Home", "Authentication failed", std::nullopt},
        {Hit::Kind::Event, "Overview", "Puzzle", " "},
        {Hit::Kind::Event, "Puzzle/Action", "Hint", "pm_corvel_01"},
    };
    EXPECT_EQ(recorder->hits(), expected);
    // Events write no trace line; pages do, as the next test shows.
    EXPECT_EQ(traced.str(), "");
}

TEST_F(GoogleAnalyticsServiceTest, PagesAreTracedAndSent) {
    GoogleAnalyticsService::TrackPage("Home/Settings/");
    EXPECT_EQ(recorder->hits(), (std::vector<Hit>{{Hit::Kind::Screen, "Home/Settings/", "", std::nullopt}}));
    EXPECT_EQ(traced.str(), ":: KRT :: GoogleAnalyticsService.TrackPage() Home/Settings/\n");
}

TEST_F(GoogleAnalyticsServiceTest, UnsupportedSendsNothingAndOnlyPagesAreTraced) {
    platform::runtime::MainQueue queue;
    platform::runtime::FakeHttpTransport transport(queue);
    tarvo::puzzle::DeploySettings settings;
    settings.analyticsPropertyId = "UA-1";  // an id alone does not make analytics supported
    installed = GoogleAnalyticsService::install(GoogleAnalyticsService::createClient(transport, settings));
    EXPECT_FALSE(GoogleAnalyticsService::isSupported());
    // Drops whatever the install and the support query may have written, so the comparison below
    // covers just the two Track calls.
    traced.str("");

    GoogleAnalyticsService::TrackPage("Home");
    GoogleAnalyticsService::TrackEvent("Home", "Start", "x");
    EXPECT_TRUE(transport.pending().empty());
    EXPECT_TRUE(recorder->hits().empty());
    EXPECT_EQ(traced.str(), ":: KRT :: GoogleAnalyticsService.TrackPage() Home\n");

    // The id is still set, so the collect URL is what makes the difference: the event now becomes
    // one pending request to that URL.
    settings.analyticsCollectUrl = "http://127.0.0.1:9/collect";
    installed = GoogleAnalyticsService::install(GoogleAnalyticsService::createClient(transport, settings));
    GoogleAnalyticsService::TrackEvent("Home", "Start");
    ASSERT_EQ(transport.pending().size(), 1u);
    EXPECT_EQ(transport.pending()[0].second.url, "http://127.0.0.1:9/collect");
}
