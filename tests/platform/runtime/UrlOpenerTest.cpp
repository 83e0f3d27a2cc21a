/*
 * Checks which addresses UrlOpener::open() takes and that recording keeps them in order. The mode
 * and the recorded list are static and shared by the whole process, so the fixture sets the mode
 * and empties the list before each test.
 */
#include "platform/runtime/UrlOpener.h"

#include <gtest/gtest.h>

namespace platform::runtime {
namespace {

class UrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        UrlOpener::setMode(UrlOpener::Mode::Recording);
        UrlOpener::clearRecorded();
    }
    // Empties the list but leaves the mode at Recording for whatever runs next in the process.
    void TearDown() override { UrlOpener::clearRecorded(); }
};

TEST_F(UrlOpenerTest, OnlyAbsoluteWebAddressesAreTaken) {
    struct Case {
        const char* url;
        bool taken;
    } cases[] = {
        {"http://127.0.0.1:8765/site/nl/", true},
        {"https://brand.example/uk/register-login", true},
        {"HTTPS://Brand.Example/", true},
        {"http://brand.example", true},
        {"http://brand.example?q=1", true},
        {"ftp://brand.example/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/site/nl/", false},
        {"brand.example/nl", false},
        {"http:/brand.example", false},
        {"http://", false},
        {"https:///path", false},
        {"http://brand.example/a b", false},
        {"http://brand.example/\n--help", false},
        {" http://brand.example/", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        UrlOpener::clearRecorded();
        // gtest allows one capture of stderr at a time, so each must be ended by
        // GetCapturedStderr() before the next case.
        testing::internal::CaptureStderr();
        EXPECT_EQ(UrlOpener::open(c.url), c.taken);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(UrlOpener::recorded().size(), c.taken ? 1u : 0u);
        // A refusal is traced, without the control characters of the address.
        EXPECT_EQ(log.find("not a web address") != std::string::npos, !c.taken);
        // The first line break must be the last character, so that an address with a line break
        // cannot split the trace in two. An empty log passes as well: npos equals 0 - 1 in size_t.
        EXPECT_EQ(log.find('\n'), log.size() - 1);
    }
}

TEST_F(UrlOpenerTest, RecordingKeepsTheAddressesInOrder) {
    testing::internal::CaptureStderr();
    UrlOpener::open("http://a.example/");
    // Refused, so three calls leave two entries.
    UrlOpener::open("mailto:someone@a.example");
    UrlOpener::open("https://b.example/x");
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(UrlOpener::recorded(), (std::vector<std::string>{"http://a.example/", "https://b.example/x"}));
}

}  // namespace
}  // namespace platform::runtime
