/*
 * Checks the text fields that TitleUtil and TextUtil make: font, size, colour, box, letter case
 * and alignment, then what happens without a text or with an unknown font. A table holds one call
 * per row, and one loop runs them and compares each result with the values of its row. The fixture
 * installs the fonts first, since the fields are measured as well as read.
 */
#include <functional>

#include "tarvo/puzzle/view/WidgetFixture.h"
#include "tarvo/puzzle/view/util/TextUtil.h"
#include "tarvo/puzzle/view/util/TitleUtil.h"

using platform::display::HAlign;
using platform::display::TextField;
using platform::display::VAlign;
using tarvo::puzzle::TextUtil;
using tarvo::puzzle::TitleUtil;

namespace {

class TextFactoriesTest : public widget_test::WidgetTest {};

}  // namespace

TEST_F(TextFactoriesTest, FontsSizesColoursBoxesCaseAndAlignment) {
    // Accents need more than ASCII upper-casing: è becomes È, and ß becomes the two letters SS, so
    // the text grows by one letter.
    const std::string text = "Crème brûlée, grüß";
    const std::string upper = "CRÈME BRÛLÉE, GRÜSS";
    struct Case {
        const char* factory;
        // Called inside the loop, so that a failure is reported under the name of its row.
        std::function<std::shared_ptr<TextField>()> make;
        const char* font;
        float size;
        std::uint32_t color;
        float width, height, x, y;
        bool upperCased;
        // The expected alignment is not always an argument: the white menu label is centred, while
        // the one given a colour and a size comes out left.
        HAlign align;
    } cases[] = {
        {"customFontLabel", [&] { return TitleUtil::createCustomFontLabel(text); }, "UbuntuBold", 18, 0xFFFFFF, 240,
         50, 0, 0, true, HAlign::Center},
        {"customFontLabel left", [&] { return TitleUtil::createCustomFontLabel(text, 36, 2, true, 17, 200); },
         "UbuntuBold", 17, 0xFFFFFF, 200, 50, 36, 2, true, HAlign::Left},
        {"menuLabel white", [&] { return TitleUtil::createMenuLabel(text); }, "UbuntuBold", 14, 0xFFFFFF, 140, 20, 0,
         0, true, HAlign::Center},
        {"menuLabel coloured", [&] { return TitleUtil::createMenuLabel(text, 0x333333, 12); }, "UbuntuBold", 12,
         0x333333, 140, 20, 0, 0, true, HAlign::Left},
        {"titleLabel", [&] { return TitleUtil::createTitleLabel(text); }, "GeorgiaItalicBold", 20, 0xFFFFFF, 240, 50,
         29, 15, false, HAlign::Center},
        {"timerLabel", [&] { return TitleUtil::createTimerLabel(text); }, "GeorgiaBold", 20, 0xFFFFFF, 270, 30, 0, 0,
         false, HAlign::Center},
        {"progressLabel", [&] { return TitleUtil::createProgressLabel(text, 200); }, "UbuntuRegular", 13, 0xFFFFFF,
         200, 50, 0, 0, false, HAlign::Center},
        {"puzzleLabel", [&] { return TitleUtil::createPuzzleLabel(text); }, "UbuntuBold", 12, 0xFFFFFF, 240, 50, 0, 0,
         true, HAlign::Left},
        {"bodyText", [&] { return TextUtil::createBodyText(text, 5, 6); }, "UbuntuRegular", 12, 0xFFFFFF, 300, 100, 5,
         6, false, HAlign::Center},
        {"bodyText left", [&] { return TextUtil::createBodyText(text, 0, 0, 340, 100, "GeorgiaRegular", true, 22); },
         "GeorgiaRegular", 22, 0xFFFFFF, 340, 100, 0, 0, false, HAlign::Left},
        {"textField", [&] { return TextUtil::createTextField(text, 1, 2, 300, 60, "UbuntuBold", 20); }, "UbuntuBold",
         20, 0x000000, 300, 60, 1, 2, false, HAlign::Left},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factory);
        auto field = c.make();
        ASSERT_TRUE(field);
        EXPECT_EQ(field->text(), c.upperCased ? upper : text);
        EXPECT_EQ(field->fontName(), c.font);
        EXPECT_EQ(field->fontSize(), c.size);
        EXPECT_EQ(field->color(), c.color);
        EXPECT_EQ(field->width(), c.width);
        EXPECT_EQ(field->height(), c.height);
        EXPECT_EQ(field->x(), c.x);
        EXPECT_EQ(field->y(), c.y);
        EXPECT_EQ(field->hAlign(), c.align);
        // No row asks for a vertical alignment; they all start at the top of their box.
        EXPECT_EQ(field->vAlign(), VAlign::Top);
        EXPECT_GT(field->textBounds().width, 0);  // the font is really there
    }
    EXPECT_FALSE(TitleUtil::createCustomFontLabel("x")->touchable());
}

TEST_F(TextFactoriesTest, AbsentTextsGiveNoFieldAndUnknownFontsAreErrors) {
    // std::nullopt gives a null pointer, so a caller with an optional text has to check the
    // result.
    EXPECT_FALSE(TitleUtil::createCustomFontLabel(std::nullopt));
    EXPECT_FALSE(TextUtil::createBodyText(std::nullopt));
    EXPECT_FALSE(TextUtil::createTextField(std::nullopt));
    EXPECT_TRUE(TitleUtil::createCustomFontLabel(""));  // empty is a text
    // A wrong font name throws instead of falling back to another font.
    EXPECT_THROW(TextUtil::createBodyText("x", 0, 0, 300, 100, "ComicSans"), std::invalid_argument);
}

TEST_F(TextFactoriesTest, AShrunkLabelFitsItsBox) {
    auto label = TitleUtil::createCustomFontLabel("Nieuwe puzzel beginnen met duizend stukjes", 0, 0, true, 20, 186);
    label->setHeight(36);
    // Measured before auto-scaling is switched on, since afterwards the bounds are those of the
    // shrunk text and there would be nothing to compare with.
    const float natural = label->textBounds().height;
    label->setAutoScale(true);
    EXPECT_LT(label->effectiveFontSize(), 20);
    EXPECT_LT(label->textBounds().height, natural);
    EXPECT_LE(label->textBounds().width, 186);
    EXPECT_LE(label->textBounds().height, 36);
}
