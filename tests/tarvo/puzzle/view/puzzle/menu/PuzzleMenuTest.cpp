/*
 * Operates the game screen's sliding menu with simulated touches and checks its buttons, handle,
 * help panel and timer tab. A touch or a direct call starts a change, and the slides behind it
 * advance only as frames run, so most tests act, wait about half a second and then compare
 * positions. The slider rests at one of three places, closed, open or pulled across for help, and
 * keeps its open state apart from where it stands. Each test gets a new menu, with image loading
 * and analytics replaced before it is built and restored after it is gone.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "platform/display/GlowFilter.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/runtime/MainQueue.h"
#include "platform/services/RecordingAnalyticsClient.h"
#include "tarvo/puzzle/analytics/GoogleAnalyticsService.h"
#include "tarvo/puzzle/model/services/ImageLoaderRequest.h"
#include "tarvo/puzzle/view/WidgetFixture.h"
#include "tarvo/puzzle/view/components/ImageLoader.h"
#include "tarvo/puzzle/view/puzzle/menu/MenuButton.h"
#include "tarvo/puzzle/view/puzzle/menu/PuzzleHelp.h"
#include "tarvo/puzzle/view/puzzle/menu/PuzzleMenuSlider.h"
#include "tarvo/puzzle/view/puzzle/menu/PuzzleMenuView.h"

namespace tarvo::puzzle {
namespace {

using platform::display::TouchProcessor;
using Hit = platform::services::RecordingAnalyticsClient::Hit;

// The menu upper-cases button labels and help headers, so "Home" is expected as "HOME" and
// "Scroll" as "SCROLL", whereas the help bodies keep their case. "Hint" serves four buttons, each
// adding its number.
SliderMenuText texts() {
    SliderMenuText t;
    t.puzzleMenuHome = "Home";
    t.puzzleMenuHelp = "Help";
    t.puzzleMenuHint = "Hint";
    t.puzzleMenuCenter = "Center";
    t.helpHeaderScrollTray = "Scroll";
    t.helpBodyScrollTray = "Swipe the tray";
    t.helpHeaderTakePiece = "Take";
    t.helpBodyTakePiece = "Pull a piece out";
    t.helpHeaderSave = "Save";
    t.helpBodySave = "Saved at every snap";
    t.helpHeaderZoom = "Zoom";
    t.helpBodyZoom = "Pinch";
    t.helpHeaderMove = "Move";
    t.helpBodyMove = "Two fingers";
    t.helpHeaderRotate = "Rotate";
    t.helpBodyRotate = "Tap a piece";
    return t;
}

// The menu on the widgets' stage, its help picture loading from the packaged file through
// a queue drained by hand, and the analytics recorded.
class PuzzleMenuTest : public widget_test::WidgetTest {
protected:
    // Loader and analytics go in before the menu, so whatever it loads or reports uses the
    // replacements. Texts and counter are set before it joins the stage, where the tests find them
    // displayed.
    void SetUp() override {
        WidgetTest::SetUp();
        loaders = ImageLoaderRequest::install({nullptr, &queue});
        installedAnalytics = GoogleAnalyticsService::install(analytics);
        menu = std::make_shared<PuzzleMenuView>(nullptr, 0.5);
        menu->sliderMenuTextObject = texts();
        // 3725 s reads 01:02:05, with a different value in each of the hours, minutes and seconds.
        menu->secondCounter = 3725;
        stage->addChild(menu);
        slider = menu->slider().get();
    }
    // The menu is disposed first, while the replaced services are still there for it, and they are
    // put back afterwards.
    void TearDown() override {
        stage->removeChildren(0, -1, true);
        installedAnalytics.restore();
        loaders.restore();
    }
    // Drains the queue before each frame, so loaded pictures arrive in step with the animation.
    // The limit of 100 rounds keeps a task that queues itself again from hanging the test.
    void seconds(double total) {
        for (double t = 0; t < total - 1e-9; t += 1.0 / 60) {
            for (int i = 0; i < 100 && !queue.empty(); ++i) queue.drain();
            frame();
        }
    }
    // A finger on the handle from one stage x to another, in five moves.
    void dragHandle(float fromX, float toX) {
        // Measured once, as the slider moves only sideways during the drag.
        const float y = handleY();
        touches.beginTouch(TouchProcessor::MOUSE_ID, fromX, y);
        frame();
        // The fifth move lands on the target itself: from 10 to 110 the finger passes 30, 50, 70,
        // 90 and 110. The slider has therefore caught up before the finger lifts.
        for (int i = 1; i <= 5; ++i) {
            touches.moveTouch(TouchProcessor::MOUSE_ID, fromX + (toX - fromX) * i / 5, y);
            frame();
        }
        touches.endTouch(TouchProcessor::MOUSE_ID, toX, y);
        frame();
    }
    float handleY() const {
        const auto b = slider->handle()->getBounds(nullptr);
        return b.y + b.height / 2;
    }
    // 10 inside the handle's right edge, a part that is on screen even with the menu closed. It is
    // measured at each call because the handle travels with the slider.
    float handleX() const {
        const auto b = slider->handle()->getBounds(nullptr);
        return b.x + b.width - 10;
    }
    // Counts the panels on the slider by type, so an old one left beside its successor would show
    // up.
    int helpPanels() const {
        int n = 0;
        for (const auto& child : slider->children()) n += dynamic_cast<PuzzleHelp*>(child.get()) != nullptr;
        return n;
    }

    // Declared before loaders, which holds its address: members are destroyed in reverse order, so
    // the queue outlives its user.
    platform::runtime::MainQueue queue;
    platform::wiring::ScopedInstall<ImageLoaderRequest::Services> loaders;
    std::shared_ptr<platform::services::RecordingAnalyticsClient> analytics =
        std::make_shared<platform::services::RecordingAnalyticsClient>();
    platform::wiring::ScopedInstall<std::shared_ptr<platform::services::AnalyticsClient>> installedAnalytics;
    std::shared_ptr<PuzzleMenuView> menu;
    // Owned by the menu and valid only as long as it is.
    PuzzleMenuSlider* slider = nullptr;
};

TEST_F(PuzzleMenuTest, ButtonsByNameWithTheirLabelsAndHitAreasOffScreenWhileClosed) {
    struct Case {
        const char* name;
        const char* label;
        float x, y;
        // Tells which object carries the filter: the icon if true, the whole button if false.
        bool feedback;
    } cases[] = {{"btn_home", "HOME", -75, 30, true},     {"btn_help", "HELP", -75, 130, true},
                 {"btn_reset", "CENTER", -75, 230, true}, {"btn_hint1", "HINT 1", -80, 360, false},
                 {"btn_hint2", "HINT 2", -80, 440, false}, {"btn_hint3", "HINT 3", -80, 520, false},
                 {"btn_hint4", "HINT 4", -80, 610, false}};
    // An ASSERT, as the loop below indexes both lists by the same number.
    ASSERT_EQ(slider->buttons().size(), std::size(cases));
    EXPECT_EQ(slider->x(), PuzzleMenuSlider::CLOSED_X);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        const auto& button = *slider->buttons()[i];
        EXPECT_EQ(button.name(), c.name);
        EXPECT_EQ(button.hitArea()->name(), c.name);
        EXPECT_EQ(button.label()->text(), c.label);
        EXPECT_EQ(button.x(), c.x);
        EXPECT_EQ(button.y(), c.y);
        // Measured in the button's own space, so the rectangle must start at its origin, whatever
        // the icon covers.
        const auto hit = button.hitArea()->getBounds(&button);
        EXPECT_EQ(hit.x, 0);
        EXPECT_EQ(hit.y, 0);
        EXPECT_FLOAT_EQ(hit.width, 80);
        EXPECT_FLOAT_EQ(hit.height, 90);
        // Closed, the whole hit area lies left of the screen.
        EXPECT_LE(button.hitArea()->getBounds(nullptr).right(), 0);
        // Centred 6 below the icon.
        EXPECT_FLOAT_EQ(button.label()->y(), button.icon()->height() + 6);
        // The label's left edge lies 70 before the icon's middle, so it reaches out past the icon
        // evenly when its width is 140.
        EXPECT_FLOAT_EQ(button.label()->x() + 70, button.icon()->width() / 2);
        EXPECT_EQ(button.icon()->filter() != nullptr, c.feedback);
        EXPECT_EQ(button.filter() != nullptr, !c.feedback) << "the hint buttons cast the shadow as a whole";
    }
    // Only the handle shows at the left edge.
    EXPECT_GT(slider->handle()->getBounds(nullptr).right(), 0);
}

TEST_F(PuzzleMenuTest, HomeHelpAndCentreGlowWhilePressedTheHintsDoNot) {
    // Closed, the hit areas are off the screen and no finger could reach them.
    slider->setX(PuzzleMenuSlider::OPEN_X);
    std::vector<std::string> triggered;
    menu->addEventListener(platform::display::Event::TRIGGERED, [&](platform::display::Event& e) {
        triggered.push_back(static_cast<platform::display::DisplayObject*>(e.target())->name());
    }).release();
    for (const auto& button : slider->buttons()) {
        SCOPED_TRACE(button->name());
        const auto b = button->hitArea()->getBounds(nullptr);
        // Near the hit area's right edge, right of the icon: the rectangle counts, not the icon.
        const float x = b.x + 78, y = b.y + 40;
        touches.beginTouch(TouchProcessor::MOUSE_ID, x, y);
        frame();
        const bool hint = button->name().starts_with("btn_hint");
        // Checked between touch and release, since the glow lasts only as long as the finger is
        // down.
        EXPECT_EQ(button->glowing(), !hint);
        if (!hint) {
            EXPECT_TRUE(dynamic_cast<platform::display::GlowFilter*>(button->icon()->filter().get()));
        }
        touches.endTouch(TouchProcessor::MOUSE_ID, x, y);
        frame();
        EXPECT_FALSE(button->glowing());
        if (!hint) {
            // The icon has one filter at a time, so the shadow has to be put back once the glow
            // ends.
            EXPECT_TRUE(dynamic_cast<platform::display::DropShadowFilter*>(button->icon()->filter().get()));
        }
    }
    // One event a button, in the order of the loop; the hint buttons report a tap even though they
    // never glow.
    EXPECT_EQ(triggered, (std::vector<std::string>{"btn_home", "btn_help", "btn_reset", "btn_hint1", "btn_hint2",
                                                   "btn_hint3", "btn_hint4"}));
}

TEST_F(PuzzleMenuTest, AHandleTapWhoseEndIsExactlyAtItsStartToggles) {
    const float x = handleX(), y = handleY();
    tap(x, y);
    seconds(0.5);
    EXPECT_TRUE(slider->isOpen());
    EXPECT_EQ(slider->x(), PuzzleMenuSlider::OPEN_X);
    // Open, the arrow has made half a turn and moved from 44 to 34; closing must undo both.
    EXPECT_FLOAT_EQ(slider->arrow()->rotation(), std::numbers::pi_v<float>);
    EXPECT_EQ(slider->arrow()->x(), 34);

    // The handle has moved with the slider, so its x is taken again, while y still holds.
    const float open = handleX();
    tap(open, y);
    seconds(0.5);
    EXPECT_FALSE(slider->isOpen());
    EXPECT_EQ(slider->x(), PuzzleMenuSlider::CLOSED_X);
    EXPECT_EQ(slider->arrow()->rotation(), 0);
    EXPECT_EQ(slider->arrow()->x(), 44);

    // Lifted a hair away from where it went down: a drag, released left of the threshold.
    touches.beginTouch(TouchProcessor::MOUSE_ID, x, y);
    frame();
    // The release alone differs from the start, by 0.5, with no move in between. That is enough to
    // make it a drag, and the slider is then judged by its position instead of being toggled.
    touches.endTouch(TouchProcessor::MOUSE_ID, x + 0.5f, y);
    frame();
    seconds(0.5);
    EXPECT_FALSE(slider->isOpen());
}

TEST_F(PuzzleMenuTest, ADragOpensFromTheThresholdOnAndIsHeldAtTheStripsWidth) {
    // The threshold is 51, half of the strip's 102, and counts as open itself: 51 opens, while
    // 50.5 does not. Distance pulled does not matter beyond that, as 80 and 102 end in the same
    // place.
    struct Case {
        float releasedAt;  // the slider's x when the finger lifts
        bool opens;
    } cases[] = {{51, true}, {50, false}, {50.5f, false}, {-60, false}, {102, true}, {80, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.releasedAt);
        // Every case starts from the closed position at rest, as the drag distance is reckoned
        // from there.
        slider->close();
        seconds(0.5);
        const float from = handleX();
        // The slider follows the finger one to one, so the finger travels the difference between
        // the wanted x and the closed one.
        dragHandle(from, from + (c.releasedAt - PuzzleMenuSlider::CLOSED_X));
        // The decision is made as the finger lifts; the position follows only after the slide.
        EXPECT_EQ(slider->isOpen(), c.opens);
        seconds(0.5);
        EXPECT_EQ(slider->x(), c.opens ? PuzzleMenuSlider::OPEN_X : PuzzleMenuSlider::CLOSED_X);
    }
    // Pulled far right: the slider stops at the strip's width while the finger goes on.
    slider->close();
    seconds(0.5);
    const float from = handleX();
    touches.beginTouch(TouchProcessor::MOUSE_ID, from, handleY());
    frame();
    touches.moveTouch(TouchProcessor::MOUSE_ID, from + 600, handleY());
    frame();
    // Read with the finger still down, before the release can start a slide that would hide how
    // far it was pulled.
    EXPECT_EQ(slider->x(), slider->background()->width());
    EXPECT_EQ(slider->background()->width(), 102);
    touches.endTouch(TouchProcessor::MOUSE_ID, from + 600, handleY());
    frame();
}

TEST_F(PuzzleMenuTest, HelpPullsTheSliderAcrossAndShowsOnePanelAfterTheMove) {
    menu->openPuzzleMenu();
    seconds(0.5);
    // Drops the "open menu" event, so that only the help event is compared.
    analytics->clear();
    menu->showHelp();
    EXPECT_EQ(analytics->hits(), (std::vector<Hit>{{Hit::Kind::Event, "Puzzle/Action", "show help", std::nullopt}}));
    seconds(0.45);
    EXPECT_EQ(helpPanels(), 0) << "the panel comes only once the slider is there";
    // Brings the total to 0.55 s. The slide ends between the two checks, and the panel follows it.
    seconds(0.1);
    EXPECT_EQ(slider->x(), PuzzleMenuSlider::HELP_X);
    ASSERT_EQ(helpPanels(), 1);
    const auto& help = *slider->help();
    EXPECT_EQ(help.x(), -950);
    EXPECT_TRUE(slider->isOpen()) << "the help position leaves open as it was";
    EXPECT_EQ(help.title()->text(), "HELP");
    EXPECT_EQ(help.title()->fontName(), "UbuntuBold");

    // The picture arrives, then the twelve texts over it, and the panel fades in and flattens.
    seconds(0.1);
    ASSERT_TRUE(help.picture()->isLoaded());
    EXPECT_FLOAT_EQ(help.picture()->image()->width(), 810);
    // Six pairs of header and body: even indexes are headers, the odd one after each is its body.
    // Index 10 is thus the header of the sixth pair, "Rotate", and body 1 stands 20 under header
    // 0.
    ASSERT_EQ(help.texts().size(), 12u);
    EXPECT_EQ(help.texts()[0]->text(), "SCROLL");
    EXPECT_EQ(help.texts()[0]->x(), 80);
    EXPECT_EQ(help.texts()[0]->y(), 340);
    EXPECT_EQ(help.texts()[1]->text(), "Swipe the tray");
    EXPECT_EQ(help.texts()[1]->y(), 360);
    EXPECT_EQ(help.texts()[5]->width(), 160);
    EXPECT_EQ(help.texts()[10]->text(), "ROTATE");
    EXPECT_EQ(help.texts()[10]->x(), 640);
    EXPECT_EQ(help.texts()[10]->y(), 620);
    // The fade is under way here and over 0.7 s later, when the panel is also found flattened into
    // one fixed drawing.
    EXPECT_LT(help.picture()->alpha(), 1);
    seconds(0.7);
    EXPECT_EQ(help.picture()->alpha(), 1);
    EXPECT_TRUE(help.isFlattened());

    // Help again: a fresh panel in place of the old one.
    menu->showHelp();
    seconds(0.6);
    EXPECT_EQ(helpPanels(), 1);
    EXPECT_NE(slider->help().get(), &help);

    // The handle, still counting as open, takes the whole menu back with the panel.
    tap(handleX(), handleY());
    seconds(0.5);
    EXPECT_FALSE(slider->isOpen());
    EXPECT_EQ(slider->x(), PuzzleMenuSlider::CLOSED_X);
    EXPECT_EQ(helpPanels(), 1);
}

TEST_F(PuzzleMenuTest, TheTimerTabSlidesAwayAtTheStartAndBackWithTheFinalTime) {
    const auto& tab = *menu->timerTab();
    EXPECT_EQ(tab.x(), std::round((1024 - tab.width()) / 2));
    EXPECT_EQ(tab.y(), 0);
    EXPECT_EQ(menu->timerLabel()->text(), "01:02:05");
    // The counter alone does not redraw the label. startTimer() does, turning 59 into 00:00:59
    // before the tab leaves.
    menu->secondCounter = 59;
    menu->startTimer();
    EXPECT_EQ(menu->timerLabel()->text(), "00:00:59");
    seconds(0.5);
    // Raised by exactly its own height, so its lower edge meets the top of the screen.
    EXPECT_EQ(tab.y(), -tab.height());
    EXPECT_LE(tab.getBounds(nullptr).bottom(), 0) << "out of sight";
    EXPECT_TRUE(tab.isFlattened());

    menu->feedback(3725);
    EXPECT_EQ(menu->secondCounter, 3725);
    EXPECT_EQ(menu->timerLabel()->text(), "01:02:05");
    // A flattened tab shows a fixed drawing, so it must be released or the final time would stay
    // unseen behind the old one.
    EXPECT_FALSE(tab.isFlattened());
    seconds(0.5);
    EXPECT_EQ(tab.y(), 0);
}

TEST_F(PuzzleMenuTest, DisposedMidSlideTheMenuLeavesNoTweenAndStartsNone) {
    menu->openPuzzleMenu();
    EXPECT_EQ(analytics->hits(), (std::vector<Hit>{{Hit::Kind::Event, "Puzzle/Action", "open menu", std::nullopt}}));
    menu->startTimer();
    seconds(0.2);
    menu->showHelp();
    seconds(0.2);
    auto* tab = menu->timerTab().get();
    auto* arrow = slider->arrow().get();
    auto& juggler = platform::motion::Juggler::main();
    // These make sure that slides are really in flight at this point. Without them the checks
    // after dispose() would pass on a menu that had nothing to stop.
    ASSERT_TRUE(juggler.containsTweens(tab));
    ASSERT_TRUE(juggler.containsTweens(slider));
    const float tabY = tab->y();

    menu->dispose();
    EXPECT_EQ(menu->parent(), nullptr);
    EXPECT_FALSE(juggler.containsTweens(tab)) << "the tab does not slide back";
    EXPECT_FALSE(juggler.containsTweens(slider));
    EXPECT_FALSE(juggler.containsTweens(arrow));
    // Long enough for any slide left over to move the tab, and for the help panel that was waiting
    // for the slider to appear.
    seconds(1);
    EXPECT_EQ(tab->y(), tabY);
    EXPECT_EQ(slider->help(), nullptr) << "no help panel after the menu is gone";
    // A second dispose() has to pass without harm.
    menu->dispose();
}

}  // namespace
}  // namespace tarvo::puzzle
