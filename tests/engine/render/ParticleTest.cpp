/*
 * Runs particle systems through whole engine frames and checks births, deaths, motion, stop
 * actions, seeding and the handling of bad settings. A test makes its own engine, usually takes a
 * quiet system from MakeSystem, changes its settings, then calls Play or Emit and advances time in
 * steps of 1/60 s. Counts and particles are read between frames, so the expected numbers follow
 * from the number of frames run.
 */
#include "RenderTestSupport.h"

#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A system that plays only when told, with no births over time unless a test asks.
ParticleSystem& MakeSystem(Engine& engine, const std::string& name = "fx") {
    auto& ps = engine.CreateObject(name).AddComponent<ParticleSystem>();
    // Awake play waits for a frame, so switching it off after AddComponent is still in time. The
    // rate goes to zero too, or births over time would mix with the bursts a test counts.
    ps.main().playOnAwake = false;
    ps.emission().rateOverTime = 0;
    return ps;
}

void RunSeconds(Engine& engine, float seconds) {
    // Adding 0.5 rounds to the nearest frame before the cast truncates: 0.45 s gives 27 frames
    // even if the float product lands just under 27.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) engine.Frame(kFrame);
}

}  // namespace

TEST(ParticleSystem, BurstsAndRateGiveBirthOnTime) {
    Engine engine;
    ParticleSystem& ps = MakeSystem(engine);
    ps.main().startLifetime = 10.0f;
    ps.emission().bursts = {{0, 5}, {0.5f, 7}};
    // Rate 20 is 10 births per half second and a third of one per frame, so the extra first frame
    // cannot complete another: 31 frames make at most 10.33, 61 at most 20.33.
    ps.emission().rateOverTime = 20;
    ps.Play();
    engine.Frame(kFrame);
    EXPECT_EQ(ps.particleCount(), 5) << "the burst at 0 fires on the first frame";
    RunSeconds(engine, 0.5f);
    EXPECT_EQ(ps.particleCount(), 5 + 7 + 10);
    RunSeconds(engine, 0.5f);
    EXPECT_EQ(ps.particleCount(), 5 + 7 + 20);
}

TEST(ParticleSystem, ParticlesDieAfterTheirLifetimeAndNeverExceedTheCap) {
    Engine engine;
    ParticleSystem& ps = MakeSystem(engine);
    ps.main().startLifetime = 0.5f;
    ps.main().maxParticles = 8;
    ps.emission().bursts = {{0, 100}};
    ps.Play();
    engine.Frame(kFrame);
    EXPECT_EQ(ps.particleCount(), 8);
    // A newborn still has its whole lifetime at the end of its first frame. After 27 more frames
    // 0.05 s is left; 6 further ones bring the age to 0.55 s, past the limit.
    for (const Particle& p : ps.particles()) EXPECT_FLOAT_EQ(p.remainingLifetime, 0.5f);
    RunSeconds(engine, 0.45f);
    EXPECT_EQ(ps.particleCount(), 8);
    RunSeconds(engine, 0.1f);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST(ParticleSystem, AFinishedOneShotAppliesItsStopActionOnceTheLastParticleDies) {
    struct Case {
        ParticleSystemStopAction action;
        bool stillThere, stillActive;
    };
    const Case cases[] = {
        {ParticleSystemStopAction::None, true, true},
        {ParticleSystemStopAction::Disable, true, false},
        {ParticleSystemStopAction::Destroy, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        Engine engine;
        ParticleSystem& ps = MakeSystem(engine, "splat");
        ps.main().loop = false;
        ps.main().duration = 0.2f;
        ps.main().startLifetime = 0.5f;
        ps.main().stopAction = c.action;
        ps.emission().bursts = {{0, 3}};
        ps.Play();
        // At 0.3 s the 0.2 s of emission are over, but the burst's particles live for 0.5 s. The
        // second run ends at 0.6 s, when none remain and the stop action has been applied.
        RunSeconds(engine, 0.3f);
        EXPECT_FALSE(ps.isEmitting());
        EXPECT_TRUE(ps.isPlaying()) << "particles are still alive";
        EXPECT_TRUE(engine.Find("splat"));
        RunSeconds(engine, 0.3f);
        GameObject* splat = engine.FindIncludingInactive("splat");
        EXPECT_EQ(splat != nullptr, c.stillThere);
        // In the Destroy case ps refers to a component that is gone, so it is read only while its
        // object is still found.
        if (splat) {
            EXPECT_EQ(splat->activeSelf(), c.stillActive);
            EXPECT_FALSE(ps.isPlaying());
        }
    }
}

TEST(ParticleSystem, PlayAndStopReachChildSystems) {
    Engine engine;
    ParticleSystem& root = MakeSystem(engine, "explosion");
    auto& smoke = root.gameObject().CreateChild("smoke").AddComponent<ParticleSystem>();
    smoke.main().playOnAwake = false;
    root.Play();
    EXPECT_TRUE(smoke.isPlaying());
    root.Stop();
    // No frame has run, so there are no living particles to keep isPlaying true after Stop.
    EXPECT_FALSE(root.isPlaying());
    EXPECT_FALSE(smoke.isPlaying());
    root.Play(false);
    EXPECT_FALSE(smoke.isPlaying());
}

TEST(ParticleSystem, ParticlesFlyFromTheShapeUnderTheirShareOfGravity) {
    Engine engine(EngineConfig{.seed = 3});
    ParticleSystem& ps = MakeSystem(engine);
    ps.transform().setPosition({2, 0, 0});
    ps.shape().shape = ParticleShape::Circle;
    ps.shape().radius = 0.5f;
    ps.main().startSpeed = {1, 3};
    ps.main().gravityModifier = 2;
    ps.Emit(20);
    // No frame has run since Emit, so these are the values at birth, with no gravity in them yet.
    for (const Particle& p : ps.particles()) {
        EXPECT_LE(glm::length(p.position - Vector3(2, 0, 0)), 0.5f + 1e-5f);
        EXPECT_EQ(p.velocity.z, 0) << "a circle emits in the x-y plane";
        const float speed = glm::length(p.velocity);
        EXPECT_GE(speed, 1 - 1e-5f);
        EXPECT_LE(speed, 3 + 1e-5f);
    }
    const Vector3 before = ps.particles()[0].velocity;
    RunSeconds(engine, 0.5f);
    // Twice 9.81 over 0.5 s takes 9.81 off the upward velocity.
    EXPECT_NEAR(ps.particles()[0].velocity.y, before.y - 2 * 9.81f * 0.5f, 1e-3f);
}

TEST(ParticleSystem, RunsOnScaledTime) {
    Engine engine;
    ParticleSystem& ps = MakeSystem(engine);
    ps.emission().rateOverTime = 60;
    ps.Play();
    RunSeconds(engine, 0.5f);
    const int count = ps.particleCount();
    const Vector3 where = ps.particles()[0].position;
    Time::setTimeScale(0);
    RunSeconds(engine, 1);
    EXPECT_EQ(ps.particleCount(), count);
    EXPECT_EQ(ps.particles()[0].position, where);
}

TEST(ParticleSystem, PlaysOnAwakeAndTakesNewStartValuesAtRunTime) {
    Engine engine;
    // MakeSystem would turn off the awake play under test, and the default rate that gives birth
    // to the blue particles.
    auto& ps = engine.CreateObject("fx").AddComponent<ParticleSystem>();
    ps.main().startColor = Color::red;  // set after AddComponent, still before the first play
    ps.emission().bursts = {{0, 1}};
    engine.Frame(kFrame);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_EQ(ps.particles().back().color, Color::red);
    ps.main().startColor = Color::blue;
    RunSeconds(engine, 0.2f);
    EXPECT_EQ(ps.particles().front().color, Color::red);
    EXPECT_EQ(ps.particles().back().color, Color::blue);

    ps.gameObject().SetActive(false);
    EXPECT_EQ(ps.particleCount(), 0) << "deactivation clears";
    ps.gameObject().SetActive(true);
    engine.Frame(kFrame);
    EXPECT_TRUE(ps.isPlaying()) << "a pooled effect plays again when reactivated";
}

TEST(ParticleSystem, TheSameSeedGivesTheSameParticles) {
    auto run = [] {
        Engine engine(EngineConfig{.seed = 42});
        ParticleSystem& ps = MakeSystem(engine);
        ps.shape().shape = ParticleShape::Sphere;
        ps.Emit(10);
        // A few frames of flight let differences in velocity show in the positions as well.
        RunSeconds(engine, 0.1f);
        std::vector<Vector3> out;
        for (const Particle& p : ps.particles()) out.push_back(p.position);
        return out;
    };
    EXPECT_EQ(run(), run());
}

TEST(ParticleSystem, SettingsOutOfRangeAreLoggedAtPlayAndRunClamped) {
    Engine engine;
    log::Capture capture;
    ParticleSystem& ps = MakeSystem(engine);
    ps.main().duration = 0;
    ps.main().maxParticles = -3;
    // A burst at 9 s lies far past the end of a system whose duration is given as 0, hence the
    // message that it never fires.
    ps.emission().bursts = {{9, 4}};
    ps.Play();
    EXPECT_TRUE(capture.Contains("duration 0 s must be > 0"));
    EXPECT_TRUE(capture.Contains("maxParticles -3"));
    EXPECT_TRUE(capture.Contains("never fires"));
    RunSeconds(engine, 0.2f);
    EXPECT_EQ(ps.particleCount(), 0);
    ps.Emit(-1);
    EXPECT_TRUE(capture.Contains("cannot emit -1"));
}
