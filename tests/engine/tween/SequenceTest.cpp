/*
 * Runs sequences of tweens through a live engine and checks where steps land on the sequence's
 * timeline. A test builds its steps, hands them to a sequence, advances by sixtieths of a second
 * and reads positions, alphas and callback records. An appended step no longer counts as a tween
 * of its own: the sequence decides when it plays, pauses, loops or ends. Frame counts carry the
 * timing, so 15 frames stand for 0.25 s, and changing a duration means changing the counts after
 * it.
 */
#include "TweenFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <string>
#include <vector>

using namespace engine;

TEST_F(TweenTest, ASequenceFadesOutThenBackInFromWhereTheFirstStepLeft) {
    GameObject& badge = engine.CreateObject("badge");
    Faded& look = badge.AddComponent<Faded>();
    std::vector<std::string> events;
    Sequence seq = DOSequence()
                       .Append(DOFade(look, 0, 0.4f).OnComplete([&] { events.push_back("out"); }))
                       .Append(DOFade(look, 1, 0.4f))
                       .OnComplete([&] { events.push_back("done"); });
    EXPECT_FLOAT_EQ(seq.Duration(), 0.8f);
    EXPECT_EQ(tweens.ActiveCount(), 1);  // the steps belong to the sequence
    // At 0.4 s, or 24 frames, the first fade ends and reports its own completion while the
    // sequence still has the second fade to play.
    Frames(24);
    EXPECT_NEAR(look.alpha(), 0, 1e-5f);
    EXPECT_EQ(events, std::vector<std::string>{"out"});
    Frames(12);
    EXPECT_NEAR(look.alpha(), 0.75f, 1e-3f);  // half of the second step, out-quad from 0
    Frames(12);
    EXPECT_NEAR(look.alpha(), 1, 1e-5f);
    EXPECT_EQ(events, (std::vector<std::string>{"out", "done"}));
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, IntervalsCallbacksAndJoinsArePlacedOnTheTimeline) {
    Transform& t = Make("panel");
    std::vector<int> calledAt;
    Sequence seq =
        DOSequence()
            .AppendCallback([&] { calledAt.push_back(static_cast<int>(engine.time().frameCount)); })
            .Append(DOMoveX(t, 1, 0.5f))
            .Join(DOScale(t, 2.0f, 0.25f))
            .AppendInterval(0.5f)
            .AppendCallback([&] { calledAt.push_back(static_cast<int>(engine.time().frameCount)); })
            .Append(DOMoveY(t, 1, 0.25f).SetDelay(0.25f));
    // The move takes 0.5 s, the interval 0.5 s, and the last step 0.25 s of delay plus 0.25 s of
    // motion. The joined scale ends inside the move and the callbacks have no length, so none of
    // them adds to the 1.5 s.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.5f);
    Frames(15);
    ExpectNear(t.localScale(), {2, 2, 2});  // the joined step ran alongside the first
    EXPECT_LT(t.position().x, 1);
    Frames(45);
    ExpectNear(t.position(), {1, 0, 0});
    // The opening callback runs in the very first frame; the other sits at 0.5 + 0.5 = 1 s, which
    // is frame 60.
    EXPECT_EQ(calledAt, (std::vector<int>{1, 60}));
    Frames(15);
    EXPECT_NEAR(t.position().y, 0, 1e-5f);  // the last step's own delay
    Frames(15);
    ExpectNear(t.position(), {1, 1, 0});
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, ARestartingSequenceRewindsItsStepsEachLoop) {
    Transform& t = Make("arrow");
    int starts = 0, completions = 0;
    DOSequence()
        .AppendCallback([&] { ++starts; })
        .Append(DOMoveX(t, 2, 0.25f).SetEase(Ease::Linear))
        .Append(DOMoveY(t, 2, 0.25f).SetEase(Ease::Linear))
        .SetLoops(2)
        .OnComplete([&] { ++completions; });
    Frames(30);
    // Frame 30 is the exact end of the first loop, and the end values still stand there; the
    // rewind shows only once the next loop is under way.
    ExpectNear(t.position(), {2, 2, 0});
    Frames(6);
    // Six frames are 0.1 s of a 0.25 s linear step: 0.4 * 2 = 0.8.
    ExpectNear(t.position(), {0.8f, 0, 0});  // both steps back at their starts, the first under way
    EXPECT_EQ(starts, 2);
    Frames(24);
    ExpectNear(t.position(), {2, 2, 0});
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AYoyoSequencePlaysBackToItsStart) {
    Transform& t = Make("arrow");
    DOSequence()
        .Append(DOMoveX(t, 2, 0.25f).SetEase(Ease::Linear))
        .Append(DOMoveY(t, 2, 0.25f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    Frames(30);
    ExpectNear(t.position(), {2, 2, 0});
    Frames(15);
    // The way back undoes the last step first, so y has returned to 0 while x still holds its end
    // value.
    ExpectNear(t.position(), {2, 0, 0});
    Frames(15);
    ExpectNear(t.position(), {0, 0, 0});
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, ByTargetCallsOnAStepActOnItsWholeSequence) {
    Transform& t = Make("ball");
    Transform& other = Make("other");
    bool killed = false;
    Sequence seq =
        DOSequence().Append(DOMoveX(other, 1, 0.5f)).Append(DOMoveX(t, 1, 0.5f)).OnKill([&] {
            killed = true;
        });
    Frames(10);
    // After 10 frames only the first step is under way, and it moves the other object. The
    // sequence is still found through t, whose step has yet to begin.
    EXPECT_EQ(tweens.Pause(t), 1);
    EXPECT_FALSE(seq.IsPlaying());
    const float x = other.position().x;
    Frames(10);
    EXPECT_EQ(other.position().x, x);
    EXPECT_EQ(tweens.Play(t.gameObject()), 1);
    // Passing true completes before killing, so both steps reach their ends, including the one
    // that had not started.
    EXPECT_EQ(tweens.Kill(t, true), 1);
    EXPECT_TRUE(killed);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FLOAT_EQ(t.position().x, 1);
    EXPECT_FLOAT_EQ(other.position().x, 1);
}

TEST_F(TweenTest, AStepIsDrivenByItsSequenceOnly) {
    log::Capture capture;
    Transform& t = Make("box");
    Tween step = DOMoveX(t, 1, 0.5f);
    DOSequence().AppendInterval(0.5f).Append(step);
    step.Pause();  // refused: the sequence decides
    EXPECT_TRUE(capture.Contains("pauses with its sequence"));
    Frames(30);
    EXPECT_NEAR(t.position().x, 0, 1e-5f);  // the interval has just ended
    // The step counts as playing from the moment its place on the timeline is reached, which also
    // shows that the refused Pause left no mark on it.
    EXPECT_TRUE(step.IsPlaying());
    Frames(30);
    EXPECT_FLOAT_EQ(t.position().x, 1);
    EXPECT_FALSE(step.IsActive());
}

TEST_F(TweenTest, SequencesRefuseStepsTheyCannotPlay) {
    log::Capture capture;
    Transform& t = Make("box");
    Tween playing = DOMoveX(t, 1, 1.0f);
    Frames(1);
    Sequence seq = DOSequence().Append(playing);
    EXPECT_TRUE(capture.Contains("begun playing"));
    Tween forever = DOMoveY(t, 1, 0.5f).SetLoops(-1);
    seq.Append(forever);
    EXPECT_TRUE(capture.Contains("cannot loop forever"));
    // The endless step was taken by seq despite the complaint, so a second sequence turns it away
    // as already owned.
    DOSequence().Append(forever);
    EXPECT_TRUE(capture.Contains("one sequence only"));
    Frames(1);
    seq.AppendInterval(1);
    EXPECT_TRUE(capture.Contains("once it has started"));
    // Only one pass of the 0.5 s step counts: the tween that was already playing and the late
    // interval add nothing.
    EXPECT_FLOAT_EQ(seq.Duration(), 0.5f);
}

TEST_F(TweenTest, ASequenceCanKillOrCompleteItselfFromItsOwnCallback) {
    Transform& t = Make("box");
    int calls = 0;
    // Declared before it is assigned so that the callback can capture the handle by reference; the
    // callback does not run until Frames, when the handle is set.
    Sequence seq;
    seq = DOSequence()
              .Append(DOMoveX(t, 1, 0.25f))
              .AppendCallback([&] {
                  ++calls;
                  seq.Complete();
              })
              .Append(DOMoveY(t, 1, 0.25f));
    Frames(15);
    // Completing from inside the callback must not run that callback again, yet the y step after
    // it still lands on its end in the same frame.
    EXPECT_EQ(calls, 1);
    ExpectNear(t.position(), {1, 1, 0});
    EXPECT_FALSE(seq.IsActive());

    Sequence other;
    other = DOSequence().AppendCallback([&] { other.Kill(); }).Append(DOMoveZ(t, 1, 0.25f));
    // One frame is enough, because the callback sits at time 0 and the kill drops the 0.25 s step
    // behind it.
    Frames(1);
    EXPECT_FALSE(other.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}
