/*
 * Builds tabs directly, without a stage, and checks their background, the placing of their label
 * and the shrinking of long titles. The textures come from the atlas that the fixture loads, so
 * the expected and the actual one can be compared as the same object.
 */
#include "tarvo/puzzle/view/components/Tab.h"

#include "tarvo/puzzle/view/WidgetFixture.h"

using tarvo::puzzle::Tab;

namespace {

class TabTest : public widget_test::WidgetTest {};

std::shared_ptr<platform::display::Image> background(Tab& tab) {
    // The background is the tab's lowest child; the result is null if that child is no Image.
    return std::dynamic_pointer_cast<platform::display::Image>(tab.getChildAt(0));
}

}  // namespace

TEST_F(TabTest, TheTextureFollowsTheColourCode) {
    struct Case {
        unsigned color;
        const char* texture;
    } cases[] = {{0, "tabje_text"},        {1, "tabje_text_blue"}, {2, "tabje_text_purple"}, {3, "tabje_text"},
                 {4, "tabje_text_green"}, {5, "tabje_text"},      {99, "tabje_text"}};
    // Codes 1, 2 and 4 have a picture of their own; 0, 3, 5 and 99 give the plain one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.color);
        Tab tab("Settings", 1, c.color);
        ASSERT_TRUE(background(tab));
        EXPECT_EQ(background(tab)->texture(), texture(c.texture));
    }
}

TEST_F(TabTest, TwoLinesSitHigherAndSetLabelPlacesAgain) {
    Tab tab("Instellingen");
    EXPECT_EQ(tab.name(), "Instellingen");
    // The reference is held across both setLabel() calls, so the tab must go on using this same
    // field.
    auto& label = tab.label();
    EXPECT_EQ(label.text(), "INSTELLINGEN");
    EXPECT_EQ(label.x(), 20);
    EXPECT_EQ(label.width(), 240);
    EXPECT_EQ(label.height(), 40);
    EXPECT_EQ(label.fontSize(), 17);
    EXPECT_EQ(label.y(), 15);

    tab.setLabel("PELMOR CORVEL:\nDe molen");  // set as given, not upper-cased
    EXPECT_EQ(label.text(), "PELMOR CORVEL:\nDe molen");
    EXPECT_EQ(label.y(), 6);
    tab.setLabel("NIEUWE PUZZEL");
    EXPECT_EQ(label.y(), 15);
    EXPECT_EQ(tab.name(), "Instellingen");  // the name stays the first text
}

TEST_F(TabTest, ALongTitleShrinksIntoTheTab) {
    Tab tab("Challenge a friend to a speed puzzle right now");
    EXPECT_LT(tab.label().effectiveFontSize(), 17);
    EXPECT_LE(tab.label().textBounds().width, 240);
    EXPECT_LE(tab.label().textBounds().height, 40);
}
