/*
 * Checks the state and label layout of three button kinds against the shared widget fixture, which
 * supplies the textures to compare with. Piece count buttons and radio buttons switch their
 * picture through select and deselect, and the first kind also changes its label's alpha and an
 * overlay. Label buttons draw their text in a separate label object, so setLabel has to come
 * before the calls that adjust it.
 */
#include "tarvo/puzzle/view/components/DifficultyButton.h"
#include "tarvo/puzzle/view/components/LabelButton.h"
#include "tarvo/puzzle/view/components/RadioButton.h"
#include "tarvo/puzzle/view/WidgetFixture.h"

using tarvo::puzzle::DifficultyButton;
using tarvo::puzzle::LabelButton;
using tarvo::puzzle::RadioButton;

namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class ButtonsTest : public widget_test::WidgetTest {};

}  // namespace

// The x position depends on the number of characters alone: 29 for one, 28 for two, 23 for three
// and 18 for four. Other lengths, such as the empty text and \"12345\", fall back to 29.
TEST_F(ButtonsTest, PieceCountLabelsMoveLeftByTheirLength) {
    struct Case {
        const char* text;
        float x;
    } cases[] = {{"4", 29}, {"54", 28}, {"150", 23}, {"1000", 18}, {"ja", 28}, {"nee", 23}, {"oui", 23},
                 {"non", 23}, {"nein", 18}, {"", 29}, {"12345", 29}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        DifficultyButton button;
        button.setLabel(c.text);
        ASSERT_TRUE(button.label());
        EXPECT_EQ(button.label()->x(), c.x);
        EXPECT_EQ(button.label()->y(), 20);
        EXPECT_EQ(button.label()->width(), 50);
        EXPECT_EQ(button.label()->fontSize(), 17);
        EXPECT_EQ(button.label()->hAlign(), platform::display::HAlign::Left);
    }
    DifficultyButton accented;
    // In UTF-8 this text takes five bytes, which would give 29; its three characters give 23.
    accented.setLabel("réé");  // counted in characters, not bytes
    EXPECT_EQ(accented.label()->x(), 23);
}

TEST_F(ButtonsTest, PieceCountSelectionShowsTheOverlayAboveTheLabel) {
    DifficultyButton button;
    button.setLabel("96");
    button.setLabel("150");  // only the first label counts
    EXPECT_EQ(button.label()->text(), "96");
    EXPECT_FLOAT_EQ(button.label()->alpha(), 0.6f);
    EXPECT_EQ(button.upState(), texture("pieces_button_unselected"));
    ASSERT_TRUE(button.overlay());
    EXPECT_FALSE(button.overlay()->visible());
    EXPECT_EQ(button.overlay()->x(), 2);
    EXPECT_EQ(button.overlay()->y(), 3);

    button.select();
    EXPECT_FLOAT_EQ(button.label()->alpha(), 1);
    EXPECT_EQ(button.upState(), texture("pieces_button_selected"));
    EXPECT_TRUE(button.overlay()->visible());
    // A higher child index is drawn later, so the overlay covers the label and not the other way
    // round.
    EXPECT_GT(button.getChildIndex(button.overlay().get()), button.getChildIndex(button.label().get()));

    // Deselecting has to undo all three changes, the alpha, the picture and the overlay, and so
    // return to the state checked before select.
    button.deselect();
    EXPECT_FLOAT_EQ(button.label()->alpha(), 0.6f);
    EXPECT_EQ(button.upState(), texture("pieces_button_unselected"));
    EXPECT_FALSE(button.overlay()->visible());
}

TEST_F(ButtonsTest, RadioButtonsSwapTheirBoxAndCarryABlackLabel) {
    RadioButton radio;
    EXPECT_EQ(radio.upState(), texture("checkbox_off"));
    radio.setLabel("Français");
    ASSERT_TRUE(radio.label());
    // Upper-casing has to reach beyond ASCII, since the ç must become Ç as well.
    EXPECT_EQ(radio.label()->text(), "FRANÇAIS");
    EXPECT_EQ(radio.label()->color(), 0x000000u);
    EXPECT_EQ(radio.label()->x(), 36);
    EXPECT_EQ(radio.label()->y(), 2);
    EXPECT_EQ(radio.label()->width(), 200);
    radio.select();
    EXPECT_EQ(radio.upState(), texture("checkbox_on"));
    radio.deselect();
    EXPECT_EQ(radio.upState(), texture("checkbox_off"));
}

TEST_F(ButtonsTest, LabelButtonsKeepTheirCaptionEmptyAndUpperCaseTheirLabel) {
    // The caption passed to the constructor is dropped, so the button's own text cannot show up
    // behind the separate label.
    LabelButton start(texture("button_buy"), "ignored");
    EXPECT_EQ(start.text(), "");
    start.setLabel("Start", 18, 16, true, 20, 186, 36);
    ASSERT_TRUE(start.label());
    EXPECT_EQ(start.label()->text(), "START");
    EXPECT_EQ(start.label()->height(), 36);
    EXPECT_EQ(start.label()->width(), 186);
    EXPECT_EQ(start.label()->leading(), 6);
    // Replaces only the text of the existing label and applies the same upper-casing as setLabel.
    start.setLabelText("verder spelen");
    EXPECT_EQ(start.label()->text(), "VERDER SPELEN");

    LabelButton back(texture("button_back"));
    back.setLabel("Terug", 33, 10, true, 17);
    EXPECT_EQ(back.label()->height(), 50);  // the box keeps its height without one given
    back.setLabelColor(0x2E4471);
    back.setVAlign();
    // Sets y on the label that already exists; the centring set just before concerns the text
    // within its box and does not move the box.
    back.setLabelYpos(12);
    EXPECT_EQ(back.label()->color(), 0x2E4471u);
    EXPECT_EQ(back.label()->vAlign(), platform::display::VAlign::Center);
    EXPECT_EQ(back.label()->y(), 12);
    // Measures the text and not the box, which is 50 high here, so the result has to stay well
    // below that.
    EXPECT_GT(back.getTextHeight(), 0);
    EXPECT_LT(back.getTextHeight(), 30);
}
