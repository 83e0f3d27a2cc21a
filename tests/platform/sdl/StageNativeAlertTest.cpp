/*
 * Drives a native-style alert drawn on a display stage, with simulated touches and keys instead of
 * a window. Showing an alert queues it behind the visible one; a press, tap or cancel key closes
 * it at once, while its answer goes through the main queue and arrives when a later frame drains
 * it. The tests therefore step frames explicitly and check both moments. Answers are collected by
 * caller name, so one that reached the wrong caller would show up.
 */
#include "platform/sdl/StageNativeAlert.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <map>

#include "platform/display/Button.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchProcessor.h"

using platform::display::Stage;
using platform::display::TouchProcessor;
using platform::sdl::StageNativeAlert;
using Answer = std::optional<int>;

namespace {

// A stage, its touches and the main queue, advanced frame by frame as the game loop does.
class StageNativeAlertTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        SDL_Init(SDL_INIT_EVENTS);
        platform::display::FontRegistry::registerFont("UbuntuBold", PELMOR_APP_DIR "/fonts/UbuntuBold.ttf");
    }

    // The queue is drained before the touches advance. An answer posted by a touch in this frame
    // therefore waits for the next call, which the tests count on.
    void frame() {
        queue.drain();
        touches.advanceTime(1.0 / 60);
        stage->advanceTime(1.0 / 60);
    }
    // Press and release each get a frame of their own, so the touch processor sees them as two
    // phases of one touch.
    void tap(float x, float y) {
        touches.beginTouch(TouchProcessor::MOUSE_ID, x, y);
        frame();
        touches.endTouch(TouchProcessor::MOUSE_ID, x, y);
        frame();
    }
    // Aims at the centre of the button's bounds. An index without a button fails the assertion and
    // returns before any touch is made.
    void tapButton(int index) {
        auto r = alert.buttonBounds(index);
        ASSERT_TRUE(r) << "no button " << index;
        tap(r->x + r->width / 2, r->y + r->height / 2);
    }
    static void pushKey(SDL_Scancode code) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.scancode = code;
        e.key.keysym.sym = SDL_GetKeyFromScancode(code);
        SDL_PushEvent(&e);
        // SDL runs event watches inside SDL_PushEvent, so a listener of that kind has seen the key
        // before this flush. Flushing keeps keys from piling up between cases.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // nothing else reads this queue here
    }
    StageNativeAlert::AnswerCallback recordAs(const std::string& who) {
        return [this, who](Answer a) { answers[who].push_back(a); };
    }

    // Declaration order matters: the touch processor and the alert are built from the stage, and
    // the alert from the queue as well, so those must come first.
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(1024, 768);
    TouchProcessor touches{*stage};
    platform::runtime::MainQueue queue;
    StageNativeAlert alert{stage, queue, {"UbuntuBold", "UbuntuBold", "UbuntuBold"}};
    std::map<std::string, std::vector<Answer>> answers;
};

}  // namespace

TEST_F(StageNativeAlertTest, ATappedButtonAnswersItsOwnCallerOnALaterFrame) {
    alert.show("Facebook", "", "OK", {"Cancel"}, recordAs("login"));
    alert.show("No internet", "", "OK", {}, recordAs("retry"));
    EXPECT_EQ(alert.visibleTitle(), "Facebook");
    EXPECT_EQ(alert.queuedCount(), 1u);
    EXPECT_TRUE(answers.empty());

    // Index 0 is the OK button and the other labels follow from 1, so this is Cancel. The bounds
    // are copied before the tap closes the alert.
    auto cancel = *alert.buttonBounds(1);
    tap(cancel.x + 5, cancel.y + 5);
    // Closed by the last touch, answered on the frame after it.
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(alert.visibleTitle(), "No internet");
    frame();
    EXPECT_EQ(answers, (std::map<std::string, std::vector<Answer>>{{"login", {1}}}));

    tapButton(0);
    frame();
    EXPECT_EQ(answers["retry"], std::vector<Answer>{0});
    EXPECT_EQ(answers["login"], std::vector<Answer>{1});
    EXPECT_FALSE(alert.isShowing());
    // Once the last alert has closed, its layer has left the stage too.
    EXPECT_EQ(stage->numChildren(), 0);
}

TEST_F(StageNativeAlertTest, EscapeAndBackCancelOnlyTheVisibleAlert) {
    struct Case {
        SDL_Scancode key;
        bool dismisses;
    } cases[] = {{SDL_SCANCODE_ESCAPE, true}, {SDL_SCANCODE_AC_BACK, true}, {SDL_SCANCODE_RETURN, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(SDL_GetScancodeName(c.key));
        answers.clear();
        alert.show("Quit?", "", "OK", {}, recordAs("first"));
        alert.show("Later", "", "OK", {}, recordAs("second"));
        pushKey(c.key);
        frame();
        frame();
        // A cancelling key closes only the first alert and leaves one press to make. Return closes
        // neither, so the else branch presses once more and both kinds of case end with nothing
        // showing.
        if (c.dismisses) {
            EXPECT_EQ(answers["first"], std::vector<Answer>{std::nullopt});
            EXPECT_EQ(alert.visibleTitle(), "Later");
        } else {
            EXPECT_TRUE(answers.empty());
            alert.press(0);
        }
        alert.press(0);
        frame();
        EXPECT_FALSE(alert.isShowing());
    }
}

TEST_F(StageNativeAlertTest, ModalAndAboveWhatIsAddedLater) {
    auto below = std::make_shared<platform::display::Sprite>();
    // One opaque white pixel, scaled to 1024 by 768, makes a button that covers the whole stage,
    // so a tap anywhere would trigger it if the alert let it through.
    auto tex = platform::display::Texture::fromPixels(std::vector<std::uint8_t>(4, 255).data(), 1, 1);
    auto button = std::make_shared<platform::display::Button>(tex);
    button->setScaleX(1024);
    button->setScaleY(768);
    int triggered = 0;
    button->addEventListener(platform::display::Event::TRIGGERED, [&](platform::display::Event&) { ++triggered; }).release();
    stage->addChild(button);

    alert.show("Saved", "Your puzzle was saved.", "OK", {}, recordAs("saved"));
    stage->addChild(below);  // a popup opened after the alert
    frame();
    // Index -1 means the last child, the one drawn on top. The sprite was added after the alert,
    // so the frame in between must have put the alert's layer back above it.
    EXPECT_EQ(stage->getChildAt(-1), alert.layer());
    tap(20, 20);  // outside the panel: the dim layer takes it and nothing closes
    EXPECT_EQ(triggered, 0);
    EXPECT_TRUE(alert.isShowing());

    alert.press(0);
    // The same tap as before now reaches the button, which shows that the alert, and not the
    // button's setup, held it back.
    tap(20, 20);
    EXPECT_EQ(triggered, 1);
}

TEST_F(StageNativeAlertTest, AnAnswerMayShowTheNextAlert) {
    alert.show("No internet", "", "OK", {}, [this](Answer a) {
        answers["retry"].push_back(a);
        alert.show("No internet", "", "OK", {}, recordAs("again"));
    });
    alert.press(0);
    // The press has closed the alert, but its callback has not run yet. The callback runs inside
    // the next frame's drain, and only then does the second alert appear.
    EXPECT_FALSE(alert.isShowing());
    frame();
    EXPECT_TRUE(alert.isShowing());
    alert.dismiss();
    frame();
    EXPECT_EQ(answers["retry"], std::vector<Answer>{0});
    // Dismissing answers with nullopt, which keeps it distinct from button 0.
    EXPECT_EQ(answers["again"], std::vector<Answer>{std::nullopt});
}

TEST_F(StageNativeAlertTest, PressingWhatDoesNotExistIsAFaultOfTheCaller) {
    EXPECT_THROW(alert.press(0), std::logic_error);
    EXPECT_THROW(alert.dismiss(), std::logic_error);
    alert.show("t", "m", "OK", {"A", "B"}, recordAs("x"));
    // OK, A and B have the indexes 0, 1 and 2, so 2 is the last valid one and 3 has no bounds.
    EXPECT_TRUE(alert.buttonBounds(2));
    EXPECT_FALSE(alert.buttonBounds(3));
    EXPECT_THROW(alert.press(3), std::logic_error);
    EXPECT_THROW(alert.press(-1), std::logic_error);
    // Three buttons stack inside the panel, one under another.
    EXPECT_EQ(alert.buttonBounds(0)->x, alert.buttonBounds(2)->x);
    EXPECT_LT(alert.buttonBounds(0)->bottom(), alert.buttonBounds(1)->y);
    // A frame is run so that an answer wrongly posted by one of the refused presses would be
    // delivered and noticed.
    frame();
    EXPECT_TRUE(answers.empty());
}
