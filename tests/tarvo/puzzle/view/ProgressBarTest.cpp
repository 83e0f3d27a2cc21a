/*
 * Drives a ProgressBar on the fixture's stage and checks its layout, its range and its touch
 * blocking. The bar is made before each test body but lays itself out with the text and
 * application size it finds when it joins the stage, so a test sets both before the bar is added.
 * run() then steps time for the bar's own filling, which lasts until value() is first called.
 */
#include "tarvo/puzzle/view/components/ProgressBar.h"

#include "platform/display/DropShadowFilter.h"
#include "tarvo/puzzle/view/WidgetFixture.h"

using tarvo::puzzle::ProgressBar;

namespace {

class ProgressBarTest : public widget_test::WidgetTest {
protected:
    void addBar() {
        bar->loadingText = "Puzzelstukjes maken";
        stage->addChild(bar);
    }
    void run(double seconds) {
        // The small margin keeps rounding in the sum of sixtieths from adding a frame, so run(1)
        // is 60 frames.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) frame();
    }

    std::shared_ptr<ProgressBar> bar = std::make_shared<ProgressBar>();
};

}  // namespace

TEST_F(ProgressBarTest, BuiltHiddenAndCentredOnTheStage) {
    tarvo::puzzle::AppConstants::APP_WIDTH = 1280;
    tarvo::puzzle::AppConstants::APP_HEIGHT = 800;
    addBar();
    EXPECT_FALSE(bar->visible());
    // Centred for 1280 x 800: (1280 - 200) / 2 = 540 and (800 - 10) / 2 = 395 for a bar of 200 x
    // 10; the inner bar lies 2 further in.
    EXPECT_EQ(bar->outerBar()->x(), 540);
    EXPECT_EQ(bar->outerBar()->y(), 395);
    EXPECT_EQ(bar->outerBar()->color(), 0xB04123u);
    EXPECT_EQ(bar->innerBar()->x(), 542);
    EXPECT_EQ(bar->innerBar()->y(), 397);
    auto shadow = std::dynamic_pointer_cast<platform::display::DropShadowFilter>(bar->innerBar()->filter());
    ASSERT_TRUE(shadow);
    EXPECT_EQ(shadow->distance(), 1);
    EXPECT_EQ(bar->labelField()->text(), "Puzzelstukjes maken");
    EXPECT_EQ(bar->labelField()->x(), 540);
    EXPECT_EQ(bar->labelField()->y(), 375);
    EXPECT_EQ(bar->getBounds(nullptr), (platform::display::Rect{0, 0, 1280, 800}));
    bar->show();
    EXPECT_TRUE(bar->visible());
    bar->label("Bijna klaar");
    EXPECT_EQ(bar->labelField()->text(), "Bijna klaar");
}

TEST_F(ProgressBarTest, ValuesAreClamped) {
    addBar();
    struct Case {
        double value, scale;
    } cases[] = {{-0.5, 0}, {0, 0}, {0.25, 0.25}, {1, 1}, {1.7, 1}};
    for (const auto& c : cases) {
        bar->value(c.value);
        EXPECT_FLOAT_EQ(bar->innerBar()->scaleX(), float(c.scale)) << c.value;
    }
}

TEST_F(ProgressBarTest, FillsByItselfUntilTheFirstValueStopsItForGood) {
    addBar();
    EXPECT_FLOAT_EQ(bar->innerBar()->scaleX(), 0.01f);
    run(2.5);
    const float halfway = bar->innerBar()->scaleX();
    EXPECT_GT(halfway, 0.3f);
    EXPECT_LT(halfway, 0.7f);
    // Lower than the fill reached by then, so this also shows that value() may move the bar back.
    bar->value(0.1);
    run(5);
    EXPECT_FLOAT_EQ(bar->innerBar()->scaleX(), 0.1f);

    // A value given before the bar is built also leaves it still.
    auto early = std::make_shared<ProgressBar>();
    early->value(0.4);
    stage->addChild(early);
    run(1);
    EXPECT_FLOAT_EQ(early->innerBar()->scaleX(), 0.4f);
}

TEST_F(ProgressBarTest, TheBackdropTakesEveryTouch) {
    auto beneath = std::make_shared<platform::display::Quad>(1024, 768);
    stage->addChild(beneath);
    addBar();
    bar->show();
    // The point is far from the bar itself, so only the backdrop can take the touch.
    EXPECT_TRUE(bar->contains(stage->hitTest({10, 10})));
    bar->hide();
    EXPECT_EQ(stage->hitTest({10, 10}), beneath.get());
    bar->dispose();
    EXPECT_TRUE(bar->innerBar()->isDisposed());
    EXPECT_TRUE(bar->labelField()->isDisposed());
}
