/*
 * Checks how a text field measures, wraps, aligns, shrinks and draws its text. The fixture puts a
 * font into a static registry before each test and empties it afterwards, so the fields find it by
 * the name "Sans". Most tests change one property and read the bounds, line count or font size
 * straight back, which means the getters have to reflect the latest setters without a separate
 * layout or render call. The last test goes through the engine and reads a pixel back from the
 * frame. The upper-casing table needs neither font nor fixture.
 */
#include <gtest/gtest.h>

#include "GpuFixture.h"
#include "platform/display/Engine.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/TextField.h"
#include "platform/display/TextUtils.h"

using namespace platform::display;
using display_test::framePixel;

namespace {

struct TextFieldTest : display_test::GpuTest {
    // The font file must exist at this path. GoogleTest builds a new fixture for each test, so the
    // registration runs again every time.
    TextFieldTest() { FontRegistry::registerFont("Sans", "/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf"); }
    ~TextFieldTest() override { FontRegistry::clear(); }
};

TEST_F(TextFieldTest, MeasuresWrapsAndAligns) {
    TextField field(200, 100, "Hello", "Sans", 20);
    float hello = field.textBounds().width;
    field.setText("Hello world");
    EXPECT_GT(field.textBounds().width, hello);
    EXPECT_EQ(field.numLines(), 1);

    field.setText("one two three four five six seven eight nine ten");
    EXPECT_GT(field.numLines(), 1);
    // Wrapping breaks lines so that the measured width stays within the field's own width of 200.
    EXPECT_LE(field.textBounds().width, 200);

    field.setText("top\nbottom");
    EXPECT_EQ(field.numLines(), 2);

    struct Case { HAlign h; VAlign v; };
    // One field is reused for all three cases, so each must fully replace the alignment the
    // previous one left behind.
    for (auto c : {Case{HAlign::Left, VAlign::Top}, Case{HAlign::Center, VAlign::Center},
                   Case{HAlign::Right, VAlign::Bottom}}) {
        field.setText("Hi");
        field.setHAlign(c.h);
        field.setVAlign(c.v);
        Rect b = field.textBounds();
        switch (c.h) {
            case HAlign::Left: EXPECT_FLOAT_EQ(b.x, 0); break;
            case HAlign::Center: EXPECT_NEAR(b.x + b.width / 2, 100, 0.5); break;
            case HAlign::Right: EXPECT_NEAR(b.right(), 200, 0.01); break;
        }
        switch (c.v) {
            case VAlign::Top: EXPECT_FLOAT_EQ(b.y, 0); break;
            case VAlign::Center: EXPECT_NEAR(b.y + b.height / 2, 50, 0.5); break;
            case VAlign::Bottom: EXPECT_NEAR(b.bottom(), 100, 0.01); break;
        }
    }
}

TEST_F(TextFieldTest, AutoScaleShrinksTheFontUntilTheTextFits) {
    TextField field(120, 30, "A rather long caption for a small box", "Sans", 30);
    // Without auto scale the wrapped caption may be taller than its box. The bounds report the
    // real extent of the text and are not clipped to 30, which gives the next step something to
    // shrink.
    EXPECT_GT(field.textBounds().height, 30);
    field.setAutoScale(true);
    EXPECT_LT(field.effectiveFontSize(), 30);
    Rect b = field.textBounds();
    EXPECT_LE(b.width, 120);
    EXPECT_LE(b.height, 30);
    // Text that already fits keeps its size.
    field.setHeight(60);
    // The same field was shrunk a moment ago, so a result of 30 shows that fitting starts from the
    // requested size and not from the last shrunken one.
    field.setText("ok");
    EXPECT_FLOAT_EQ(field.effectiveFontSize(), 30);
}

TEST_F(TextFieldTest, LeadingSpacesLinesAndCountsWhenShrinking) {
    TextField field(200, 200, "one\ntwo\nthree", "Sans", 20);
    field.setVAlign(VAlign::Top);
    float tight = field.textBounds().height;
    field.setLeading(6);
    // Three lines have two gaps, so a leading of 6 adds 12 to the height.
    EXPECT_NEAR(field.textBounds().height, tight + 2 * 6, 0.01);  // between lines, not after the last
    field.setVAlign(VAlign::Bottom);
    EXPECT_NEAR(field.textBounds().bottom(), 200, 0.01);

    // Shrinking to fit counts the leading: the lines that just fit without it must shrink with it.
    field.setHeight(tight + 1);
    // At size 20 with leading 6 the text needs tight + 12, which is 11 more than the box offers.
    field.setAutoScale(true);
    EXPECT_LT(field.effectiveFontSize(), 20);
    EXPECT_LE(field.textBounds().height, tight + 1);
    // Without leading the text needs only `tight` and fits in tight + 1, so changing the leading
    // alone must bring the full size back.
    field.setLeading(0);
    EXPECT_FLOAT_EQ(field.effectiveFontSize(), 20);
}

// The output can differ in length from the input, as ß becomes two letters. Subtracting a fixed 32
// from the code point is not enough either: ÿ (U+00FF) would become ß (U+00DF) instead of Ÿ, and ÷
// would become ×.
TEST(TextUtils, UpperCasesAsciiAndAccentedLatinOnly) {
    struct Case { const char* in; const char* out; } cases[] = {
        {"play again", "PLAY AGAIN"},
        {"é", "É"}, {"ü", "Ü"}, {"ß", "SS"}, {"straße", "STRASSE"},
        {"àâäçèêëîïôöùûÿ", "ÀÂÄÇÈÊËÎÏÔÖÙÛŸ"},
        {"ñøåæœ", "ÑØÅÆŒ"},
        {"łńźžčőı", "ŁŃŹŽČŐI"},  // Latin Extended-A, whose pairs change parity midway
        {"ÉCRAN Ž", "ÉCRAN Ž"},      // capitals stay
        {"1/2 ÷ µ … €", "1/2 ÷ µ … €"},  // not letters, or no capital here
        {"αβγ 日本", "αβγ 日本"},
        {"a\xc3", "A\xc3"},  // a cut sequence is copied, not read past the end
    };
    for (auto& c : cases) EXPECT_EQ(TextUtils::toUpperUtf8(c.in), c.out) << c.in;
}

TEST_F(TextFieldTest, DrawsTintedAtTheContentScaleAndMissingFontsDrawNothing) {
    Engine engine(native, nullptr, {0, 0, 320, 240});
    engine.start();
    engine.setStageSize(160, 120);  // content scale 2
    auto field = std::make_shared<TextField>(160, 120, "I", "Sans", 50, 0xff0000);
    // Taken before the field joins the stage, as the reference for the comparison after the scale
    // changes.
    float logicalHeight = field->textBounds().height;
    engine.stage().addChild(field);
    engine.render();
    EXPECT_EQ(engine.drawCallsLastFrame(), 1);
    // Shifting by 16 leaves the red byte of the pixel. The field covers the whole stage, so the
    // middle of the 320x240 frame is also the middle of the field.
    EXPECT_EQ(framePixel(160, 120) >> 16, 0xffu);  // the stem of the I, in the middle

    // Measured in logical units whatever the scale it is drawn at.
    engine.setStageSize(320, 240);
    EXPECT_NEAR(field->textBounds().height, logicalHeight, 2);

    // An unknown font is not an error: the field stays on the stage but has empty bounds and adds
    // no draw call.
    field->setFontName("NoSuchFont");
    engine.render();
    EXPECT_EQ(engine.drawCallsLastFrame(), 0);
    EXPECT_EQ(field->textBounds(), Rect{});
}

}  // namespace
