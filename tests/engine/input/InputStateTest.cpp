/*
 * Feeds pointer events into an InputState and reads them back through the static Input, as game
 * code does. Queued events wait until the next Frame, which turns them into touches with phases
 * and into mouse button 0. Events of one pointer that would hide each other are spread over
 * several frames, so what a test sees depends on the order of queueing and on the number of frames
 * run.
 */
#include "InputFixture.h"

#include "engine/core/Log.h"

using namespace engine;

namespace {

struct MouseFlags {
    bool down, held, up;
    bool operator==(const MouseFlags&) const = default;
};

// Reads the three button flags together, in the order down, held, up, so that one comparison
// covers a whole frame.
MouseFlags Mouse() {
    return {Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)};
}

// Polls the mouse in every fixed step and every update.
class Poller : public Component {
public:
    int fixedDowns = 0, updateDowns = 0, fixedSteps = 0;
    void FixedUpdate() override {
        ++fixedSteps;
        if (Input::GetMouseButtonDown(0)) ++fixedDowns;
    }
    void Update() override {
        if (Input::GetMouseButtonDown(0)) ++updateDowns;
    }
};

}  // namespace

TEST_F(InputTest, ATapQueuedInOneFrameIsSplitOverTwo) {
    input.QueuePointerDown({100, 200});
    input.QueuePointerUp({100, 200});
    // Only the down is applied here; the up stays queued. If both landed in one frame, code that
    // polls once a frame could miss the press.
    Frame();
    EXPECT_EQ(Mouse(), (MouseFlags{true, true, false}));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Frame();
    EXPECT_EQ(Mouse(), (MouseFlags{false, false, true}));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Mouse(), (MouseFlags{false, false, false}));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TwoTapsQueuedInOneFrameTakeFourFramesInOrder) {
    for (int i = 0; i < 2; ++i) {
        input.QueuePointerDown({10, 10});
        input.QueuePointerUp({10, 10});
    }
    std::vector<MouseFlags> seen;
    // The fifth frame shows that nothing is left over after down, up, down, up.
    for (int i = 0; i < 5; ++i) {
        Frame();
        seen.push_back(Mouse());
    }
    EXPECT_EQ(seen, (std::vector<MouseFlags>{{true, true, false},
                                             {false, false, true},
                                             {true, true, false},
                                             {false, false, true},
                                             {false, false, false}}));
}

TEST_F(InputTest, ADownIsSeenByEveryFixedStepAndUpdateOfItsFrame) {
    Poller& poller = engine.CreateObject("poller").AddComponent<Poller>();
    Frame();  // Start runs; the poller now takes part in fixed steps
    input.QueuePointerDown({5, 5});
    // The frame that ran Start may have had fixed steps too, so only the steps from here on are
    // counted.
    const int stepsBefore = poller.fixedSteps;
    engine.Frame(0.05f);  // at least two fixed steps of 0.02 s
    const int steps = poller.fixedSteps - stepsBefore;
    EXPECT_GE(steps, 2);
    // Each fixed step of the frame sees the same down: 0.05 s holds two steps of 0.02 s, or three
    // with time left from before, so code in FixedUpdate must expect repeats.
    EXPECT_EQ(poller.fixedDowns, steps);
    EXPECT_EQ(poller.updateDowns, 1);
    // The button is still held, but the down belongs to the previous frame, so no step of this one
    // counts it.
    engine.Frame(0.05f);
    EXPECT_EQ(poller.fixedDowns, steps);
}

TEST_F(InputTest, TheMouseIsTouchZeroWithPhasesAndDeltas) {
    input.QueuePointerDown({100, 200});
    Frame();
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.position, Vector2(100, 200));
    EXPECT_EQ(t.deltaPosition, Vector2(0, 0));

    input.QueuePointerMove({110, 200});
    // Both moves fall into one frame and become a single delta from the last frame's position: 130
    // - 100 = 30 and 205 - 200 = 5.
    input.QueuePointerMove({130, 205});
    Frame();
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.deltaPosition, Vector2(30, 5));
    EXPECT_EQ(Input::mousePosition(), Vector3(130, 205, 0));

    // A frame without events turns a resting finger Stationary and clears its delta.
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
}

TEST_F(InputTest, AHoverMovesTheMouseWithoutATouch) {
    input.QueuePointerMove({300, 400});
    Frame();
    EXPECT_EQ(Input::mousePosition(), Vector3(300, 400, 0));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, TheFirstFingerIsMouseButtonZeroAndOthersAreOnlyTouches) {
    // The ids start at 3 on purpose: the mouse follows the finger that went down first, whatever
    // its id.
    input.QueuePointerDown({10, 10}, 3);
    Frame();
    input.QueuePointerDown({500, 500}, 4);
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 10, 0));
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 4);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

    input.QueuePointerUp({500, 500}, 4);
    Frame();
    // Lifting the second finger does not release the button, which still belongs to finger 3.
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    input.QueuePointerUp({10, 10}, 3);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, WithMultiTouchOffOnlyTheFirstFingerCounts) {
    // Downs of different fingers need no splitting, so both arrive in the same frame.
    input.QueuePointerDown({10, 10}, 1);
    input.QueuePointerDown({20, 20}, 2);
    Frame();
    EXPECT_EQ(Input::touchCount(), 2);
    // The switch works when touches are read, so the count changes without another frame. The
    // fixture turns it back on for the next test.
    Input::multiTouchEnabled = false;
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
}

TEST_F(InputTest, ACanceledPressEndsWithoutALift) {
    input.QueuePointerDown({40, 40});
    Frame();
    input.QueuePointerCancel();
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    // The button still reports its release, so code waiting for it is not left hanging; only the
    // touch phase tells a cancel from a lift.
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, MalformedPointerInputIsLoggedAndDropped) {
    struct Case {
        std::function<void(InputState&)> feed;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {[](InputState& s) {
             s.QueuePointerDown({1, 1}, -2);
         },
         "negative"},
        {[](InputState& s) {
             s.QueuePointerDown({NAN, 1});
         },
         "not a number"},
        {[](InputState& s) {
             s.QueuePointerUp({1, 1}, 7);
         },
         "without being down"},
        {[](InputState&) { Input::GetTouch(5); }, "out of range"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, made before the feed because a bad GetTouch logs during the
        // call itself.
        log::Capture capture;
        c.feed(input);
        Frame();
        EXPECT_TRUE(capture.Contains(c.logged)) << c.logged;
        EXPECT_EQ(Input::touchCount(), 0) << c.logged;
    }
}

TEST(InputLifetime, AStateDestroyedBeforeItsEngineLeavesFramesSafe) {
    Engine engine;
    {
        // Declared inside a block so that it is destroyed while the engine is still running
        // frames; the frame after it must no longer reach into this object.
        InputState input;
        input.Attach(engine);
        input.QueuePointerDown({1, 1});
        engine.Frame(kFrame);
        EXPECT_TRUE(Input::GetMouseButtonDown(0));
    }
    engine.Frame(kFrame);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));  // the idle state answers now
}
