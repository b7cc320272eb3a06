/*
 * Checks text from markup to drawn size: ParseRichText cuts a string into runs of one font size,
 * SplitLines breaks runs into lines, a TextMeasurer gives widths and heights, and Text reports
 * preferred and best-fit sizes. The measurer is shared through TextMeasurer::Current, so a test
 * that installs one has to remove it again. The last tests give values out of range, which are
 * mended or refused.
 */
#include "UiFixture.h"

#include "engine/core/Log.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"

using namespace engine;

TEST(RichText, SizeTagsBecomeRunsAndMalformedTagsStayText) {
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    // A closing tag returns to the size outside it, so c is 30 again after b at 50. Neighbouring
    // runs of equal size are joined, and an empty pair leaves no run. A tag with a bad or zero
    // size, or without its partner, is kept as plain text.
    const std::vector<Case> cases = {
        {"plain", {{"plain", 20}}},
        {"x<size=40>金币</size>y", {{"x", 20}, {"金币", 40}, {"y", 20}}},
        {"<size=30>a<size=50>b</size>c</size>", {{"a", 30}, {"b", 50}, {"c", 30}}},
        {"<size=20>same</size> size", {{"same size", 20}}},
        {"<size=40></size>", {}},
        {"<size=abc>x</size>", {{"<size=abc>x</size>", 20}}},
        {"<size=0>x</size>", {{"<size=0>x</size>", 20}}},
        {"<size=40>open", {{"<size=40>open", 20}}},
        {"stray</size>", {{"stray</size>", 20}}},
        {"a < b <size=30>c</size>", {{"a < b ", 20}, {"c", 30}}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseRichText(c.text, 20), c.runs) << c.text;
}

TEST(RichText, LinesSplitAtLineBreaks) {
    // The size tag is still open at the line break, so c is 40 too. The final break opens a third,
    // empty line.
    auto lines = SplitLines(ParseRichText("a<size=40>b\nc</size>\n", 20));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (std::vector<TextRun>{{"a", 20}, {"b", 40}}));
    EXPECT_EQ(lines[1], (std::vector<TextRun>{{"c", 40}}));
    EXPECT_TRUE(lines[2].empty());
}

TEST(TextMeasurerEstimate, WideCharactersCountTheFontSizeAndOthersLess) {
    const TextMeasurer& m = TextMeasurer::Current();
    // At size 20 a wide character counts 20 and others 11, so 金币x100 is 40 + 44 = 84. A combining
    // accent adds nothing.
    const std::vector<std::pair<std::string, float>> cases = {
        {"ab", 2 * 0.55f * 20},
        {"小明", 2 * 20},
        {"金币x100", 2 * 20 + 4 * 0.55f * 20},
        {"，。", 2 * 20},  // full-width punctuation
        {"é", 0.55f * 20},
        {"e\xCC\x81", 0.55f * 20},  // e and a combining accent
        {"", 0},
    };
    for (auto [text, width] : cases) EXPECT_FLOAT_EQ(m.LineWidth(text, 20), width) << text;
    EXPECT_FLOAT_EQ(m.LineHeight(20), 24);
}

TEST_F(UiTest, PreferredSizeTakesTheWidestLineAndEveryLinesHeight) {
    Text& t = canvas.gameObject().CreateChild("Label").AddComponent<Text>();
    t.setFontSize(20);
    t.setText("小明\nabcd<size=40>中</size>");
    // The second line, 44 + 40 = 84, is wider than the first at 40. Its height follows its largest
    // size, 1.2 * 40 = 48.
    EXPECT_FLOAT_EQ(t.preferredWidth(), 4 * 11 + 40);
    EXPECT_FLOAT_EQ(t.preferredHeight(), 24 + 48);
    EXPECT_EQ(t.displayedText(), "小明\nabcd中");
    t.richText = false;
    EXPECT_EQ(t.displayedText(), "小明\nabcd<size=40>中</size>");
    t.setText("");
    EXPECT_EQ(t.preferredHeight(), 0);
}

TEST_F(UiTest, AnInstalledMeasurerReplacesTheEstimate) {
    struct Fixed : TextMeasurer {
        float LineWidth(std::string_view, float size) const override { return size; }
        float LineHeight(float size) const override { return size; }
    };
    TextMeasurer::Install(std::make_shared<Fixed>());
    Text& t = canvas.gameObject().CreateChild("Label").AddComponent<Text>();
    t.setFontSize(30);
    t.setText("anything");
    EXPECT_FLOAT_EQ(t.preferredWidth(), 30);
    // Null brings back the estimate, and the unchanged text is measured afresh: 8 * 0.55 * 30 =
    // 132.
    TextMeasurer::Install(nullptr);
    EXPECT_FLOAT_EQ(t.preferredWidth(), 8 * 0.55f * 30);
}

TEST_F(UiTest, BestFitPicksTheLargestSizeThatFits) {
    GameObject& o = canvas.gameObject().CreateChild("Label");
    RectTransform::Of(o).setSizeDelta({200, 100});
    Text& t = o.AddComponent<Text>();
    t.setText("金币金币");  // 4 wide characters: fits at 50 pixels
    t.bestFit = true;
    t.bestFitMinSize = 10;
    t.bestFitMaxSize = 80;
    // Four characters at 50 fill the width of 200 exactly; the height, 1.2 * 50 = 60, is well
    // within 100.
    EXPECT_EQ(t.drawnFontSize(), 50);
    t.setText("金币金币金币金币金币金币金币金币金币金币金币");
    EXPECT_EQ(t.drawnFontSize(), 10);  // never below the minimum
}

TEST_F(UiTest, BadTextInputIsLoggedAndMended) {
    Text& t = canvas.gameObject().CreateChild("Label").AddComponent<Text>();
    log::Capture capture;
    // The byte FF cannot occur in UTF-8 and is replaced by U+FFFD, whose three bytes are EF BF BD.
    t.setText("ok\xFF");
    t.setFontSize(-3);
    EXPECT_EQ(t.text(), "ok\xEF\xBF\xBD");
    EXPECT_EQ(t.fontSize(), 1);
    EXPECT_TRUE(capture.Contains("not valid UTF-8"));
    EXPECT_TRUE(capture.Contains("raised to 1"));
}

TEST_F(UiTest, FillAmountAndAlphaStayInRange) {
    Image& image = *Box("Bar", {540, 960}).GetComponent<Image>();
    // The last case leaves the fill amount at 1, which is the value the refused NaN must leave
    // untouched below.
    const std::vector<std::pair<float, float>> cases = {{-1, 0}, {0.25f, 0.25f}, {3, 1}};
    for (auto [in, out] : cases) {
        image.setFillAmount(in);
        EXPECT_FLOAT_EQ(image.fillAmount(), out) << in;
        image.setAlpha(in);
        EXPECT_FLOAT_EQ(image.alpha(), out) << in;
    }
    log::Capture capture;
    image.setFillAmount(NAN);
    EXPECT_FLOAT_EQ(image.fillAmount(), 1);
    EXPECT_TRUE(capture.Contains("not a number"));
}
