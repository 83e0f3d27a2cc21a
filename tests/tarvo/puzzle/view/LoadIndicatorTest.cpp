/*
 * Steps the load indicator through its life frame by frame: hidden, popping in, turning, fading
 * out and finally disposed. A hide is final, so a later show must change nothing, and dispose must
 * stop both the turning and the tweens at once. The fixture puts the spinner in a holder, so
 * leaving the display tree shows as a null parent.
 */
#include "tarvo/puzzle/view/components/LoadIndicator.h"

#include "platform/display/Sprite.h"
#include "tarvo/puzzle/view/WidgetFixture.h"

using tarvo::puzzle::LoadIndicator;

namespace {

class LoadIndicatorTest : public widget_test::WidgetTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the stage is used right after it.
        WidgetTest::SetUp();
        stage->addChild(holder);
        holder->addChild(spinner);
    }
    void run(double seconds) {
        // Counts time in steps of 1/60 second, so run(0.3) gives 18 frames. The small margin keeps
        // rounding in the sum from adding one frame too many.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) frame();
    }

    std::shared_ptr<platform::display::Sprite> holder = std::make_shared<platform::display::Sprite>();
    // The fixture's own reference keeps the spinner alive after it is disposed, so its state can
    // still be read.
    std::shared_ptr<LoadIndicator> spinner = std::make_shared<LoadIndicator>();
};

}  // namespace

TEST_F(LoadIndicatorTest, PopsInAndTurnsAboutItsOrigin) {
    EXPECT_FALSE(spinner->visible());
    const auto ring = spinner->ring()->getBounds(spinner.get());
    ASSERT_GT(ring.width, 0);
    EXPECT_NEAR(ring.x + ring.width / 2, 0, 0.5);
    EXPECT_NEAR(ring.y + ring.height / 2, 0, 0.5);

    spinner->show();
    // It is visible at once but starts at alpha 0 and scale 0.01; the frames that follow bring
    // both up to 1.
    EXPECT_TRUE(spinner->visible());
    EXPECT_EQ(spinner->alpha(), 0);
    EXPECT_FLOAT_EQ(spinner->scaleX(), 0.01f);
    frame();
    // The ring turns by 0.2 radians a frame, so two frames give 0.4.
    EXPECT_NEAR(spinner->ring()->rotation(), 0.2, 1e-5);
    frame();
    EXPECT_NEAR(spinner->ring()->rotation(), 0.4, 1e-5);
    run(0.9);
    EXPECT_FLOAT_EQ(spinner->alpha(), 1);
    EXPECT_FLOAT_EQ(spinner->scaleX(), 1);
    EXPECT_FLOAT_EQ(spinner->scaleY(), 1);
}

TEST_F(LoadIndicatorTest, ShownOnceHiddenForGood) {
    spinner->show();
    run(1);
    spinner->hide();
    spinner->hide();  // harmless
    run(0.3);
    EXPECT_EQ(spinner->parent(), holder.get());  // still fading
    EXPECT_GT(spinner->alpha(), 0);
    // The fade takes longer than 0.3 seconds but is over by 0.65, and its end both removes and
    // disposes the spinner.
    run(0.35);
    EXPECT_EQ(spinner->parent(), nullptr);
    EXPECT_TRUE(spinner->isDisposed());

    spinner->show();
    run(1);
    EXPECT_FALSE(spinner->isShowing());
    EXPECT_FALSE(platform::motion::Juggler::main().containsTweens(static_cast<platform::display::DisplayObject*>(spinner.get())));
}

TEST_F(LoadIndicatorTest, HideWhileFadingInOrBeforeShowingShowsNothingMore) {
    spinner->show();
    frame();
    // The hide cuts into the running pop-in, and the show after it must not bring the spinner
    // back.
    spinner->hide();
    spinner->show();
    run(0.7);
    EXPECT_EQ(spinner->parent(), nullptr);

    auto never = std::make_shared<LoadIndicator>();
    holder->addChild(never);
    // Hiding a spinner that was never shown still disposes it, so the later show has nothing to
    // start.
    never->hide();
    never->show();
    run(0.7);
    EXPECT_TRUE(never->isDisposed());
    EXPECT_FALSE(never->visible());
}

TEST_F(LoadIndicatorTest, DisposeStopsTheTurningAndTheTweens) {
    spinner->show();
    frame();
    const float turned = spinner->ring()->rotation();
    spinner->dispose();
    spinner->dispose();
    frame();
    EXPECT_EQ(spinner->ring()->rotation(), turned);
    EXPECT_EQ(spinner->parent(), nullptr);
    EXPECT_FALSE(platform::motion::Juggler::main().containsTweens(static_cast<platform::display::DisplayObject*>(spinner.get())));
}
