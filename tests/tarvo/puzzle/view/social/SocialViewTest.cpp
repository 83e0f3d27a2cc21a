/*
 * Checks when a SocialView runs its build hook and what disposing it lets go of. A counting
 * subclass stands in for the hook, so the tests can watch it as the view joins and leaves a Stage.
 * Each test creates its ReleaseQueue first, so the queue outlives the stage and the views, which
 * are destroyed before it.
 */
#include "tarvo/puzzle/view/social/SocialView.h"

#include <gtest/gtest.h>

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/wiring/ReleaseQueue.h"

namespace tarvo::puzzle {
namespace {

class CountingView : public SocialView {
public:
    int builds = 0;

protected:
    void build() override { ++builds; }
};

TEST(SocialView, BuildsOnEveryArrivalOnTheStage) {
    platform::wiring::ReleaseQueue releases;
    auto stage = std::make_shared<platform::display::Stage>(1024, 768);
    auto view = std::make_shared<CountingView>();
    EXPECT_EQ(view->builds, 0);
    stage->addChild(view);
    EXPECT_EQ(view->builds, 1);
    view->removeFromParent();
    // Leaving the stage must not build: the count stays 1 until the second addChild makes it 2.
    EXPECT_EQ(view->builds, 1);
    stage->addChild(view);
    EXPECT_EQ(view->builds, 2);
    view->removeFromParent(true);
}

TEST(SocialView, DisposeDropsTheListenersOfBothSignalsAndTheChildren) {
    platform::wiring::ReleaseQueue releases;
    auto stage = std::make_shared<platform::display::Stage>(1024, 768);
    auto view = std::make_shared<CountingView>();
    auto child = std::make_shared<platform::display::Quad>(10, 10, 0xFFFFFF);
    view->addChild(child);
    int heard = 0;
    // The returned values stay in scope to the end, so the zero counts below cannot come from
    // their destruction.
    auto challenge = view->startChallenge.add([&](std::shared_ptr<FacebookFriendVO>) { ++heard; });
    auto invite = view->startInvite.add([&](std::shared_ptr<FacebookFriendVO>) { ++heard; });
    view->dispose();
    EXPECT_TRUE(view->isDisposed());
    EXPECT_TRUE(child->isDisposed());
    EXPECT_EQ(view->startChallenge.numListeners(), 0u);
    EXPECT_EQ(view->startInvite.numListeners(), 0u);
    view->startChallenge.dispatch(std::make_shared<FacebookFriendVO>());
    EXPECT_EQ(heard, 0);
    // A disposed view does not build again.
    stage->addChild(view);
    EXPECT_EQ(view->builds, 0);
    view->removeFromParent();
}

}  // namespace
}  // namespace tarvo::puzzle
