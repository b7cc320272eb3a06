/*
 * Steps an engine frame by frame and checks how Animator moves through the states of an
 * AnimatorController, fires clip events and poses objects, and how the simpler Animation plays
 * clips without states. ThrowerScene wires clips whose callbacks write into two records; a test
 * sets parameters, runs frames and then reads the state, the normalized time and those records.
 * Parameters act when a frame runs, so a check on a transition needs at least one frame after the
 * set. The counts rest on kFrame being a sixtieth of a second: 30 frames make half a pass of a
 * one-second clip. log::Capture gathers the lines that refused calls write while it is in scope.
 */
#include "RenderTestSupport.h"

#include "engine/core/Log.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The thrower of the knife game: idles in a loop, throws once on a trigger and goes back,
// dies from any state.
struct ThrowerScene {
    std::vector<std::string> events;
    std::vector<std::pair<std::string, float>> poses;  // clip, seconds into it
    // Declared after the two records, so it is destroyed before the vectors its callbacks write
    // to, and before animator, whose initialiser needs it. The callbacks also hold this, so a
    // scene must not be copied or moved.
    Engine engine;
    Animator& animator = engine.CreateObject("thrower").AddComponent<Animator>();

    AnimationClip Clip(std::string name, float length, bool loop) {
        AnimationClip clip{.name = name, .length = length, .loop = loop};
        // The name is captured by value because the parameter is gone by the time the clip is
        // sampled.
        clip.sample = [this, name](GameObject&, float t) { poses.emplace_back(name, t); };
        return clip;
    }

    ThrowerScene() {
        auto c = std::make_shared<AnimatorController>();
        AnimationClip idle = Clip("Idle", 1, true);
        // Added later-first on purpose for the checks: the events must still fire by their time in
        // the clip, 0.25 before 0.75.
        idle.AddEvent(0.75f, [this] { events.push_back("breathe out"); });
        idle.AddEvent(0.25f, [this] { events.push_back("breathe in"); });
        AnimationClip toss = Clip("Throw", 0.5f, false);
        // An event at time 0 has to fire on entering the state, since no later frame crosses that
        // moment.
        toss.AddEvent(0, [this] { events.push_back("release"); });
        // No default state is named; the tests expect to start in Idle, the first one added.
        c->AddState("Idle", idle);
        c->AddState("Throw", toss);
        c->AddState("Die", Clip("Die", 1, false));
        c->AddTrigger("throw");
        c->AddBool("dead");
        c->AddTransition(
            {.from = "Idle", .to = "Throw", .conditions = {AnimatorCondition::Trigger("throw")}});
        // Exit time counts in clip lengths, so 1.0 on a half-second clip means 30 frames.
        c->AddTransition({.from = "Throw", .to = "Idle", .exitTime = 1.0f});
        // Leaving out .from makes this a transition from any state.
        c->AddTransition({.to = "Die", .conditions = {AnimatorCondition::Bool("dead", true)}});
        animator.setController(c);
    }
    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) engine.Frame(dt);
    }
};

}  // namespace

TEST(Animator, StartsInTheDefaultStateAndAdvancesByScaledTimeTimesSpeed) {
    ThrowerScene s;
    EXPECT_EQ(s.animator.GetCurrentStateName(), "Idle");
    s.Frames(30);
    EXPECT_NEAR(s.animator.currentNormalizedTime(), 0.5f, 1e-4f);
    // 15 frames at double speed add 0.25 s × 2 = 0.5, giving 1.0. The time of a loop keeps
    // counting and does not fall back to 0 at the end of a pass.
    s.animator.setSpeed(2);
    s.Frames(15);
    EXPECT_NEAR(s.animator.currentNormalizedTime(), 1.0f, 1e-4f);
    Time::setTimeScale(0);
    s.Frames(10);
    EXPECT_NEAR(s.animator.currentNormalizedTime(), 1.0f, 1e-4f);
    // Disabled before the time scale is restored, so a standstill in the next frames can come only
    // from the disabled animator.
    s.animator.setEnabled(false);
    Time::setTimeScale(1);
    s.Frames(10);
    EXPECT_NEAR(s.animator.currentNormalizedTime(), 1.0f, 1e-4f) << "disabled: no advance";
}

TEST(Animator, ATriggerPlaysTheThrowOnceAndItsExitTimeReturnsToIdle) {
    ThrowerScene s;
    s.Frames(3);
    s.animator.SetTrigger("throw");
    s.Frames(1);
    EXPECT_TRUE(s.animator.IsInState("Throw"));
    EXPECT_FALSE(s.animator.GetBool("throw")) << "the transition used the trigger up";
    // The frame that takes the transition poses the new state at 0 and carries no time into it.
    EXPECT_EQ(s.poses.back(), (std::pair<std::string, float>{"Throw", 0}));
    // 29 frames reach 29/30 of the half-second clip, just short of the exit time; the next one
    // reaches 1.0 and leaves.
    s.Frames(29);
    EXPECT_TRUE(s.animator.IsInState("Throw"));
    s.Frames(1);
    EXPECT_TRUE(s.animator.IsInState("Idle"));
    EXPECT_EQ(std::count(s.events.begin(), s.events.end(), "release"), 1);
}

TEST(Animator, ATriggerWaitsForATransitionThatUsesItUnlessReset) {
    ThrowerScene s;
    s.animator.Play("Throw");
    s.animator.SetTrigger("throw");  // nothing leaves Throw on it
    // The throw ends on the 30th frame, and the still-set trigger is not used in that same frame:
    // one frame takes one transition, so Idle can be seen here.
    s.Frames(30);
    EXPECT_TRUE(s.animator.IsInState("Idle"));
    s.Frames(1);
    EXPECT_TRUE(s.animator.IsInState("Throw")) << "the waiting trigger fired from Idle";

    // 30 frames finish the second throw and one more shows that the used trigger does not start a
    // third.
    s.Frames(31);
    s.animator.SetTrigger("throw");
    s.animator.ResetTrigger("throw");
    s.Frames(5);
    EXPECT_TRUE(s.animator.IsInState("Idle"));
}

TEST(Animator, AnAnyStateTransitionDoesNotRestartItsOwnState) {
    ThrowerScene s;
    s.animator.SetBool("dead", true);
    s.Frames(1);
    EXPECT_TRUE(s.animator.IsInState("Die"));
    // "dead" stays true, so the condition holds on every frame. If Die could enter itself, its
    // time would keep returning to 0 and not reach 30/60 = 0.5.
    s.Frames(30);
    EXPECT_TRUE(s.animator.IsInState("Die"));
    EXPECT_NEAR(s.animator.currentNormalizedTime(), 0.5f, 1e-4f);
}

TEST(Animator, EventsFireOncePerPassAlsoWhenAFrameJumpsOverThem) {
    ThrowerScene s;
    // The frames end at 0.3, 0.6, 0.9, 1.2 and so on, never on an event. Each event must therefore
    // be found by the span a frame covers, including the span from 0.9 to 1.2 across the end of a
    // pass.
    s.Frames(10, 0.3f);  // three seconds of a one-second loop
    EXPECT_EQ(s.events, (std::vector<std::string>{"breathe in", "breathe out", "breathe in",
                                                  "breathe out", "breathe in", "breathe out"}));
    s.events.clear();
    // 0.3 s at speed 10 is three passes, and two events in each make six.
    s.animator.setSpeed(10);
    s.Frames(1, 0.3f);  // three passes in one frame
    EXPECT_EQ(s.events.size(), 6u);
    EXPECT_EQ(s.events.front(), "breathe in");
}

TEST(Animator, PlayJumpsToAStateAndPosesAtOnceLoopsWrapTheirPose) {
    ThrowerScene s;
    // The second argument is in clip lengths: 0.5 of a half-second clip is 0.25 s. The pose is
    // recorded without any frame having run.
    EXPECT_TRUE(s.animator.Play("Throw", 0.5f));
    EXPECT_TRUE(s.animator.IsInState("Throw"));
    EXPECT_EQ(s.poses.back(), (std::pair<std::string, float>{"Throw", 0.25f}));
    EXPECT_FLOAT_EQ(s.animator.currentNormalizedTime(), 0.5f);

    // 1.25 passes of a one-second loop pose it at 0.25 s.
    s.animator.Play("Idle", 1.25f);
    EXPECT_NEAR(s.poses.back().second, 0.25f, 1e-5f);

    log::Capture capture;
    EXPECT_FALSE(s.animator.Play("Fly"));
    s.animator.SetBool("throw", true);  // a trigger, not a bool
    s.animator.SetFloat("speed", 1);
    // One line each for the unknown state, the trigger set as a bool and the undeclared "speed";
    // none of them moves the animator out of Idle.
    EXPECT_EQ(capture.lines().size(), 3u);
    EXPECT_TRUE(s.animator.IsInState("Idle"));
}

TEST(Animator, AFailingCallbackIsLoggedAndPlayGoesOn) {
    Engine engine;
    std::vector<std::string> said;
    AnimationClip clip{.name = "Wave", .length = 1, .loop = true};
    // The exception must stop at the animator: the line logged names clip and object, the event at
    // 0.2 still fires and time still advances.
    clip.AddEvent(0.1f, [] { throw std::runtime_error("no hand"); });
    clip.AddEvent(0.2f, [&said] { said.push_back("hello"); });
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Wave", clip);
    auto& a = engine.CreateObject("waver").AddComponent<Animator>();
    a.setController(c);
    log::Capture capture;
    // 15 frames are 0.25 s, enough to pass both events once.
    for (int i = 0; i < 15; ++i) engine.Frame(kFrame);
    EXPECT_TRUE(capture.Contains("animation 'Wave' on 'waver': a callback failed: no hand"));
    EXPECT_EQ(said, std::vector<std::string>{"hello"});
    EXPECT_NEAR(a.currentNormalizedTime(), 0.25f, 1e-4f);
}

TEST(AnimatorController, RefusesTransitionsThatCouldNeverWorkAsMeant) {
    struct Case {
        const char* what;
        AnimatorTransition transition;
    };
    // Each case breaks one rule against the states and the parameter added below. The last has
    // neither a condition nor an exit time, so it would leave Idle at once.
    const Case cases[] = {
        {"unknown target", {.from = "Idle", .to = "Fly", .exitTime = 1.0f}},
        {"unknown source", {.from = "Sleep", .to = "Idle", .exitTime = 1.0f}},
        {"unknown parameter",
         {.from = "Idle", .to = "Run", .conditions = {AnimatorCondition::Trigger("jump")}}},
        {"bool tested as a number",
         {.from = "Idle",
          .to = "Run",
          .conditions = {AnimatorCondition::Float("running", AnimatorConditionMode::Greater, 0)}}},
        {"nothing holds it back", {.from = "Idle", .to = "Run"}},
    };
    AnimatorController c;
    c.AddState("Idle", {.name = "Idle"});
    c.AddState("Run", {.name = "Run"});
    c.AddBool("running");
    for (const Case& k : cases) {
        log::Capture capture;
        EXPECT_FALSE(c.AddTransition(k.transition)) << k.what;
        EXPECT_EQ(capture.lines().size(), 1u) << k.what;
    }
    // A refused transition must leave nothing behind, and a second state under a taken name is
    // refused as well.
    EXPECT_TRUE(c.links().empty());
    EXPECT_FALSE(c.AddState("Idle", {}));
    // A well-formed transition between the same states passes, so the refusals above were not a
    // blanket no.
    EXPECT_TRUE(c.AddTransition(
        {.from = "Idle", .to = "Run", .conditions = {AnimatorCondition::Bool("running", true)}}));
}

TEST(Animator, NumberParametersDriveTransitions) {
    Engine engine;
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Walk", {.name = "Walk", .loop = true});
    c->AddState("Run", {.name = "Run", .loop = true});
    c->AddFloat("speed");
    // The initial 1 already satisfies the lane condition, so the first check depends on speed
    // alone.
    c->AddInt("lane", 1);
    c->AddTransition(
        {.from = "Walk",
         .to = "Run",
         .conditions = {AnimatorCondition::Float("speed", AnimatorConditionMode::Greater, 3),
                        AnimatorCondition::Int("lane", AnimatorConditionMode::NotEqual, 0)}});
    auto& a = engine.CreateObject("runner").AddComponent<Animator>();
    a.setController(c);
    EXPECT_EQ(a.GetInteger("lane"), 1);
    a.SetFloat("speed", 3);
    engine.Frame(kFrame);
    EXPECT_TRUE(a.IsInState("Walk")) << "3 is not above 3";
    // Conditions must hold together: speed 4 passes its test, but lane 0 fails NotEqual 0 and
    // keeps the state at Walk. Lane 2 then satisfies both.
    a.SetFloat("speed", 4);
    a.SetInteger("lane", 0);
    engine.Frame(kFrame);
    EXPECT_TRUE(a.IsInState("Walk"));
    a.SetInteger("lane", 2);
    engine.Frame(kFrame);
    EXPECT_TRUE(a.IsInState("Run"));
}

TEST(Animation, PlaysItsDefaultClipOnceAndStopsPosedAtTheEnd) {
    Engine engine;
    std::vector<float> poses;
    auto& anim = engine.CreateObject("door").AddComponent<Animation>();
    AnimationClip open{.name = "Open", .length = 0.25f};
    open.sample = [&poses](GameObject&, float t) { poses.push_back(t); };
    anim.AddClip(open);
    anim.AddClip({.name = "Spin", .length = 1, .loop = true});
    // Nothing calls Play; the first clip added starts by itself.
    engine.Frame(kFrame);
    EXPECT_TRUE(anim.IsPlaying("Open")) << "plays automatically";
    // These 20 frames last a third of a second, beyond the clip's 0.25 s. The last pose must still
    // be exactly the end, so the time is held at the length and does not overshoot.
    for (int i = 0; i < 20; ++i) engine.Frame(kFrame);
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_FLOAT_EQ(poses.back(), 0.25f);

    EXPECT_TRUE(anim.Play("Spin"));
    // Two seconds are two full passes of the loop, where a clip without .loop would have stopped.
    for (int i = 0; i < 120; ++i) engine.Frame(kFrame);
    EXPECT_TRUE(anim.IsPlaying("Spin")) << "a loop goes on";
    anim.Stop();
    EXPECT_FALSE(anim.isPlaying());

    log::Capture capture;
    EXPECT_FALSE(anim.Play("Close"));
    EXPECT_FALSE(anim.AddClip({.name = "Open"}));
    // One line for the unknown clip and one for the name that is already taken.
    EXPECT_EQ(capture.lines().size(), 2u);
}
