/*
 * Checks where LayoutGroup puts children, as a column and as a grid, and which buttons and texts
 * the query functions report. Layout is applied by running a frame or at once by SetLayout, and
 * the child rects are then read in screen pixels, with y growing upwards.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"

using namespace engine;

namespace {

// Goes in sibling order and skips inactive children, so the result lines up with the places the
// layout hands out. Active children need a RectTransform.
std::vector<Rect> ChildRects(const GameObject& parent) {
    std::vector<Rect> out;
    for (Transform* child : parent.transform().children())
        if (child->gameObject().activeSelf())
            out.push_back(child->gameObject().GetComponent<RectTransform>()->ScreenRect());
    return out;
}

}  // namespace

TEST_F(UiTest, AColumnStacksActiveChildrenFromTheTopEachFrame) {
    GameObject& list = Box("KnifeIcons", {540, 960}, {200, 400});  // x 440..640, y 760..1160
    LayoutGroup& layout = list.AddComponent<LayoutGroup>();
    layout.spacing = {0, 10};
    layout.padding.top = 20;
    layout.childAlignment = TextAnchor::UpperCenter;
    for (int i = 0; i < 3; ++i) Box(list, "Icon", {0, 0}, {40 + 20.0f * i, 50});
    list.transform().GetChild(1).gameObject().SetActive(false);
    Frame();
    // The first top is 1160 - 20 = 1140, so its bottom is 1090; the next bottom is 1090 - 10 - 50
    // = 1030, with no gap for the inactive child. Centred on x 540, widths 40 and 80 start at 520
    // and 500.
    EXPECT_EQ(ChildRects(list), (std::vector<Rect>{{520, 1090, 40, 50}, {500, 1030, 80, 50}}));
}

TEST_F(UiTest, AGridFillsRowsWithCellSizedChildren) {
    GameObject& shop = Box("Shop", {540, 960}, {400, 400});  // x 340..740, y 760..1160
    LayoutGroup& layout = shop.AddComponent<LayoutGroup>();
    layout.kind = LayoutGroup::Kind::Grid;
    layout.cellSize = {100, 80};
    layout.spacing = {20, 10};
    layout.columns = 3;
    for (int i = 0; i < 4; ++i) Box(shop, "Item", {0, 0}, {10, 10});
    layout.SetLayout();
    // Steps are 100 + 20 across and 80 + 10 down, so the fourth item wraps to y 1080 - 90 = 990.
    // The cell size replaces the children's own 10 by 10.
    EXPECT_EQ(ChildRects(shop), (std::vector<Rect>{{340, 1080, 100, 80},
                                                   {460, 1080, 100, 80},
                                                   {580, 1080, 100, 80},
                                                   {340, 990, 100, 80}}));
}

TEST_F(UiTest, TheDriverSeesActiveButtonsInDrawOrderAndTheirCentres) {
    // Order 1 draws the popup over the main canvas, so ok comes after play in the result although
    // it is made first.
    Canvas& popup = Canvas::Create(engine.activeScene(), "Popup", 1);
    Button& ok = Box(popup.gameObject(), "Ok", {540, 800}).AddComponent<Button>();
    Button& play = Box("OnGame6", {200, 300}, {120, 60}).AddComponent<Button>();
    play.action = "OnGame6";
    Box("Hidden", {0, 0}).AddComponent<Button>().gameObject().SetActive(false);
    Box("Off", {0, 0}).AddComponent<Button>().setEnabled(false);
    Canvas& closed = Canvas::Create(engine.activeScene(), "Closed");
    Box(closed.gameObject(), "Behind", {0, 0}).AddComponent<Button>();
    closed.setEnabled(false);

    EXPECT_EQ(ActiveButtons(engine), (std::vector<Button*>{&play, &ok}));
    EXPECT_EQ(ScreenCentre(play), Vector2(200, 300));
    play.transform().setLocalScale({2, 2, 1});  // scaling about the pivot keeps the centre
    EXPECT_EQ(ScreenCentre(play), Vector2(200, 300));
}

TEST_F(UiTest, DrawnTextsAreTheVisibleOnes) {
    auto label = [&](GameObject& parent, const char* name) -> Text& {
        Text& t = parent.CreateChild(name).AddComponent<Text>();
        t.setText(name);
        return t;
    };
    Text& coin = label(canvas.gameObject(), "Coin");
    label(canvas.gameObject(), "Clear").setAlpha(0);
    label(canvas.gameObject(), "Disabled").setEnabled(false);
    GameObject& faded = canvas.gameObject().CreateChild("Faded");
    faded.AddComponent<FadeGroup>().setAlpha(0);
    label(faded, "InFadedGroup");
    EXPECT_EQ(DrawnTexts(engine), (std::vector<const Text*>{&coin}));
}
