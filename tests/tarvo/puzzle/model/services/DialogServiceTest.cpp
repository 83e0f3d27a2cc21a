/*
 * Checks how the dialog service passes the closing of a native alert on to its listeners. A
 * recording alert stands in for the platform: showAlert adds to its list, and press() or dismiss()
 * plays the user. Several services can share that one alert, so the tests look above all at which
 * service, and which listener, hears an answer.
 */
#include "tarvo/puzzle/model/services/DialogService.h"

#include <gtest/gtest.h>

#include "tarvo/puzzle/model/TraceCapture.h"
#include "platform/services/RecordingNativeAlert.h"
#include "platform/wiring/ConnectionSet.h"

namespace tarvo::puzzle {
namespace {

using platform::services::RecordingNativeAlert;

struct DialogServiceTest : ::testing::Test {
    std::shared_ptr<RecordingNativeAlert> alert = std::make_shared<RecordingNativeAlert>();
    platform::wiring::ConnectionSet connections;

    // The listener keeps a reference to heard, so the vector has to outlive the service and is
    // declared ahead of it in each test.
    std::unique_ptr<DialogService> makeService(std::vector<int>& heard) {
        auto service = std::make_unique<DialogService>(alert);
        service->init();
        connections += service->firsButtonClickedToDismissDialog.add([&heard](int i) { heard.push_back(i); });
        return service;
    }
};

TEST_F(DialogServiceTest, EachCloseIsReportedOnceWithItsButtonOrAsCancelled) {
    struct Case {
        const char* name;
        std::function<void(RecordingNativeAlert&)> close;
        int expected;
    };
    const Case cases[] = {
        {"OK", [](RecordingNativeAlert& a) { a.press(0); }, 0},
        {"Cancel", [](RecordingNativeAlert& a) { a.press(1); }, 1},
        {"dismissed", [](RecordingNativeAlert& a) { a.dismiss(); }, DialogService::CANCELLED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> heard;
        auto service = makeService(heard);
        service->showAlert("Log in to Facebook?", "", "OK", {"Cancel"});
        const auto& shown = alert->shown().back();
        EXPECT_EQ(shown.title, "Log in to Facebook?");
        EXPECT_EQ(shown.cancelLabel, "OK");
        EXPECT_EQ(shown.otherLabels, (std::vector<std::string>{"Cancel"}));
        // Showing an alert reports nothing by itself; the first report comes with the close.
        EXPECT_TRUE(heard.empty());
        c.close(*alert);
        // Comparing the whole vector checks the button and also that it was reported only once.
        EXPECT_EQ(heard, (std::vector<int>{c.expected}));
    }
}

TEST_F(DialogServiceTest, AnswersReachOnlyTheInstanceThatShowedTheAlert) {
    std::vector<int> heardA, heardB;
    auto a = makeService(heardA);
    auto b = makeService(heardB);
    a->showAlert("A", "", "OK");
    b->showAlert("B", "", "OK", {"Cancel"});
    alert->press(1);  // B's, the newest
    EXPECT_TRUE(heardA.empty());
    EXPECT_EQ(heardB, (std::vector<int>{1}));
    // With B's alert closed, A's is the newest one still open and takes this press.
    alert->press(0);
    EXPECT_EQ(heardA, (std::vector<int>{0}));
    EXPECT_EQ(heardB.size(), 1u);
}

TEST_F(DialogServiceTest, AOneShotListenerIsSpentOnItsOwnAlert) {
    DialogService service(alert);
    service.init();
    int logins = 0;
    // Only button 0 counts as a login, but any close uses the listener up.
    service.firsButtonClickedToDismissDialog.addOnce([&](int i) { logins += i == 0 ? 1 : 0; }).release();
    service.showAlert("Log in to Facebook?", "", "OK", {"Cancel"});
    // The dismissal reaches the listener as CANCELLED, which spends it without adding a login. If
    // cancelled closes were not reported, it would still be waiting when the next alert's OK
    // comes.
    alert->dismiss();

    // A later alert's OK must not run the first question's answer.
    service.showAlert("Something else", "", "OK");
    alert->press(0);
    EXPECT_EQ(logins, 0);
}

TEST_F(DialogServiceTest, WithoutAFacilityNothingIsShownAndTheFailureIsTraced) {
    test::TraceCapture traces;
    // Built without an alert, so showAlert has nothing to call; it must trace the failure and
    // return normally.
    DialogService service;
    service.init();
    service.showAlert("title", "", "OK");
    EXPECT_NE(traces.text().find(":: KRT :: DialogService :: message :: ERROR::"), std::string::npos);
}

TEST_F(DialogServiceTest, AnAnswerAfterTheServiceIsGoneIsDropped) {
    std::vector<int> heard;
    auto service = makeService(heard);
    service->showAlert("title", "", "OK");
    service.reset();
    // The fixture still owns the alert and the alert is still open, so the press is real and only
    // its receiver is gone.
    alert->press(0);
    EXPECT_TRUE(heard.empty());

    // A listener may drop the service that is reporting to it.
    service = makeService(heard);
    // This listener destroys the service in the middle of its dispatch. The service must not touch
    // its own members after that, and the listener added by makeService must still have been heard
    // exactly once.
    connections += service->firsButtonClickedToDismissDialog.add([&](int) { service.reset(); });
    service->showAlert("title", "", "OK");
    alert->press(0);
    EXPECT_EQ(service, nullptr);
    EXPECT_EQ(heard, (std::vector<int>{0}));
}

}  // namespace
}  // namespace tarvo::puzzle
