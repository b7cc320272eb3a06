// ParticleSystem: a small CPU particle system. Particles are born at the object (inside a
// shape), fly in world space under an optional share of gravity and die after their lifetime.
// It runs on scaled time in Update; the drawer reads particles().
//
//   auto& splat = go.AddComponent<ParticleSystem>();
//   splat.main().loop = false;
//   splat.main().stopAction = ParticleSystemStopAction::Destroy;
//   splat.emission().bursts = {{0.0f, 12}};
#pragma once

#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

class Rng;

// A start value: one number, or picked uniformly between two each time a particle is born.
struct MinMax {
    float min = 0;
    float max = 0;
    // Implicit on purpose: `main().startSpeed = 5` reads best.
    MinMax(float value) : min(value), max(value) {}
    MinMax(float lo, float hi) : min(lo), max(hi) {}
    float Pick(Rng& rng) const;
};

enum class ParticleSystemStopAction {
    None,
    Destroy,  // destroys the object
    Disable,  // deactivates the object (pools take it back)
};

enum class ParticleShape {
    Sphere,  // inside a ball, flying outwards
    Cone,    // from a disc in the object's x-y plane, along its +z, spread by `angle`
    Circle,  // inside a disc in the object's x-y plane, flying outwards in that plane (2D)
};

struct Particle {
    Vector3 position{0};  // world
    Vector3 velocity{0};  // world units per second
    Color color;
    float size = 1;               // diameter, world units
    float remainingLifetime = 0;  // seconds
    float startLifetime = 0;      // seconds
};

struct ParticleBurst {
    float time = 0;  // seconds into the cycle, 0 .. duration
    int count = 0;
};

class ParticleSystem : public Renderer {
public:
    // Settable at any time; new particles pick up the start values as they are born.
    struct MainModule {
        float duration = 5;  // seconds of one cycle (> 0)
        bool loop = true;
        MinMax startLifetime = 5.0f;  // seconds
        MinMax startSpeed = 5.0f;     // world units per second
        MinMax startSize = 1.0f;      // world units
        Color startColor = Color::white;
        float gravityModifier = 0;  // share of 9.81 m/s² pulling down −y
        int maxParticles = 1000;    // births beyond this many live ones are skipped
        bool playOnAwake = true;    // plays at the first Update after each activation
        // What happens once the system has stopped (a non-looping cycle ended, or Stop()) and
        // its last particle has died.
        ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;  // particles per second
        std::vector<ParticleBurst> bursts;
    };
    struct ShapeModule {
        bool enabled = true;  // off: every particle starts at the origin flying along +z
        ParticleShape shape = ParticleShape::Cone;
        float radius = 1;  // world units
        float angle = 25;  // cone spread in degrees, 0 .. 90
    };

    ParticleSystem() : Renderer(RendererKind::Particles) {}

    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }
    EmissionModule& emission() { return emission_; }
    const EmissionModule& emission() const { return emission_; }
    ShapeModule& shape() { return shape_; }
    const ShapeModule& shape() const { return shape_; }

    // Starts a cycle from its beginning unless one is emitting. Settings out of range are
    // logged here and clamped while running.
    void Play(bool withChildren = true);
    // Stops emitting; living particles play out.
    void Stop(bool withChildren = true);
    // Removes every living particle.
    void Clear(bool withChildren = true);
    // Gives birth to `count` particles at once, playing or not.
    void Emit(int count);

    // From Play until Stop, or until a finished non-looping cycle's last particle died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // Seconds into the current cycle.
    float time() const { return cycleTime_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    bool hasContent() const override { return !particles_.empty(); }
    // The particles' box, widened by their size; the object's position with none.
    Bounds bounds() const override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Births left before maxParticles.
    int Room() const;
    void Birth(Rng& rng);
    void EmitOverTime(float dt, Rng& rng);
    void FireBursts(float from, float to, Rng& rng);
    void LogBadSettings() const;
    float Duration() const;

    MainModule main_;
    EmissionModule emission_;
    ShapeModule shape_;
    std::vector<Particle> particles_;
    float cycleTime_ = 0;
    float rateCarry_ = 0;  // part of a particle owed by the rate since the last birth
    bool playing_ = false;
    bool emitting_ = false;
    bool awaitingStopAction_ = false;
    bool playOnNextUpdate_ = false;
};

}  // namespace engine
