// Texts in the CJK font: where they land in their rect, lines and sizes, the cache that keeps a
// steady frame from rendering, the measurer, the font choice and the caret.
#include "DrawFixture.h"

#include "engine/core/Log.h"
#include "engine/input/InputState.h"
#include "engine/sdl/Fonts.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"

#include <algorithm>

using namespace engine;

namespace {

// The box round the dark pixels of a region, in reference pixels.
struct Ink {
    int count = 0;
    // The sides start inverted so that the first dark pixel sets all four through min and max.
    // With no dark pixel they stay that way and height() is hugely negative, so check count before
    // relying on the box.
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    Vector2 centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
    float height() const { return top - bottom; }
};

}  // namespace

// Finds drawn text by its dark pixels on a white background. A test places a Label, calls Draw and
// then measures the ink; the measurement reads the frame last drawn, so a change to a text shows
// only after another Draw.
class TextDrawTest : public DrawTest {
protected:
    // The background must be light, or InkIn would count it as ink.
    TextDrawTest() { OrthoCamera(Color::white); }

    // The returned reference lets a test change the text between two draws and compare the frames.
    Text& Label(const std::string& utf8, Vector2 centre, Vector2 size, int fontSize = 60,
                TextAnchor alignment = TextAnchor::MiddleCenter) {
        GameObject& o = Canvas().gameObject().CreateChild("Label");
        RectTransform::Of(o).setSizeDelta(size);
        o.transform().setPosition({centre, 0});
        auto& text = o.AddComponent<Text>();
        text.setText(utf8);
        text.setFontSize(fontSize);
        text.alignment = alignment;
        text.color = Color::black;
        return text;
    }

    // Dark pixels inside `area` (or, with `outside`, everywhere but there), read at output
    // resolution and reported in reference pixels.
    Ink InkIn(const Rect& area, bool outside = false) const {
        Ink ink;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x) {
                // The output is half the reference size, so output pixel 10 has its centre at 10.5
                // * 2 = 21 reference pixels.
                const Vector2 ref{(x + 0.5f) * 2, (y + 0.5f) * 2};
                // One comparison serves both modes: with `outside` false it skips pixels not in
                // the area, with true those in it.
                if (area.Contains(ref) == outside) continue;
                const uint32_t p = screen.Pixel(x, y);
                const Rgb c{static_cast<int>(p >> 16 & 0xFF), static_cast<int>(p >> 8 & 0xFF),
                            static_cast<int>(p & 0xFF)};
                if (!c.Dark()) continue;
                ++ink.count;
                ink.left = std::min(ink.left, ref.x);
                ink.right = std::max(ink.right, ref.x);
                ink.bottom = std::min(ink.bottom, ref.y);
                ink.top = std::max(ink.top, ref.y);
            }
        return ink;
    }
    Ink InkEverywhere() const { return InkIn({0, 0, 1080, 1920}); }
};

TEST_F(TextDrawTest, ATextDrawsInsideItsRectAndNowhereElse) {
    // Without a font texts are skipped, so stop here rather than fail on missing ink below.
    ASSERT_TRUE(screen.drawer().hasFont());
    Label("你好 Arcade", {540, 960}, {700, 150});
    Draw();
    // The label's rect from its lower left corner: 540 - 700 / 2 = 190 and 960 - 150 / 2 = 885.
    const Rect rect{190, 885, 700, 150};
    EXPECT_GT(InkIn(rect).count, 200);
    // An empty frame would pass this check too, which is why the one before it demands ink inside.
    EXPECT_EQ(InkIn(rect, true).count, 0);
}

class AlignmentTest : public TextDrawTest, public ::testing::WithParamInterface<int> {};

TEST_P(AlignmentTest, TheAlignmentPutsTheTextInItsPartOfTheRect) {
    const int anchor = GetParam();
    const Rect rect{90, 660, 900, 600};
    Label("Ag", rect.center(), rect.size(), 60, static_cast<TextAnchor>(anchor));
    Draw();
    const Vector2 c = InkEverywhere().centre();
    // Anchors count along each row from the upper left. Anchor 5 gives column 2 and row 2 - 1 = 1,
    // so the ink's centre must lie within x 690 to 990 and y 860 to 1060.
    const int column = anchor % 3, row = 2 - anchor / 3;  // row 0 at the bottom
    EXPECT_GT(c.x, rect.x + column * rect.width / 3) << c.x;
    EXPECT_LT(c.x, rect.x + (column + 1) * rect.width / 3) << c.x;
    EXPECT_GT(c.y, rect.y + row * rect.height / 3) << c.y;
    EXPECT_LT(c.y, rect.y + (row + 1) * rect.height / 3) << c.y;
}
INSTANTIATE_TEST_SUITE_P(AllNine, AlignmentTest, ::testing::Range(0, 9));

TEST_F(TextDrawTest, LineBreaksStackLinesDownwards) {
    Text& text = Label("一", {540, 960}, {800, 800}, 60, TextAnchor::UpperCenter);
    Draw();
    const Ink one = InkEverywhere();
    text.setText("一\n一\n一");
    Draw();
    const Ink three = InkEverywhere();
    EXPECT_NEAR(three.top, one.top, 2) << "the first line stays at the top";
    // The glyph is one flat stroke, so only the distance between lines can make the box this high.
    EXPECT_GT(three.height(), 100);
    EXPECT_NEAR(three.centre().x, one.centre().x, 2);
}

TEST_F(TextDrawTest, ALargerRunSitsOnTheSameBaselineAsTheRestOfItsLine) {
    // Left alignment keeps the first x in place sideways when the line grows, so its columns can
    // be measured beforehand.
    Text& text = Label("x", {540, 960}, {800, 400}, 60, TextAnchor::UpperLeft);
    Draw();
    const Ink small = InkEverywhere();
    text.setText("x<size=120>x</size>");
    Draw();
    // The small x keeps its columns; the large one follows it.
    const Ink first = InkIn({small.left - 1, 0, small.right - small.left + 2, 1920});
    // The gap of 4 keeps the small x's edge out. The area runs past the screen's right side, which
    // does no harm as only screen pixels are scanned.
    const Ink second = InkIn({small.right + 4, 0, 1080, 1920});
    ASSERT_GT(first.count, 0);
    ASSERT_GT(second.count, 0);
    // An x has no descender, so the bottom of its ink marks the baseline.
    EXPECT_NEAR(first.bottom, second.bottom, 3);
    EXPECT_GT(second.height(), first.height() * 1.5f);
}

TEST_F(TextDrawTest, TheColourAndAlphaOfATextAreDrawn) {
    // A solid square, so the centre of its ink is a painted pixel whose colour can be read.
    Text& text = Label("■", {540, 960}, {400, 200}, 120);
    text.color = Color::red;
    Draw();
    const Ink ink = InkEverywhere();  // red is dark by the sum of its channels
    ASSERT_GT(ink.count, 0);
    const Rgb middle = At(ink.centre());
    EXPECT_GT(middle.r, 200) << middle;
    text.color = Color::red.WithAlpha(0);
    Draw();
    EXPECT_EQ(InkEverywhere().count, 0);
}

TEST_F(TextDrawTest, ASteadyFrameFindsEveryRunInTheCache) {
    Text& text = Label("计分 120", {540, 960}, {600, 150});
    Draw();
    const Drawer::TextStats first = screen.drawer().textStats();
    EXPECT_GT(first.misses, 0u);
    Draw();
    const Drawer::TextStats second = screen.drawer().textStats();
    // The counters run on across frames: equal misses mean nothing was rendered anew, and more
    // hits show that the runs were looked up again.
    EXPECT_EQ(second.misses, first.misses);
    EXPECT_GT(second.hits, first.hits);
    text.color = text.color.WithAlpha(0.5f);  // a fade is applied to the same rendering
    Draw();
    EXPECT_EQ(screen.drawer().textStats().misses, first.misses);
    text.setText("计分 130");
    Draw();
    const uint64_t changed = screen.drawer().textStats().misses;
    EXPECT_GT(changed, first.misses);
    text.color = Color::blue;  // another colour is another rendering
    Draw();
    EXPECT_GT(screen.drawer().textStats().misses, changed);
}

TEST_F(TextDrawTest, PreferredSizesComeFromTheRealFont) {
    Text& narrow = Label("iiii", {540, 960}, {600, 150});
    Text& wide = Label("WWWW", {540, 960}, {600, 150});
    // The estimate gives every Latin letter the same width.
    EXPECT_LT(narrow.preferredWidth() * 2, wide.preferredWidth());
}

TEST_F(TextDrawTest, WithoutAFontTextsAreSkippedAndAFontChangeReachesARunningDrawer) {
    Label("你好", {540, 960}, {600, 150});
    {
        // Opened before the path changes, so that it is already listening when the missing file is
        // reported.
        log::Capture captured;
        SetFontPath("/no/such/font.ttf");
        Offscreen fresh;
        EXPECT_FALSE(fresh.drawer().hasFont());
        EXPECT_TRUE(captured.Contains("/no/such/font.ttf")) << "the missing file is named";
        fresh.Render(engine);
        Draw();  // the running drawer picks the change up
        EXPECT_EQ(InkEverywhere().count, 0);
    }
    // The path is not tied to one drawer, so clearing it also keeps the missing file from
    // affecting later tests.
    SetFontPath({});
    Draw();
    EXPECT_GT(InkEverywhere().count, 0);
}

TEST_F(TextDrawTest, AnInputFieldBeingEditedShowsABlinkingCaret) {
    InputState input;
    input.Attach(engine);
    EventSystem events;
    events.Attach(engine);
    Text& shown = Label("ab", {540, 960}, {600, 150}, 60, TextAnchor::MiddleLeft);
    auto& field = shown.gameObject().AddComponent<InputField>();
    field.textComponent = &shown;
    // The same letters as the label, so that the caret alone accounts for any difference in ink.
    field.SetTextWithoutNotify("ab");
    Draw();
    const Ink idle = InkEverywhere();
    field.ActivateInputField();
    engine.Frame(kFrame);  // 1/60 s: the first half of a blink
    Draw();
    const Ink on = InkEverywhere();
    EXPECT_GT(on.count, idle.count);
    EXPECT_GT(on.right, idle.right) << "after the last letter";
    // With the frame already run this makes 36 frames, 36 / 60 = 0.6 s.
    for (int i = 0; i < 35; ++i) engine.Frame(kFrame);  // 0.6 s: the second half
    Draw();
    EXPECT_EQ(InkEverywhere().count, idle.count);
}
