/*
 * Checks how anchors, pivot, sizeDelta and anchoredPosition give a rect in screen pixels, and how
 * it follows changes to position, parent size and scale. The size is the anchors' span of the
 * parent plus sizeDelta, and the pivot sits at the anchor point plus anchoredPosition. A Rect
 * holds its lower-left corner, then width and height. Values are read right after the setters,
 * with no frame run.
 */
#include "UiFixture.h"

using namespace engine;

namespace {

// Anchors and pivot are fractions of a rect; sizeDelta, anchoredPosition and expected are in
// pixels.
struct LayoutCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect expected;
};

}  // namespace

TEST_F(UiTest, ARootCanvasCoversTheScreenWithItsTransformAtTheCentre) {
    EXPECT_EQ(RectTransform::Of(canvas.gameObject()).ScreenRect(), (Rect{0, 0, 1080, 1920}));
    EXPECT_EQ(canvas.transform().position(), Vector3(540, 960, 0));
}

TEST_F(UiTest, AnchorsPivotAndSizePlaceAnElementInItsParent) {
    // The parent spans x 340..740 and y 860..1060.
    GameObject& parent = Box("Parent", {540, 960}, {400, 200});
    // In the top-left case the anchor is (340, 1060), so the pivot lands at (350, 1040) and the
    // box reaches down to y 990. The margin case takes 20 off the 400 by 200 span, leaving 10 on
    // each side. At the right edge the pivot is at 740 - 5 = 735 and the box starts 60 further
    // left, at 675.
    const std::vector<LayoutCase> cases = {
        {"centred point",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {100, 50},
         {0, 0},
         {490, 935, 100, 50}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -20}, {350, 990, 100, 50}},
        {"stretched with a margin",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {-20, -20},
         {0, 0},
         {350, 870, 380, 180}},
        {"stretched across, bottom pivot",
         {0, .5f},
         {1, .5f},
         {.5f, 0},
         {0, 40},
         {0, 10},
         {340, 970, 400, 40}},
        {"right edge, pivot right",
         {1, .5f},
         {1, .5f},
         {1, .5f},
         {60, 60},
         {-5, 0},
         {675, 930, 60, 60}},
    };
    for (const LayoutCase& c : cases) {
        GameObject& o = parent.CreateChild(c.what);
        RectTransform& rt = RectTransform::Of(o);
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.setPivot(c.pivot);
        rt.setSizeDelta(c.sizeDelta);
        rt.setAnchoredPosition(c.anchoredPosition);
        EXPECT_EQ(rt.ScreenRect(), c.expected) << c.what;
        EXPECT_EQ(rt.anchoredPosition(), c.anchoredPosition) << c.what;
    }
}

TEST_F(UiTest, TransformAndAnchoredPositionNeverDisagree) {
    GameObject& panel = Box("Panel", {300, 500}, {200, 200});
    GameObject& label = panel.CreateChild("Label");
    RectTransform& rt = RectTransform::Of(label);
    rt.SetAnchors({0, 0}, {0, 0});  // the panel's bottom-left corner, at (200, 400)

    label.transform().setPosition({250, 430, 0});
    EXPECT_EQ(rt.anchoredPosition(), Vector2(50, 30));
    rt.setAnchoredPosition({10, 20});
    EXPECT_EQ(label.transform().position(), Vector3(210, 420, 0));
    // Local positions are measured from the panel's pivot at (300, 500), not from the anchored
    // corner, so (210, 420) reads (-90, -80).
    EXPECT_EQ(label.transform().localPosition(), Vector3(-90, -80, 0));

    // Moving the panel carries the label; the anchored position stays.
    panel.transform().setPosition({600, 900, 0});
    EXPECT_EQ(label.transform().position(), Vector3(510, 820, 0));
    EXPECT_EQ(rt.anchoredPosition(), Vector2(10, 20));
}

TEST_F(UiTest, ResizingAParentKeepsWhatIsAnchoredInsideItOnItsAnchors) {
    GameObject& panel = Box("Panel", {540, 960}, {200, 200});
    RectTransform& corner = RectTransform::Of(panel.CreateChild("Corner"));
    corner.SetAnchors({1, 1}, {1, 1});
    corner.setPivot({1, 1});
    corner.setSizeDelta({20, 20});
    corner.setAnchoredPosition({0, 0});
    RectTransform& fill = RectTransform::Of(panel.CreateChild("Fill"));
    fill.SetAnchors({0, 0}, {1, 1});
    fill.setSizeDelta({0, 0});
    // A grandchild of the panel: it ends in the right place only if the resize is carried down
    // through the fill.
    RectTransform& dot = RectTransform::Of(fill.gameObject().CreateChild("Dot"));
    dot.SetAnchors({0, 0}, {0, 0});
    dot.setSizeDelta({10, 10});
    dot.setAnchoredPosition({5, 5});

    RectTransform::Of(panel).setSizeDelta({400, 300});  // now x 340..740, y 810..1110
    // The corner's pivot stays on the panel's top right at (740, 1110), so its box starts 20
    // further left and lower.
    EXPECT_EQ(corner.ScreenRect(), (Rect{720, 1090, 20, 20}));
    EXPECT_EQ(fill.ScreenRect(), (Rect{340, 810, 400, 300}));
    EXPECT_EQ(dot.ScreenRect(), (Rect{340, 810, 10, 10}));
}

TEST_F(UiTest, ScaleGrowsTheScreenRectAndTheHitArea) {
    // The holder shares the button's centre, so scaling it later enlarges the button without
    // moving it.
    GameObject& holder = Box("Holder", {540, 960}, {0, 0});
    GameObject& button = Box(holder, "Button", {540, 960}, {100, 100});
    const Vector2 nearEdge{540 + 70, 960};  // outside the 100-pixel box, inside at 1.5 times
    EXPECT_EQ(HitAt(nearEdge), nullptr);
    button.transform().setLocalScale({1.5f, 1.5f, 1});
    EXPECT_EQ(RectTransform::Of(button).ScreenRect(), (Rect{465, 885, 150, 150}));
    EXPECT_EQ(HitAt(nearEdge), &button);
    holder.transform().setLocalScale({2, 2, 1});  // scales multiply down the tree
    EXPECT_EQ(RectTransform::Of(button).ScreenRect(), (Rect{390, 810, 300, 300}));
}
