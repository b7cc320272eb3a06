/*
 * Follows pointer input from the queue to the receiving objects and checks the order of events,
 * clicks, selection and button states. A hit is passed up the tree to an object that receives
 * pointers, and that object keeps the press until the release even if the pointer leaves it. A
 * down and its up land in different frames, so tests that look between them run the frames one by
 * one.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"

using namespace engine;

namespace {
constexpr Vector2 kA{300, 960};
constexpr Vector2 kB{800, 960};
constexpr Vector2 kNowhere{540, 100};
}  // namespace

TEST_F(UiTest, EventsGoToTheNearestReceiverUpTheTreeInOrder) {
    GameObject& panel = Box("Panel", kA, {300, 300});
    panel.AddComponent<PointerRecorder>(log);
    Box(panel, "Icon", kA);  // hit first, but takes no pointer events itself
    input.QueuePointerMove(kA);
    Frame();
    input.QueuePointerDown(kA);
    input.QueuePointerUp(kA);
    Frame(2);
    input.QueuePointerMove(kNowhere);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Panel.Enter", "Panel.Down", "Panel.Up", "Panel.Click",
                                             "Panel.Exit"}));
}

TEST_F(UiTest, AClickNeedsTheReleaseOverThePressedObject) {
    Box("A", kA).AddComponent<PointerRecorder>(log);
    Box("B", kB).AddComponent<PointerRecorder>(log);
    input.QueuePointerDown(kA);
    Frame();
    input.QueuePointerMove(kB);
    Frame();
    input.QueuePointerUp(kB);
    Frame();
    // Hovering follows the pointer, so A exits and B is entered, but the drag and the release
    // still go to A, where the press began. B gets neither Up nor Click.
    EXPECT_EQ(log, (std::vector<std::string>{"A.Enter", "A.Down", "A.Exit", "B.Enter",
                                             "A.BeginDrag", "A.Drag", "A.Up", "A.EndDrag"}));
}

TEST_F(UiTest, AShortWobbleIsNoDragAndStillClicks) {
    Box("A", kA).AddComponent<PointerRecorder>(log);
    input.QueuePointerDown(kA);
    Frame();
    // This is 5 pixels away, short enough to stay a click, while the 500 pixels from A to B count
    // as a drag.
    input.QueuePointerMove(kA + Vector2(4, 3));
    Frame();
    input.QueuePointerUp(kA + Vector2(4, 3));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"A.Enter", "A.Down", "A.Up", "A.Click"}));
}

TEST_F(UiTest, AClickHandlerReadsItsOwnButtonAsTheSelectedObject) {
    Button& pay = Box("CallPay3", kA).AddComponent<Button>();
    std::string seen;
    // The press must have selected the button before onClick runs, as the name is read through the
    // selected object's pointer.
    pay.onClick.AddListener(
        [&] { seen = EventSystem::Current().currentSelectedGameObject()->name(); });
    Tap(kA);
    EXPECT_EQ(seen, "CallPay3");
    Tap(kNowhere);  // a press on nothing clears the selection
    EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
}

TEST_F(UiTest, ANonInteractableButtonTakesNoClickButTheGameStillSeesTheTap) {
    struct Case {
        const char* what;
        std::function<void(GameObject& button, GameObject& panel)> lock;
    };
    const std::vector<Case> cases = {
        {"interactable off",
         [](GameObject& b, GameObject&) { b.GetComponent<Button>()->interactable = false; }},
        {"a fade group above forbids it",
         [](GameObject&, GameObject& p) { p.AddComponent<FadeGroup>().interactable = false; }},
    };
    for (const Case& c : cases) {
        GameObject& panel = Box("Panel", kA, {300, 300});
        GameObject& button = Box(panel, "Button", kA);
        int clicks = 0;
        button.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
        // The lock comes after the Button is added, since the first case looks that component up.
        c.lock(button, panel);
        input.QueuePointerDown(kA);
        Frame();
        EXPECT_TRUE(Input::GetMouseButtonDown(0)) << c.what;
        EXPECT_EQ(button.GetComponent<Button>()->state(), Selectable::State::Disabled) << c.what;
        input.QueuePointerUp(kA);
        Frame();
        EXPECT_EQ(clicks, 0) << c.what;
        engine.DestroyImmediate(panel);
    }
}

TEST_F(UiTest, AButtonShowsHoverAndPress) {
    Button& b = Box("B", kA).AddComponent<Button>();
    input.QueuePointerMove(kA);
    Frame();
    EXPECT_EQ(b.state(), Selectable::State::Highlighted);
    input.QueuePointerDown(kA);
    Frame();
    EXPECT_EQ(b.state(), Selectable::State::Pressed);
    EXPECT_EQ(b.tint(), b.colors.pressed);
    // The release is queued before the move away, so the button ends in Normal rather than
    // Highlighted.
    input.QueuePointerUp(kA);
    input.QueuePointerMove(kNowhere);
    Frame(2);
    EXPECT_EQ(b.state(), Selectable::State::Normal);
}

TEST_F(UiTest, EachFingerWorksItsOwnButtonUnlessMultiTouchIsOff) {
    int a = 0, b = 0;
    Box("A", kA).AddComponent<Button>().onClick.AddListener([&] { ++a; });
    Box("B", kB).AddComponent<Button>().onClick.AddListener([&] { ++b; });
    input.QueuePointerDown(kA, 0);
    Frame();
    Tap(kB, 1);  // while finger 0 holds A
    EXPECT_EQ(b, 1);
    // The second finger's tap is now ignored, while finger 0 still completes its click on A. The
    // flag is static, so the fixture's destructor sets it back to true for later tests.
    Input::multiTouchEnabled = false;
    Tap(kB, 1);
    EXPECT_EQ(b, 1);
    input.QueuePointerUp(kA, 0);
    Frame();
    EXPECT_EQ(a, 1);
}

TEST_F(UiTest, WithNoUiHitTheWorldRaycasterFindsTheObject) {
    GameObject& sprite = engine.CreateObject("Sprite");
    sprite.AddComponent<PointerRecorder>(log);
    // Claims the lower part of the screen, the button's area included, so the empty log after the
    // first tap shows that a UI hit comes first.
    events.worldRaycaster = [&](Vector2 p) { return p.y < 500 ? &sprite : nullptr; };
    Box("Button", {540, 300}).AddComponent<Button>();  // UI in front of the world
    Tap({540, 300});
    EXPECT_TRUE(log.empty());
    Tap({900, 300});
    EXPECT_EQ(log, (std::vector<std::string>{"Sprite.Enter", "Sprite.Down", "Sprite.Up",
                                             "Sprite.Click"}));
    EXPECT_FALSE(events.IsPointerOverGameObject());
}

TEST_F(UiTest, AHandlerThatDestroysItsObjectEndsThePressSafely) {
    GameObject& b = Box("Close", kA);
    // The object is destroyed in the midst of its own click, so the recorder on it logs Up but no
    // Click or Exit, and the second tap finds nothing.
    b.AddComponent<Button>().onClick.AddListener([&] { engine.DestroyImmediate(b); });
    b.AddComponent<PointerRecorder>(log);
    Tap(kA);
    EXPECT_EQ(engine.Find("Close"), nullptr);
    Tap(kA);
    EXPECT_EQ(log, (std::vector<std::string>{"Close.Enter", "Close.Down", "Close.Up"}));
}
