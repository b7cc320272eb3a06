/*
 * Exercises single tweens from builder to end: targets reached, delays, relative values, loops,
 * time scale, handle calls, kills by target, and what callbacks may do during an update. Most
 * tests make an object, start a tween on it, advance whole frames of 1/60 s and compare the value
 * with one worked out by hand. Tweens are updated in the order they were made, which the tests on
 * killing from callbacks rely on. Tweens of destroyed objects are dropped at the next update. The
 * last test makes its own managers to show which one the builders use.
 */
#include "TweenFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <functional>
#include <string>

using namespace engine;

namespace {

// One builder, how to read what it animates, and where it must end.
struct ReachCase {
    // Not just a label: the loop below compares it with "move y" to give that case its starting
    // position, so renaming the case changes its result.
    std::string name;
    std::function<Tween(Transform&, Faded&)> start;
    std::function<Vector3(Transform&, Faded&)> read;
    // Compared on three components; the fade case spreads its single alpha over all three to fit.
    Vector3 expected;
};

}  // namespace

TEST_F(TweenTest, EachBuilderReachesItsTargetOnTheLastFrameOfItsDuration) {
    // One-axis rows also state what the untouched axes must keep: "move y" starts at {5, 0, 0} and
    // has to end at {5, -3, 0}, and "scale x" leaves y and z at 1.
    const ReachCase cases[] = {
        {"move",
         [](Transform& t, Faded&) {
             return DOMove(t, {1, 2, 3}, 0.5f);
         },
         [](Transform& t, Faded&) { return t.position(); },
         {1, 2, 3}},
        {"local move",
         [](Transform& t, Faded&) {
             return DOLocalMove(t, {1, 2, 3}, 0.5f);
         },
         [](Transform& t, Faded&) { return t.localPosition(); },
         {1, 2, 3}},
        {"move y",
         [](Transform& t, Faded&) { return DOMoveY(t, -3, 0.5f); },
         [](Transform& t, Faded&) { return t.position(); },
         {5, -3, 0}},
        {"local move z",
         [](Transform& t, Faded&) { return DOLocalMoveZ(t, 2, 0.5f); },
         [](Transform& t, Faded&) { return t.localPosition(); },
         {0, 0, 2}},
        {"scale",
         [](Transform& t, Faded&) {
             return DOScale(t, {2, 3, 4}, 0.5f);
         },
         [](Transform& t, Faded&) { return t.localScale(); },
         {2, 3, 4}},
        {"uniform scale",
         [](Transform& t, Faded&) { return DOScale(t, 0.2f, 0.5f); },
         [](Transform& t, Faded&) { return t.localScale(); },
         {0.2f, 0.2f, 0.2f}},
        {"scale x",
         [](Transform& t, Faded&) { return DOScaleX(t, 3, 0.5f); },
         [](Transform& t, Faded&) { return t.localScale(); },
         {3, 1, 1}},
        {"rotate",
         [](Transform& t, Faded&) {
             return DORotate(t, {0, 0, 90}, 0.5f);
         },
         [](Transform& t, Faded&) { return t.eulerAngles(); },
         {0, 0, 90}},
        {"local rotate",
         [](Transform& t, Faded&) {
             return DOLocalRotate(t, {0, 45, 0}, 0.5f);
         },
         [](Transform& t, Faded&) { return t.localEulerAngles(); },
         {0, 45, 0}},
        {"fade", [](Transform&, Faded& f) { return DOFade(f, 0.25f, 0.5f); },
         [](Transform&, Faded& f) { return Vector3(f.alpha()); }, Vector3(0.25f)},
    };
    for (const ReachCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Under a moved, turned parent, so that world and local values differ.
        GameObject& parent = engine.CreateObject("parent");
        parent.transform().setPosition({10, 0, 0});
        parent.transform().setEulerAngles({0, 0, 30});
        GameObject& o = parent.CreateChild("o");
        if (c.name == "move y") o.transform().setPosition({5, 0, 0});
        Faded& faded = o.AddComponent<Faded>();
        int completions = 0;
        Tween tween = c.start(o.transform(), faded).OnComplete([&] { ++completions; });
        EXPECT_FLOAT_EQ(tween.Duration(), 0.5f);
        // One frame short of the 30 that make 0.5 s, so a tween that finishes early is caught here
        // and one that finishes late is caught after the next frame.
        Frames(29);
        EXPECT_EQ(completions, 0);
        EXPECT_TRUE(tween.IsActive());
        Frames(1);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(tween.IsActive());
        ExpectNear(c.read(o.transform(), faded), c.expected);
        DestroyImmediate(parent);
    }
}

TEST_F(TweenTest, OneAxisMoveLeavesTheOtherAxesToWhoeverElseMovesThem) {
    Transform& t = Make("ball");
    DOMoveX(t, 6, 1.0f);
    DOLocalMoveY(t, 2, 0.5f);
    Frames(10);
    // This writes all three axes but puts back x and y as just read, so only z changes. Had either
    // tween written a whole position from its own start, z would fall back to 0 on the next frame.
    t.setPosition(t.position() + Vector3(0, 0, 5));  // someone else moves z meanwhile
    Frames(50);
    ExpectNear(t.position(), {6, 2, 5});
}

TEST_F(TweenTest, TheStartIsReadAtTheFirstUpdateAfterTheDelay) {
    Transform& t = Make("box");
    Tween tween = DOMoveX(t, 10, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    Frames(20);
    EXPECT_FLOAT_EQ(t.position().x, 0);  // nothing moves during the delay
    t.setPosition({4, 0, 0});            // so the tween starts from here
    // Ten frames use up the rest of the 0.5 s delay and 15 are 0.25 s of motion, half of the way
    // from 4 to 10, which is 7. A start read when the tween was made would give 5.
    Frames(10 + 15);
    EXPECT_NEAR(t.position().x, 7, 1e-3f);
    // Elapsed leaves the delay out: 45 frames have run, but only 15 of them count.
    EXPECT_NEAR(tween.Elapsed(), 0.25f, 1e-4f);
    Frames(15);
    EXPECT_NEAR(t.position().x, 10, 1e-4f);
}

TEST_F(TweenTest, AbsoluteRotationTakesTheShortWayRelativeRotationTurnsByTheAmount) {
    Transform& a = Make("a");
    a.setLocalEulerAngles({0, 0, 350});
    DOLocalRotate(a, {0, 0, 10}, 1.0f).SetEase(Ease::Linear);
    Frames(30);
    // From 350 to 10 the short way is 20 degrees, so halfway is 0. DeltaAngle is used because
    // rounding may leave the angle just under 360, which a plain comparison with 0 would reject.
    EXPECT_NEAR(math::DeltaAngle(a.localEulerAngles().z, 0), 0, 1e-2f);  // through 0, not 180

    Transform& disc = Make("disc");
    disc.setLocalEulerAngles({0, 0, 350});
    // An absolute turn to 360 would take the short way of 10 degrees from 350; SetRelative makes
    // it a whole turn. Halfway is 350 + 180 = 530, which reads as 170.
    DOLocalRotate(disc, {0, 0, 360}, 1.0f).SetRelative().SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(disc.localEulerAngles().z, 170, 1e-2f);  // half a full turn on
    Frames(30);
    EXPECT_NEAR(disc.localEulerAngles().z, 350, 1e-2f);  // a full turn: back where it began
}

TEST_F(TweenTest, RelativeMoveAndScaleAddToTheStart) {
    Transform& t = Make("box");
    t.setPosition({1, 1, 1});
    DOMove(t, {0, 2, 0}, 0.25f).SetRelative();
    // Relative scale is added, not multiplied: 1 + 1 = 2, where a product would leave the scale at
    // 1.
    DOScale(t, 1.0f, 0.25f).SetRelative();
    Frames(15);
    ExpectNear(t.position(), {1, 3, 1});
    ExpectNear(t.localScale(), {2, 2, 2});
}

TEST_F(TweenTest, YoyoTwiceGoesOutAndBackThenCompletes) {
    Transform& t = Make("badge");
    int completions = 0;
    DOScale(t, 2.0f, 0.5f).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completions; });
    Frames(30);
    ExpectNear(t.localScale(), {2, 2, 2});
    Frames(15);
    // The return leg runs the same curve backwards, so its midpoint is out-quad at 0.5 again: 1 +
    // 0.75. A fresh ease from 2 down to 1 would read 1.25 here.
    ExpectNear(t.localScale(), Vector3(1.75f));  // on the way back, eased the same way
    Frames(15);
    ExpectNear(t.localScale(), {1, 1, 1});
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
    Transform& restart = Make("restart");
    Transform& yoyo = Make("yoyo");
    Transform& inc = Make("incremental");
    bool completed = false;
    Tween r = DOMoveX(restart, 1, 0.5f).SetLoops(-1).SetEase(Ease::Linear).OnComplete([&] {
        completed = true;
    });
    DOMoveX(yoyo, 1, 0.5f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::Linear);
    DOMoveX(inc, 1, 0.5f).SetLoops(-1, LoopType::Incremental).SetEase(Ease::Linear);
    EXPECT_TRUE(std::isinf(r.Duration()));
    Frames(60 * 10 + 15);  // ten seconds: twenty loops, and a quarter of the next
    // After 20 whole loops restart is halfway through a new pass. Yoyo is too, and an even number
    // of finished loops means it is heading out again. Incremental has kept one unit for each
    // finished loop, hence 20 + 0.5.
    EXPECT_NEAR(restart.position().x, 0.5f, 1e-3f);
    EXPECT_NEAR(yoyo.position().x, 0.5f, 1e-3f);
    EXPECT_NEAR(inc.position().x, 20.5f, 1e-2f);
    // With false, Elapsed counts within the current loop only: 10.25 s less 20 loops of 0.5 s.
    EXPECT_NEAR(r.Elapsed(false), 0.25f, 1e-3f);
    EXPECT_TRUE(r.IsActive());
    r.Complete();  // no end to jump to
    EXPECT_TRUE(r.IsActive());
    r.Kill();
    EXPECT_FALSE(r.IsActive());
    EXPECT_FALSE(completed);
    // The yoyo and incremental tweens still run, as the kill went through the handle of the first
    // one alone.
    EXPECT_EQ(tweens.ActiveCount(), 2);
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensOnly) {
    Transform& game = Make("game");
    Transform& menu = Make("menu");
    DOMoveX(game, 1, 0.5f);
    // SetUpdate(true) puts this tween on time that ignores timeScale, so it gets 10 + 20 frames
    // and finishes while the other stands still.
    DOMoveX(menu, 1, 0.5f).SetUpdate(true);
    Frames(10);
    const float frozenAt = game.position().x;
    engine.time().timeScale = 0;
    Frames(20);
    EXPECT_FLOAT_EQ(game.position().x, frozenAt);
    EXPECT_FLOAT_EQ(menu.position().x, 1);
    engine.time().timeScale = 1;
    // The 10 frames before the freeze and these 20 make up the full 0.5 s; the frozen frames must
    // not have counted.
    Frames(20);
    EXPECT_FLOAT_EQ(game.position().x, 1);
}

TEST_F(TweenTest, AZeroDurationCompletesAtTheNextUpdateWithItsValueInPlace) {
    Transform& t = Make("box");
    // Starts at -1, which is neither the start nor the target, so the check below fails if the
    // callback never ran or ran before the value was written.
    Vector3 seenInCallback{-1};
    DOMove(t, {3, 3, 3}, 0).OnComplete([&] { seenInCallback = t.position(); });
    ExpectNear(t.position(), {0, 0, 0});  // nothing happens before the update
    Frames(1);
    ExpectNear(seenInCallback, {3, 3, 3});
}

TEST_F(TweenTest, DOValueFeedsTheSetterAndDiesWithItsTarget) {
    GameObject& holder = engine.CreateObject("holder");
    float seen = 0;
    bool killed = false;
    // The holder is what ties this tween to an object's life, since the setter itself only writes
    // a local variable.
    Tween tween = DOValue(
                      10, 20, 1.0f, [&](float v) { seen = v; }, holder)
                      .SetEase(Ease::Linear)
                      .OnKill([&] { killed = true; });
    Frames(30);
    EXPECT_NEAR(seen, 15, 1e-3f);
    Destroy(holder);
    Frames(1);  // the object goes at the end of this frame
    Frames(1);  // and the tween at the next update
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(killed);  // silently: its callbacks could reach into the destroyed object
}

TEST_F(TweenTest, ATweenOfADestroyedTransformIsDroppedWithoutCallbacks) {
    Ref<GameObject> knife(engine.CreateObject("knife"));
    bool called = false;
    Tween tween = DOMoveY(knife->transform(), 5, 1.0f)
                      .OnComplete([&] { called = true; })
                      .OnUpdate([&] { EXPECT_TRUE(knife); })
                      .OnKill([&] { called = true; });
    Frames(5);
    DestroyImmediate(*knife);
    // Destroying the object does not touch the manager at once; the tween is still counted until
    // the next update finds its target gone.
    EXPECT_EQ(tweens.ActiveCount(), 1);
    Frames(1);
    EXPECT_EQ(tweens.ActiveCount(), 0);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(called);
}

TEST_F(TweenTest, PauseResumeAndKillByTarget) {
    GameObject& ball = engine.CreateObject("ball");
    Faded& look = ball.AddComponent<Faded>();
    Transform& other = Make("other");
    DOScale(ball.transform(), 3.0f, 1.0f);
    DOFade(look, 0, 1.0f);
    DOMoveX(other, 1, 1.0f);
    Frames(10);

    EXPECT_EQ(tweens.Pause(ball), 2);  // the object stands for its transform and components
    EXPECT_FALSE(tweens.IsTweening(ball.transform()));
    const Vector3 scale = ball.transform().localScale();
    const float alpha = look.alpha();
    Frames(20);
    EXPECT_EQ(ball.transform().localScale(), scale);
    EXPECT_EQ(look.alpha(), alpha);
    // The unrelated tween kept going: at 30 of 60 frames out-quad puts it at 0.75, while the
    // paused ones have not changed at all.
    EXPECT_GT(other.position().x, 0.5f);

    EXPECT_EQ(tweens.Play(look), 1);  // only the fade
    Frames(1);
    EXPECT_EQ(ball.transform().localScale(), scale);
    EXPECT_LT(look.alpha(), alpha);

    bool completed = false, killed = false;
    DOMoveZ(ball.transform(), 4, 1.0f).OnComplete([&] { completed = true; }).OnKill([&] {
        killed = true;
    });
    // The scale is still paused at this point, and completing through the kill takes it to 3 all
    // the same. What remains is the fade and the move of the other object.
    EXPECT_EQ(tweens.Kill(ball.transform(), true), 2);  // the scale and the move
    EXPECT_TRUE(completed && killed);
    EXPECT_FLOAT_EQ(ball.transform().position().z, 4);
    ExpectNear(ball.transform().localScale(), {3, 3, 3});
    EXPECT_EQ(tweens.ActiveCount(), 2);
    // Only the fade is left under this object, so the move of the other object survives until
    // KillAll.
    EXPECT_EQ(tweens.Kill(ball), 1);
    EXPECT_EQ(tweens.ActiveCount(), 1);
    tweens.KillAll();
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, HandleControlsAndCallsOnAnEndedTweenDoNothing) {
    Transform& t = Make("box");
    Tween tween = DOMoveX(t, 1, 0.5f);
    int updates = 0;
    tween.OnUpdate([&] { ++updates; }).Pause();
    Frames(5);
    EXPECT_EQ(updates, 0);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    Frames(5);
    EXPECT_EQ(updates, 5);
    tween.Complete();
    EXPECT_FLOAT_EQ(t.position().x, 1);
    EXPECT_FALSE(tween.IsActive());
    t.setPosition({0, 0, 0});
    // Setters on an ended tween still return a handle that can be chained, and none of them brings
    // it back: the position set above stays at 0.
    tween.SetEase(Ease::Linear).SetLoops(3).Play().Complete();
    tween.Kill(true);
    Frames(5);
    EXPECT_FLOAT_EQ(t.position().x, 0);
    // Five played frames and one more from Complete, which also reports an update. The calls after
    // the end added none.
    EXPECT_EQ(updates, 6);
    EXPECT_EQ(Tween{}.Elapsed(), 0);
}

namespace {

// Turns its disc by a quarter and chains the next quarter from the completion, forever.
class Spinner : public Component {
public:
    int quarters = 0;
    void Start() override { Turn(); }
    // Each turn is relative, so it adds 90 to the angle found at its first update. The next turn
    // is made from the completion callback, by which time the angle has reached its end, so the
    // quarters join without a gap.
    void Turn() {
        DOLocalRotate(transform(), {0, 0, 90}, 0.25f)
            .SetRelative()
            .SetEase(Ease::Linear)
            .OnComplete([this] {
                ++quarters;
                Turn();
            });
    }
};

}  // namespace

TEST_F(TweenTest, ATweenChainedFromOnCompleteStartsWhereTheLastEnded) {
    Spinner& spinner = engine.CreateObject("disc").AddComponent<Spinner>();
    // 59 frames are three full quarters and 14 frames of the fourth. This needs Start to make the
    // first turn in time for the first frame's tween update.
    Frames(59);  // each quarter takes 15 frames, the next one starting on the frame after
    EXPECT_EQ(spinner.quarters, 3);
    Frames(1);
    EXPECT_EQ(spinner.quarters, 4);
    EXPECT_NEAR(math::DeltaAngle(spinner.transform().localEulerAngles().z, 0), 0, 1e-2f);
    Frames(8);
    // Eight of 15 frames into the fifth quarter: 90 * 8 / 15 = 48.
    EXPECT_NEAR(spinner.transform().localEulerAngles().z, 48, 1e-2f);
    EXPECT_EQ(tweens.ActiveCount(), 1);
}

TEST_F(TweenTest, CallbacksMayKillAndMakeTweensWhileTheManagerRuns) {
    Transform& a = Make("a");
    Transform& b = Make("b");
    Transform& c = Make("c");
    DOMoveX(b, 1, 1.0f);  // made first, so it runs before a in each pass
    bool aKilled = false;
    Tween later;
    // The tween lasts 6 frames, so its completion fires in the middle of the sixth pass, after b
    // has been updated and before c.
    DOMoveX(a, 1, 0.1f)
        .OnComplete([&] {
            tweens.Kill(b);               // already ran in this pass
            tweens.Kill(c);               // still to come in this pass
            later = DOMoveX(a, 5, 0.0f);  // made now: would play at the next update
            tweens.Kill(a);               // the running tween and the new one
            later = DOMoveX(a, 7, 0.0f);
        })
        .OnKill([&] { aKilled = true; });
    DOMoveX(c, 1, 1.0f);
    Frames(6);
    EXPECT_TRUE(aKilled);
    // Neither zero-length tween may play in the pass that made it; otherwise x would already be 5
    // or 7.
    EXPECT_FLOAT_EQ(a.position().x, 1);
    EXPECT_LT(c.position().x, 1);
    EXPECT_TRUE(later.IsActive());
    // Only the move to 7 is left, because it was made after the kill on a; the move to 5 was made
    // before it and went with it.
    EXPECT_EQ(tweens.ActiveCount(), 1);
    Frames(1);
    EXPECT_FLOAT_EQ(a.position().x, 7);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, KillAllFromAnUpdateCallbackStopsTheRestOfThePass) {
    Transform& a = Make("a");
    Transform& b = Make("b");
    DOMoveX(a, 1, 1.0f).OnUpdate([&] { tweens.KillAll(); });
    DOMoveX(b, 1, 1.0f);
    // The first tween's value for this frame stands, but b comes later in the same pass and must
    // not be updated once everything is killed.
    Frames(1);
    EXPECT_EQ(tweens.ActiveCount(), 0);
    EXPECT_GT(a.position().x, 0);
    EXPECT_EQ(b.position().x, 0);
}

TEST_F(TweenTest, ACallbackThatThrowsIsLoggedAndTheFrameGoesOn) {
    log::Capture capture;
    Transform& t = Make("box");
    // Throws on each of the six updates, yet the tween must neither stop nor lose its place: it
    // still reaches 1 on its last frame.
    DOMoveX(t, 1, 0.1f).OnUpdate([] { throw MissingReferenceError("gone"); });
    Frames(6);
    EXPECT_FLOAT_EQ(t.position().x, 1);
    EXPECT_TRUE(capture.Contains("gone"));
}

TEST_F(TweenTest, BadInputIsLoggedAndRefused) {
    log::Capture capture;
    Transform& t = Make("box");
    Tween tween = DOMoveX(t, 1, -2.0f).SetDelay(-1).SetEase(AnimationCurve{});
    EXPECT_TRUE(capture.Contains("duration"));
    EXPECT_TRUE(capture.Contains("delay"));
    EXPECT_TRUE(capture.Contains("curve"));
    // The refused duration and delay act as zero, so a single frame is enough to reach the target
    // and end.
    Frames(1);
    EXPECT_FLOAT_EQ(t.position().x, 1);
    EXPECT_FALSE(tween.IsActive());
    // Without a setter there is nothing to drive, so the builder hands back a handle that was
    // never active.
    EXPECT_FALSE(DOValue(0, 1, 1, nullptr, t).IsActive());
}

TEST(Tweens, TheLatestLiveManagerIsCurrentAndBuildersNeedOne) {
    // A plain test with its own engine, because the fixture would already have a manager in place.
    // No frames are run: only creation, counting and ownership are checked.
    Engine engine;
    EXPECT_FALSE(Tweens::HasCurrent());
    log::Capture capture;
    Transform& t = engine.CreateObject("box").transform();
    EXPECT_FALSE(DOMoveX(t, 1, 1).IsActive());
    EXPECT_TRUE(capture.Contains("no tween manager"));
    // Declared outside the block so that the handle is still there to ask after its manager has
    // been destroyed.
    Tween outer;
    {
        Tweens first;
        outer = DOMoveX(t, 1, 1);
        {
            Tweens second;
            EXPECT_EQ(&Tweens::Current(), &second);
            // A new tween goes to the latest manager, and the one made earlier stays with the
            // manager it started in, so both counts are 1.
            DOMoveY(t, 1, 1);
            EXPECT_EQ(second.ActiveCount(), 1);
            EXPECT_EQ(first.ActiveCount(), 1);
        }
        EXPECT_EQ(&Tweens::Current(), &first);
        EXPECT_TRUE(outer.IsActive());
    }
    EXPECT_FALSE(outer.IsActive());  // a handle that outlives its manager reads as ended
    // Asking for the current manager throws when there is none, while a builder in the same
    // position logs and returns an inactive tween.
    EXPECT_THROW(Tweens::Current(), std::logic_error);
}
