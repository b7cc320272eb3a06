/*
 * Lays boxes over one another and asks HitAt which one a point finds. The answer depends on draw
 * order, canvas sorting order, and whether an element, a group above it or a mask lets the hit
 * through. No frames are run: changes show in the next query at once.
 */
#include "UiFixture.h"

#include "engine/ui/FadeGroup.h"
#include "engine/ui/Mask.h"

using namespace engine;

namespace {
constexpr Vector2 kCentre{540, 960};
}

TEST_F(UiTest, TheLastDrawnElementIsOnTopAndTakesTheHit) {
    GameObject& back = Box("Back", kCentre);
    GameObject& front = Box("Front", kCentre);
    EXPECT_EQ(HitAt(kCentre), &front);
    front.transform().SetAsFirstSibling();  // now drawn first, under Back
    EXPECT_EQ(HitAt(kCentre), &back);
    GameObject& child = Box(back, "BackChild", kCentre);  // children draw after their parent
    EXPECT_EQ(HitAt(kCentre), &child);
}

TEST_F(UiTest, AHigherSortingOrderCanvasIsOnTopWhateverItsAge) {
    Canvas& popup = Canvas::Create(engine.activeScene(), "Popup", 5);
    GameObject& onPopup = Box(popup.gameObject(), "OnPopup", kCentre);
    Box("OnMain", kCentre);  // made later, on the lower canvas
    EXPECT_EQ(HitAt(kCentre), &onPopup);
    popup.setEnabled(false);
    EXPECT_EQ(HitAt(kCentre)->name(), "OnMain");
}

TEST_F(UiTest, HitsPassThroughWhatDoesNotTakeThem) {
    Box("Below", kCentre);
    struct Case {
        const char* what;
        std::function<void(GameObject&)> make;
        const char* hit;  // the top box has a child box of the same size
    };
    // Switching off the image or its raycastTarget concerns that one graphic, so the child is
    // still hit. A fade group or an inactive object covers the subtree, and the hit falls to
    // Below.
    const std::vector<Case> cases = {
        {"raycastTarget off", [](GameObject& o) { o.GetComponent<Image>()->raycastTarget = false; },
         "TopChild"},
        {"a disabled image", [](GameObject& o) { o.GetComponent<Image>()->setEnabled(false); },
         "TopChild"},
        {"a fade group that lets hits through",
         [](GameObject& o) { o.AddComponent<FadeGroup>().blocksRaycasts = false; }, "Below"},
        {"an inactive object", [](GameObject& o) { o.SetActive(false); }, "Below"},
    };
    for (const Case& c : cases) {
        GameObject& top = Box("Top", kCentre);
        Box(top, "TopChild", kCentre);  // a fade group or deactivation reaches it too
        c.make(top);
        ASSERT_NE(HitAt(kCentre), nullptr) << c.what;
        EXPECT_EQ(HitAt(kCentre)->name(), c.hit) << c.what;
        // Otherwise the last two cases would hit a TopChild left by an earlier one instead of
        // Below.
        engine.DestroyImmediate(top);
    }
}

TEST_F(UiTest, AFullyTransparentGraphicStillTakesHits) {
    GameObject& invisible = Box("Invisible", kCentre);
    invisible.GetComponent<Image>()->setAlpha(0);
    EXPECT_EQ(HitAt(kCentre), &invisible);
}

TEST_F(UiTest, AMaskClipsTheHitsOfWhatIsBelowIt) {
    // Below spans y 1050..1150, so at y 1080 it overlaps the item, which the viewport's top edge
    // at 1060 cuts off there.
    GameObject& below = Box("Below", {540, 1100});
    GameObject& viewport = Box("Viewport", kCentre, {200, 200});  // y 860..1060
    viewport.AddComponent<Mask>();
    GameObject& item = Box(viewport, "Item", {540, 1000}, {100, 200});  // y 900..1100
    EXPECT_EQ(HitAt({540, 1000}), &item);
    EXPECT_EQ(HitAt({540, 1080}), &below);  // the item reaches here, but outside the mask
    viewport.GetComponent<Mask>()->setEnabled(false);
    EXPECT_EQ(HitAt({540, 1080}), &item);
}
