/*
 * Presses the four hint buttons of the puzzle menu and checks what each one shows: hint 1 toggles
 * a zoomable preview of the puzzle, hints 2 to 4 open a popup with text and, for 3 and 4, a
 * picture. Presses go through press() into the menu's showHint(), which swaps preview and popup,
 * sets the glow on the slider's buttons and records an analytics event. Pictures arrive only when
 * a test answers or fails the request, and fades and tweens move only when seconds() or frame()
 * runs, so checks before and after those calls see different stages of the same change.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/display/DropShadowFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/TextUtils.h"
#include "platform/motion/Juggler.h"
#include "platform/services/RecordingAnalyticsClient.h"
#include "tarvo/puzzle/analytics/GoogleAnalyticsService.h"
#include "tarvo/puzzle/model/DeploySettings.h"
#include "tarvo/puzzle/view/components/CacheableImageLoader.h"
#include "tarvo/puzzle/view/components/LabelButton.h"
#include "tarvo/puzzle/view/components/LoadIndicator.h"
#include "tarvo/puzzle/view/puzzle/components/PuzzlePreviewComponent.h"
#include "tarvo/puzzle/view/puzzle/menu/PuzzleMenuSlider.h"
#include "tarvo/puzzle/view/puzzle/menu/PuzzleMenuView.h"
#include "tarvo/puzzle/view/puzzle/popup/PopupFixture.h"
#include "tarvo/puzzle/view/puzzle/popup/PuzzleHintPopup.h"

namespace tarvo::puzzle {
namespace {

using platform::display::TouchProcessor;
using Hit = platform::services::RecordingAnalyticsClient::Hit;

// Builds a puzzle with texts for hints 2 to 4. Hint 2 is filled by position, its fourth string
// being the English text and its fifth the Dutch. Hint 4 has no Dutch text on purpose, for the
// check on missing translations.
std::shared_ptr<PuzzleItemVO> hintedItem(const std::string& id = "pm_windmills", const std::string& category = "corvel") {
    auto item = popup_test::item(id, category);
    item->language["nl"] = "De molens";
    item->hint2 = {"", "", "", "The miller's story", "Het verhaal van de molenaar", "", ""};
    item->hint3.puzzle_hint_hires = popup_test::kPictures + id + "_hint3.jpg";
    item->hint3.en = "Look at the sails";
    item->hint3.nl = "Kijk naar de wieken";
    item->hint4.puzzle_hint_hires = popup_test::kPictures + id + "_hint4.jpg";
    item->hint4.en = "Find the cat";
    return item;
}

// The concept texts become the first line of hint 2's popup, chosen by the puzzle's category.
SliderMenuText texts() {
    SliderMenuText t;
    t.puzzleMenuHint = "Hint";
    t.conceptCorvel = "Busy scenes";
    t.conceptTesmar = "Fairy tales";
    t.conceptBrisel = "Nature";
    return t;
}

platform::bitmap::Picture previewPicture() { return tarvo::puzzle::test::pattern(600, 418); }

// The menu on the widgets' stage with a 600 x 418 preview, its hint pictures asked of a
// fake transport, and the analytics recorded.
class PuzzleHintsTest : public popup_test::PopupTest {
protected:
    // The deploy settings are shared by the whole process and one test adds seasonal ids, so each
    // test starts from defaults. Analytics go in before the menu exists, so no event can reach
    // another client. The slider is put at its open place directly, which spares the tests a
    // slide.
    void SetUp() override {
        PopupTest::SetUp();
        DeploySettings::current() = DeploySettings{};
        installedAnalytics = GoogleAnalyticsService::install(analytics);
        menu = std::make_shared<PuzzleMenuView>(std::make_shared<platform::bitmap::Picture>(previewPicture()), 0.8);
        menu->sliderMenuTextObject = texts();
        stage->addChild(menu);
        slider = menu->slider().get();
        slider->setX(PuzzleMenuSlider::OPEN_X);
    }
    void TearDown() override {
        installedAnalytics.restore();
        PopupTest::TearDown();
    }
    // Each press uses the current item, so a test can swap the item first. Other languages call
    // showHint() directly.
    void press(int hint) { menu->showHint(item, hint, "en"); }

    // Which hint buttons glow, as "1010".
    std::string glow() const {
        // Buttons count from 1, and the leftmost character is hint 1: "0100" means that hint 2
        // glows.
        std::string out;
        for (int i = 1; i <= 4; ++i) out += slider->isHintGlowing(i) ? '1' : '0';
        return out;
    }
    // 0 means no popup, which cannot clash with a real one since popups carry the numbers 2 to 4.
    int popupNumber() const { return menu->hintPopup() ? menu->hintPopup()->hintNumber() : 0; }
    // Counts by type among the menu's children instead of trusting hintPopup(), so a replaced
    // popup that stayed on the menu would be noticed.
    int popupsOnMenu() const {
        int n = 0;
        for (const auto& child : menu->children()) n += dynamic_cast<PuzzleHintPopup*>(child.get()) != nullptr;
        return n;
    }

    std::shared_ptr<platform::services::RecordingAnalyticsClient> analytics =
        std::make_shared<platform::services::RecordingAnalyticsClient>();
    // Declared after the recording client, and therefore destroyed before it.
    platform::wiring::ScopedInstall<std::shared_ptr<platform::services::AnalyticsClient>> installedAnalytics;
    std::shared_ptr<PuzzleItemVO> item = hintedItem();
    std::shared_ptr<PuzzleMenuView> menu;
    // Borrowed from the menu, which owns the slider; use it only while the menu lives.
    PuzzleMenuSlider* slider = nullptr;
};

TEST_F(PuzzleHintsTest, SequencesOfHintPressesShowOneHintAndGlowItsButton) {
    // The first four values equal the hint numbers, so a step can be passed to press() as it is,
    // and a comparison with Hint4 tells presses from closings.
    enum Step { Hint1 = 1, Hint2, Hint3, Hint4, CloseImage, CloseButton };
    struct Expect {
        Step step;
        bool preview;
        int popup;
        const char* glow;
    };
    // Hint 1 is a toggle, so its second press hides the preview. A popup hint is not: pressing 4
    // twice leaves popup 4 open. Moving from preview to popup or back closes the one that was
    // showing.
    struct Case {
        const char* name;
        std::vector<Expect> steps;
    } cases[] = {
        {"hint 1 twice", {{Hint1, true, 0, "1000"}, {Hint1, false, 0, "0000"}}},
        {"2, 3, 1", {{Hint2, false, 2, "0100"}, {Hint3, false, 3, "0010"}, {Hint1, true, 0, "1000"}}},
        {"preview, then 4", {{Hint1, true, 0, "1000"}, {Hint4, false, 4, "0001"}, {Hint4, false, 4, "0001"}}},
        {"closed by its image", {{Hint2, false, 2, "0100"}, {CloseImage, false, 0, "0000"}}},
        {"closed by its button", {{Hint3, false, 3, "0010"}, {CloseButton, false, 0, "0000"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& e : c.steps) {
            if (e.step <= Hint4) {
                // One event a press, labelled with the hint's number.
                const auto before = analytics->hits().size();
                press(e.step);
                // An ASSERT, because back() on the next line must not run on an empty list.
                ASSERT_EQ(analytics->hits().size(), before + 1);
                EXPECT_EQ(analytics->hits().back(),
                          (Hit{Hit::Kind::Event, "Puzzle/Action", "show hint", std::to_string(int(e.step))}));
            } else {
                ASSERT_TRUE(menu->hintPopup());
                // A copy of the pointer, since the tap makes the menu drop its own and the popup
                // is still to be asked whether it was disposed.
                const auto popup = menu->hintPopup();
                tapOn(e.step == CloseImage ? static_cast<platform::display::DisplayObject&>(*popup->closeImage())
                                           : *popup->closeButton());
                EXPECT_TRUE(popup->isDisposed());
            }
            // Gives the preview time to finish fading: it stays visible until its closing tween
            // ends.
            seconds(0.5);
            EXPECT_EQ(menu->preview()->isShowing(), e.preview);
            EXPECT_EQ(menu->preview()->visible(), e.preview);
            EXPECT_EQ(popupNumber(), e.popup);
            EXPECT_EQ(popupsOnMenu(), e.popup ? 1 : 0);
            EXPECT_EQ(glow(), e.glow);
            // The menu stays above any hint.
            EXPECT_EQ(menu->getChildIndex(slider), menu->numChildren() - 1);
        }
        // Back to no hint for the next case.
        if (menu->preview()->isShowing()) press(Hint1);
        if (menu->hintPopup()) menu->hintPopup()->closeSignal.dispatch();
        seconds(0.5);
        // Stops here if a hint is left over, as the cases share one menu and the next would start
        // from a wrong state.
        ASSERT_EQ(glow(), "0000");
    }
}

TEST_F(PuzzleHintsTest, APopupIsPlacedOnTheMenuWithTheTitleAndTabOfItsCategory) {
    DeploySettings::current().seasonalPuzzleIds = {"pm_snow_01"};
    // The category sets the tab: corvel 0, brisel 1, tesmar 2. Within corvel, the id pm_nivol_pack
    // and the seasonal ids get 4, while pm_nivol_01 stays at 0. The same seasonal id under tesmar
    // keeps 2, so the category is decisive there. An unknown or empty category falls back to tab 0
    // and the corvel text.
    struct Case {
        const char* id;
        const char* category;
        unsigned tab;
        const char* categoryText;
    } cases[] = {
        {"pm_windmills", "corvel", 0, "Busy scenes"}, {"pm_nivol_pack", "corvel", 4, "Busy scenes"},
        {"pm_snow_01", "corvel", 4, "Busy scenes"},   {"pm_nivol_01", "corvel", 0, "Busy scenes"},
        {"pm_castle", "tesmar", 2, "Fairy tales"},    {"pm_snow_01", "tesmar", 2, "Fairy tales"},
        {"pm_forest", "brisel", 1, "Nature"},         {"pm_odd", "other", 0, "Busy scenes"},
        {"pm_nivol_pack", "", 0, "Busy scenes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.category);
        item = hintedItem(c.id, c.category);
        press(2);
        const auto& popup = *menu->hintPopup();
        EXPECT_EQ(popup.tabColor, c.tab);
        EXPECT_EQ(popup.titleString, std::string("PelMor ") + c.category + ":\nThe windmills");
        EXPECT_EQ(popup.tab()->label().text(), std::string("PELMOR ") +
                                                   platform::display::TextUtils::toUpperUtf8(c.category) +
                                                   ":\nTHE WINDMILLS");
        EXPECT_EQ(popup.text()->text(), std::string(c.categoryText) + "\n\nThe miller's story");
        EXPECT_EQ(popup.x(), (1024 - 800) / 2);
        EXPECT_EQ(popup.y(), 30);
    }
    // In another language, the title and the texts of that language.
    item = hintedItem();
    // Only the puzzle's own texts follow the language argument. "Busy scenes" stays as it is
    // because it comes from the menu's text object, which SetUp filled once.
    menu->showHint(item, 2, "nl");
    EXPECT_EQ(menu->hintPopup()->titleString, "PelMor corvel:\nDe molens");
    EXPECT_EQ(menu->hintPopup()->text()->text(), "Busy scenes\n\nHet verhaal van de molenaar");
    menu->showHint(item, 4, "nl");
    // A missing translation gives an empty text; the English "Find the cat" is not used in its
    // place.
    EXPECT_EQ(menu->hintPopup()->text()->text(), "") << "no Dutch text for hint 4";
}

TEST_F(PuzzleHintsTest, TheDarkPopupItsTwoCloseControlsAndTheTextBoxes) {
    press(2);
    const auto& popup = *menu->hintPopup();
    EXPECT_EQ(popup.POPUP_WIDTH, 750u);
    EXPECT_EQ(popup.POPUP_HEIGHT, 650u);
    EXPECT_EQ(popup.background()->texture(), texture("blackBackground9"));
    EXPECT_EQ(popup.getChildIndex(popup.background().get()), 0);
    EXPECT_EQ(popup.background()->width(), 750);
    EXPECT_EQ(popup.background()->height(), 650);
    // Both close controls keep 13 from the right edge, ending at 750 - 13 = 737.
    EXPECT_EQ(popup.closeImage()->x() + popup.closeImage()->width() + 13, 750);
    EXPECT_EQ(std::round(popup.tab()->x() + popup.tab()->width() / 2), 375);
    const auto& button = *popup.closeButton();
    EXPECT_EQ(button.name(), "closeButton");
    EXPECT_FLOAT_EQ(button.scaleX(), 0.8f);
    EXPECT_EQ(button.label()->text(), "CLOSE");
    // The width here includes the 0.8 scale, so the button has to be placed by its scaled size to
    // end at 737 and 637.
    EXPECT_FLOAT_EQ(button.x() + button.width(), 750 - 13);
    EXPECT_FLOAT_EQ(button.y() + button.height(), 650 - 13);
    // Without a picture the text gets the tall box from 100 to 550. With one it moves under the
    // picture, from 500 to 600. Across, 100 + 550 leaves the same margin of 100 on the right of a
    // 750 wide popup.
    struct Box {
        int hint;
        float y, height;
        bool picture;
    } boxes[] = {{2, 100, 450, false}, {3, 500, 100, true}, {4, 500, 100, true}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.hint);
        press(b.hint);
        const auto& text = *menu->hintPopup()->text();
        EXPECT_EQ(text.x(), 100);
        EXPECT_EQ(text.y(), b.y);
        EXPECT_EQ(text.width(), 550);
        EXPECT_EQ(text.height(), b.height);
        EXPECT_EQ(text.fontSize(), 20);
        EXPECT_EQ(text.color(), 0xFFFFFFu);
        EXPECT_EQ(menu->hintPopup()->picture() != nullptr, b.picture);
    }
}

TEST_F(PuzzleHintsTest, HintPicturesComeThroughTheImageCacheAndFadeInCentred) {
    press(3);
    auto popup = menu->hintPopup();
    EXPECT_EQ(popup->text()->text(), "Look at the sails");
    EXPECT_EQ(requested(), std::vector<std::string>{popup_test::kPictures + "pm_windmills_hint3.jpg"});
    const auto& picture = *popup->picture();
    // The place of the spinner until the picture's size is known.
    EXPECT_EQ(picture.x(), 70);
    EXPECT_EQ(picture.y(), 70);
    ASSERT_TRUE(picture.loadIndicator());
    answer(popup_test::kPictures + "pm_windmills_hint3.jpg", 561, 420);
    // The popup's middle is 375 and half of 561 is 280.5, so the left edge is 94.5, rounded to 95.
    // The 2.0f matters: an integer division would lose the half.
    EXPECT_EQ(picture.x(), std::round(375 - 561 / 2.0f));
    EXPECT_EQ(picture.getImageWidth(), 561) << "at its own size";
    EXPECT_TRUE(dynamic_cast<platform::display::DropShadowFilter*>(picture.filter().get()));
    // Loaded but still transparent, as the fade needs frames to run; 1.2 s later it is over.
    EXPECT_EQ(picture.alpha(), 0);
    seconds(1.2);
    EXPECT_EQ(picture.alpha(), 1);

    // A picture that fails keeps its spinner; the text still shows.
    press(4);
    // From here on popup is hint 4's. The picture reference above belongs to hint 3's popup and
    // must not be read any more.
    popup = menu->hintPopup();
    fail(popup_test::kPictures + "pm_windmills_hint4.jpg");
    EXPECT_TRUE(popup->picture()->loadIndicator());
    EXPECT_FALSE(popup->picture()->image());
    EXPECT_EQ(popup->text()->text(), "Find the cat");
    EXPECT_EQ(popup->text()->parent(), popup.get());
}

TEST_F(PuzzleHintsTest, ThePreviewGrowsFromHalfItsScaleAndShrinksAway) {
    auto& preview = *menu->preview();
    ASSERT_TRUE(preview.image());
    // Framed by 10 black pixels, centred on the stage, flattened.
    const auto bounds = preview.getBounds(stage.get());
    // The frame adds 10 on each side: 600 + 20 and 418 + 20. Half of that off the stage's middle
    // gives the corner at 202, 165.
    EXPECT_FLOAT_EQ(bounds.width, 620);
    EXPECT_FLOAT_EQ(bounds.height, 438);
    EXPECT_FLOAT_EQ(bounds.x, 512 - 310);
    EXPECT_FLOAT_EQ(bounds.y, 384 - 219);
    EXPECT_TRUE(preview.isFlattened());
    EXPECT_FALSE(preview.visible());
    EXPECT_EQ(preview.image()->texture(), menu->previewTexture()) << "the menu's one texture";

    press(1);
    // Half of the 0.8 that SetUp gave the menu. From there it grows to 1 within 0.4 s, and the
    // checks at 0.2 s catch it on the way.
    EXPECT_FLOAT_EQ(preview.scaleX(), 0.4f);
    EXPECT_EQ(preview.alpha(), 0);
    seconds(0.2);
    EXPECT_GT(preview.scaleX(), 0.4f);
    EXPECT_LT(preview.scaleX(), 1);
    seconds(0.2);
    EXPECT_EQ(preview.scaleX(), 1);
    EXPECT_EQ(preview.alpha(), 1);

    press(1);
    // Closing takes effect for touches at once but for the eye only at the end of the tween.
    EXPECT_TRUE(preview.visible());
    EXPECT_FALSE(preview.touchable()) << "the board has the touches while it fades";
    seconds(0.4);
    // Half of the 1 it stood at, so shrinking starts from the present scale and not from the
    // opening one.
    EXPECT_FLOAT_EQ(preview.scaleX(), 0.5f);
    EXPECT_EQ(preview.alpha(), 0);
    EXPECT_FALSE(preview.visible());
}

TEST_F(PuzzleHintsTest, OneFingerMovesThePreviewTwoPinchItWithinItsLimits) {
    auto& preview = *menu->preview();
    press(1);
    seconds(0.4);
    // Measured from the bounds on the stage, so the checks do not depend on where the preview's
    // pivot lies.
    const auto centre = [&] {
        const auto b = preview.getBounds(stage.get());
        return platform::display::Point{b.x + b.width / 2, b.y + b.height / 2};
    };
    // One finger.
    touches.beginTouch(1, 500, 380);
    frame();
    touches.moveTouch(1, 530, 340);
    frame();
    // The finger went 30 right and 40 up, which takes the centre from (512, 384) to (542, 344).
    EXPECT_FLOAT_EQ(centre().x, 542);
    EXPECT_FLOAT_EQ(centre().y, 344);
    touches.endTouch(1, 530, 340);
    frame();

    // Two fingers moving alike carry it along.
    touches.beginTouch(1, 480, 340);
    touches.beginTouch(2, 580, 340);
    frame();
    touches.moveTouch(1, 470, 350);
    touches.moveTouch(2, 570, 350);
    frame();
    // The distance between the fingers stayed 100, so nothing scales; the shared move of (-10, 10)
    // is added to the centre.
    EXPECT_FLOAT_EQ(preview.scaleX(), 1);
    EXPECT_FLOAT_EQ(centre().x, 532);
    EXPECT_FLOAT_EQ(centre().y, 354);

    // Pinched in: the spot between the fingers stays under them, down to 0.2 and no further.
    struct Step {
        // The fingers start 100 apart at scale 1. At 50 apart the scale is 0.5, at 20 it is 0.2,
        // and at 10 it would be 0.1 but is held at 0.2. Spread to 400, it stops at the upper limit
        // of 1.
        float left, right;
        float scale;
    } steps[] = {{495, 545, 0.5f}, {510, 530, 0.2f}, {515, 525, 0.2f}, {320, 720, 1.0f}};
    float lastLeft = 470, lastRight = 570;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.scale);
        touches.moveTouch(1, s.left, 350);
        touches.moveTouch(2, s.right, 350);
        frame();
        EXPECT_NEAR(preview.scaleX(), s.scale, 1e-5);
        EXPECT_NEAR(preview.scaleY(), s.scale, 1e-5);
        // The fingers keep their midpoint (520, 350), and the spot under it stays there.
        EXPECT_NEAR(centre().x, 520 + 12 * s.scale, 0.01);
        // At scale 1 the centre lies (12, 4) from the fingers' midpoint, and that offset shrinks
        // with the scale: at 0.5 the centre is at (526, 352).
        EXPECT_NEAR(centre().y, 350 + 4 * s.scale, 0.01);
        // Remembered so that the fingers lift where they last were, without a final jump.
        lastLeft = s.left;
        lastRight = s.right;
    }
    touches.endTouch(1, lastLeft, 350);
    touches.endTouch(2, lastRight, 350);
    frame();

    // Hidden, it hears no finger.
    press(1);
    seconds(0.4);
    const float x = preview.x();
    // This is where the preview was last centred, so the touch would hit it if it were still
    // listening.
    touches.beginTouch(1, 532, 354);
    frame();
    touches.moveTouch(1, 600, 354);
    frame();
    EXPECT_EQ(preview.x(), x);
}

TEST_F(PuzzleHintsTest, TheMenuFreesTheOpenPopupAndThePreview) {
    press(1);
    // No frame runs between the two presses, so the preview is still on its way out when the menu
    // is disposed, and its tween has to be removed too.
    press(2);
    // The copies let both objects be examined after the menu has given them up.
    auto popup = menu->hintPopup();
    auto preview = menu->preview();
    menu->dispose();
    EXPECT_TRUE(popup->isDisposed());
    EXPECT_TRUE(preview->isDisposed());
    EXPECT_FALSE(platform::motion::Juggler::main().containsTweens(preview.get()));
    EXPECT_FALSE(preview->image());
}

}  // namespace
}  // namespace tarvo::puzzle
