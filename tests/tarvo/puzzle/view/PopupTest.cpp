/*
 * Checks the popup base class and the overlay that hosts popups. A popup builds its panel, close
 * image and tab when it first reaches the stage, and then lets the subclass add its content.
 * Closing only sends a signal: the owner decides what happens, and may even destroy the popup from
 * inside that signal. The overlay sends its own close signal for taps beside the popup, and its
 * clean disposes what it hosts.
 */
#include "tarvo/puzzle/view/components/PopupBase.h"

#include <cmath>

#include "platform/display/TouchEvent.h"
#include "tarvo/puzzle/view/components/PopupOverlayView.h"
#include "tarvo/puzzle/view/WidgetFixture.h"

using tarvo::puzzle::PopupBase;
using tarvo::puzzle::PopupOverlayView;

namespace {

// Counts how often the two building hooks run. Load passes on to the base, which builds the
// standard parts, while init adds one empty sprite to stand for a subclass's content.
class CountingPopup : public PopupBase {
public:
    int loads = 0, inits = 0;

protected:
    void load() override {
        ++loads;
        PopupBase::load();
    }
    void init() override {
        ++inits;
        addChild(std::make_shared<platform::display::Sprite>());
    }
};

class PopupTest : public widget_test::WidgetTest {
protected:
    std::shared_ptr<CountingPopup> popup = std::make_shared<CountingPopup>();
};

}  // namespace

TEST_F(PopupTest, BuildsOnceOnTheStageWithItsPanelCloseImageAndTab) {
    popup->titleString = "Nieuwe puzzel";
    popup->tabColor = 1;
    EXPECT_EQ(popup->numChildren(), 0);  // nothing before the stage
    stage->addChild(popup);
    // Leaving the stage and coming back must not build a second time, which the counters and the
    // child count below confirm.
    stage->removeChild(popup);
    stage->addChild(popup);
    EXPECT_EQ(popup->loads, 1);
    EXPECT_EQ(popup->inits, 1);
    ASSERT_EQ(popup->numChildren(), 4);  // background, close image, tab, then the content

    auto bg = std::dynamic_pointer_cast<platform::display::Scale9Image>(popup->getChildAt(0));
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->texture(), texture("greyBackground9"));
    EXPECT_EQ(bg->grid(), (platform::display::Rect{14, 14, 61, 61}));
    EXPECT_EQ(bg->width(), 800);
    EXPECT_EQ(bg->height(), 700);

    auto close = popup->getChildByName("closeButtonPressed");
    ASSERT_EQ(close, popup->getChildAt(1));
    // The image keeps 13 from the right edge of the 800 wide panel and, below, the same from the
    // top.
    EXPECT_EQ(close->x(), 800 - texture("close_button")->width() - 13);
    EXPECT_EQ(close->y(), 13);

    auto tab = std::dynamic_pointer_cast<tarvo::puzzle::Tab>(popup->getChildAt(2));
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->label().text(), "NIEUWE PUZZEL");
    // Centred on the panel, whose middle is at 400, and rounded to a whole position.
    EXPECT_EQ(tab->x(), std::round(400 - tab->width() / 2));
    EXPECT_EQ(tab->y(), -8);
    // The title was upper-cased on its way in; this text is already in capitals and keeps its line
    // break.
    popup->setTabText("PELMOR CORVEL:\nDE MOLEN");
    EXPECT_EQ(tab->label().text(), "PELMOR CORVEL:\nDE MOLEN");
}

TEST_F(PopupTest, DisposedByItsOwnerInsideItsOwnCloseSignal) {
    stage->addChild(popup);
    popup->setPosition(112, 34);
    int closes = 0;
    // A weak pointer does not keep the popup alive, so it can tell whether the popup is really
    // gone after the tap.
    std::weak_ptr<CountingPopup> watch = popup;
    // The listener captures the fixture by reference and not a copy of the shared pointer, which
    // would hold on to the popup and keep the weak pointer from expiring.
    popup->closeSignal.add([&] {
        ++closes;
        popup->removeFromParent(true);
        popup.reset();  // the owner's last reference
    }).release();
    const auto close = watch.lock()->getChildByName("closeButtonPressed")->getBounds(nullptr);
    tap(close.x + close.width / 2, close.y + close.height / 2);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(stage->numChildren(), 0);
}

TEST_F(PopupTest, DisposeDropsListenersAndPartsOnce) {
    stage->addChild(popup);
    int closes = 0;
    popup->closeSignal.add([&] { ++closes; }).release();
    // Holds the close image past the dispose, so its parent and listeners can still be checked.
    auto close = popup->getChildByName("closeButtonPressed");
    popup->dispose();
    popup->dispose();
    EXPECT_TRUE(popup->isDisposed());
    EXPECT_EQ(popup->closeSignal.numListeners(), 0u);
    EXPECT_EQ(close->parent(), nullptr);
    EXPECT_FALSE(close->hasEventListener(platform::display::TouchEvent::TOUCH));
    EXPECT_EQ(popup->numChildren(), 1);  // only the subclass's own content is left to it
    // Disposing is not closing, so the signal must not have fired.
    EXPECT_EQ(closes, 0);
}

TEST_F(PopupTest, OverlayClosesOnTheLayerOnlyAndCleanKeepsTheLayer) {
    auto overlay = std::make_shared<PopupOverlayView>();
    stage->addChild(overlay);
    ASSERT_EQ(overlay->numChildren(), 1);
    auto layer = overlay->getChildAt(0);
    EXPECT_EQ(layer->width(), 1024);
    EXPECT_EQ(layer->height(), 768);
    int closes = 0;
    overlay->closeSignal.add([&] { ++closes; }).release();

    overlay->clean();  // nothing hosted
    EXPECT_EQ(overlay->numChildren(), 1);
    EXPECT_EQ(overlay->getChildAt(0), layer);

    overlay->addChild(popup);
    // The 800 x 700 panel now covers x from 112 to 912 and y from 34 to 734. The tap at (500, 400)
    // falls on it, while the one at (50, 400) hits the layer to its left.
    popup->setPosition(112, 34);
    tap(500, 400);  // on the popup
    EXPECT_EQ(closes, 0);
    tap(50, 400);  // on the layer beside it
    EXPECT_EQ(closes, 1);

    // Cleaning with a popup inside disposes that popup and takes it out, but leaves the layer in
    // place for the next one.
    overlay->clean();
    EXPECT_EQ(overlay->numChildren(), 1);
    EXPECT_TRUE(popup->isDisposed());
    EXPECT_EQ(popup->parent(), nullptr);
}
