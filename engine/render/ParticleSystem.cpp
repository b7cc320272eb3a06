/*
 * Runs a particle emitter frame by frame. Update starts a newly enabled system, ages and moves the
 * living particles, then walks the emission cycle, where bursts and the steady rate both end in
 * Birth. Births come after the movement, so a particle born there first moves in the next Update.
 * When emission ends, by Stop or by a cycle that does not loop, living particles run out their
 * time and the stop action waits for the last of them.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kGravity = 9.81f;       // m/s², the physics default
constexpr float kMinDuration = 1e-3f;   // seconds; keeps a cycle from being empty
constexpr float kMaxConeAngle = 89.9f;  // degrees; 90 would be flat
constexpr int kMaxCyclesPerFrame = 64;  // a tiny looping duration cannot stall a long frame
constexpr float kMaxRate = 1e6f;        // particles per second; keeps the owed count finite
}  // namespace

float MinMax::Pick(Rng& rng) const {
    // Equal ends return without drawing a number, so a fixed setting leaves the random sequence
    // untouched. With min 2 and max 4, a draw of 0.5 gives 3.
    return min == max ? min : min + (max - min) * rng.value();
}

float ParticleSystem::Duration() const {
    return std::max(main_.duration, kMinDuration);
}

void ParticleSystem::LogBadSettings() const {
    const std::string& who = name();
    if (!(main_.duration > 0))
        log::Warn("particles on '{}': duration {} s must be > 0; using {} s", who, main_.duration,
                  kMinDuration);
    if (main_.maxParticles < 0)
        log::Warn("particles on '{}': maxParticles {} < 0; nothing is born", who,
                  main_.maxParticles);
    if (emission_.rateOverTime < 0)
        log::Warn("particles on '{}': rateOverTime {} < 0; using 0", who, emission_.rateOverTime);
    if (main_.startLifetime.min < 0 || main_.startLifetime.max < 0)
        log::Warn("particles on '{}': a negative startLifetime dies at once", who);
    if (main_.startSize.min < 0 || main_.startSize.max < 0)
        log::Warn("particles on '{}': a negative startSize is drawn as 0", who);
    if (shape_.radius < 0)
        log::Warn("particles on '{}': shape radius {} < 0; using 0", who, shape_.radius);
    if (shape_.angle < 0 || shape_.angle > 90)
        log::Warn("particles on '{}': cone angle {} outside 0..90 degrees; clamped", who,
                  shape_.angle);
    for (const ParticleBurst& b : emission_.bursts)
        if (b.count < 0 || b.time < 0 || b.time > Duration())
            log::Warn("particles on '{}': burst of {} at {} s never fires (cycle is {} s)", who,
                      b.count, b.time, Duration());
}

void ParticleSystem::Play(bool withChildren) {
    auto playOne = [](ParticleSystem& ps) {
        // A system still emitting keeps its place in the cycle. One that has stopped or run out
        // starts again from cycle time 0, keeping its living particles and cancelling a pending
        // stop action.
        if (ps.emitting_) return;
        ps.LogBadSettings();
        ps.cycleTime_ = 0;
        ps.rateCarry_ = 0;
        ps.playing_ = true;
        ps.emitting_ = true;
        ps.awaitingStopAction_ = false;
    };
    playOne(*this);
    if (withChildren)
        for (ParticleSystem* child : gameObject().GetComponentsInChildren<ParticleSystem>(true))
            if (child != this) playOne(*child);
}

void ParticleSystem::Stop(bool withChildren) {
    auto stopOne = [](ParticleSystem& ps) {
        if (!ps.playing_) return;
        ps.playing_ = false;
        ps.emitting_ = false;
        // Living particles stay; Update goes on ageing them and runs the stop action once none is
        // left.
        ps.awaitingStopAction_ = true;
    };
    stopOne(*this);
    if (withChildren)
        for (ParticleSystem* child : gameObject().GetComponentsInChildren<ParticleSystem>(true))
            if (child != this) stopOne(*child);
}

void ParticleSystem::Clear(bool withChildren) {
    particles_.clear();
    if (withChildren)
        for (ParticleSystem* child : gameObject().GetComponentsInChildren<ParticleSystem>(true))
            child->particles_.clear();
}

void ParticleSystem::Emit(int count) {
    if (count < 0) {
        log::Warn("particles on '{}': cannot emit {} particles", name(), count);
        return;
    }
    Rng& rng = gameObject().engine().random();
    // Room is read once, before the births: with maxParticles 100 and 98 alive, Emit(5) makes 2.
    for (int i = std::min(count, Room()); i > 0; --i) Birth(rng);
}

int ParticleSystem::Room() const {
    return std::max(main_.maxParticles - static_cast<int>(particles_.size()), 0);
}

void ParticleSystem::OnEnable() {
    // Waits for the first Update, so settings made right after AddComponent still count.
    playOnNextUpdate_ = true;
}

void ParticleSystem::OnDisable() {
    particles_.clear();
    playing_ = false;
    emitting_ = false;
    awaitingStopAction_ = false;
    playOnNextUpdate_ = false;
}

void ParticleSystem::Birth(Rng& rng) {
    Vector3 offset(0);
    Vector3 direction(0, 0, 1);
    if (shape_.enabled) {
        const float radius = std::max(shape_.radius, 0.0f);
        switch (shape_.shape) {
            case ParticleShape::Sphere: {
                offset = rng.insideUnitSphere() * radius;
                // At radius 0 the offset is zero and has no direction to normalise, so a random
                // one is drawn instead.
                direction = glm::length(offset) > 0 ? glm::normalize(offset) : rng.onUnitSphere();
                break;
            }
            case ParticleShape::Cone: {
                // The spread grows with the distance from the axis, as light leaves a lamp.
                Vector2 c = rng.insideUnitCircle();
                float spread =
                    std::tan(math::Clamp(shape_.angle, 0.0f, kMaxConeAngle) * math::kDeg2Rad);
                offset = Vector3(c * radius, 0);
                // At angle 45 spread is 1, so a particle at the rim, where c has length 1, leaves
                // at 45 degrees and one halfway out at about 27. The spread does not depend on
                // radius, so a radius of 0 still gives a full cone.
                direction = glm::normalize(Vector3(c * spread, 1));
                break;
            }
            case ParticleShape::Circle: {
                Vector2 c = rng.insideUnitCircle();
                offset = Vector3(c * radius, 0);
                if (glm::length(c) == 0) {
                    float a = rng.Range(0.0f, 2 * math::kPi);
                    c = Vector2(std::cos(a), std::sin(a));
                }
                direction = Vector3(glm::normalize(c), 0);
                break;
            }
        }
    }
    const Transform& t = transform();
    const Quaternion rotation = t.rotation();
    Particle p;
    // Position and rotation are read at birth only, so living particles do not follow the object
    // afterwards. The transform's scale is not applied.
    p.position = t.position() + rotation * offset;
    p.velocity = rotation * direction * main_.startSpeed.Pick(rng);
    p.color = main_.startColor;
    p.size = std::max(main_.startSize.Pick(rng), 0.0f);
    p.startLifetime = std::max(main_.startLifetime.Pick(rng), 0.0f);
    p.remainingLifetime = p.startLifetime;
    particles_.push_back(p);
}

void ParticleSystem::EmitOverTime(float dt, Rng& rng) {
    const float rate = emission_.rateOverTime >= 0 ? std::min(emission_.rateOverTime, kMaxRate) : 0;
    // The fraction is carried so that slow rates add up: at 10 per second and steps of 0.25 s, 2.5
    // gives 2 births and leaves 0.5, then 3 gives 3. Room caps the count while it is still a
    // float, so a huge one cannot overflow the cast to int.
    rateCarry_ += rate * dt;
    const float whole = std::floor(rateCarry_);
    rateCarry_ -= whole;
    // Births the cap turns away are not owed later.
    const int births = static_cast<int>(std::min(whole, static_cast<float>(Room())));
    for (int i = 0; i < births; ++i) Birth(rng);
}

void ParticleSystem::FireBursts(float from, float to, Rng& rng) {
    // [from, to), closed at the end of the cycle so a burst at `duration` fires too.
    const bool cycleEnds = to >= Duration();
    for (const ParticleBurst& b : emission_.bursts)
        if (b.time >= from && (b.time < to || (cycleEnds && b.time <= to)))
            for (int i = std::min(b.count, Room()); i > 0; --i) Birth(rng);
}

void ParticleSystem::Update() {
    if (playOnNextUpdate_) {
        playOnNextUpdate_ = false;
        if (main_.playOnAwake) Play(false);
    }
    const float dt = gameObject().engine().time().deltaTime;
    Rng& rng = gameObject().engine().random();

    const float pull = -kGravity * main_.gravityModifier * dt;
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.remainingLifetime -= dt;
        if (p.remainingLifetime <= 0) {
            // The last particle fills the gap, and i stays put so that it is aged in this same
            // pass. The order of particles is not kept.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity.y += pull;
        p.position += p.velocity * dt;
        ++i;
    }

    if (emitting_ && dt > 0) {
        const float duration = Duration();
        float left = dt;
        // One frame may span several cycles. With duration 1, cycleTime_ 0.75 and dt 0.5, the
        // first pass covers 0.75 to 1 and the second 0 to 0.25. Time left after the last permitted
        // pass is dropped.
        for (int cycle = 0; cycle < kMaxCyclesPerFrame && left > 0; ++cycle) {
            const float end = std::min(cycleTime_ + left, duration);
            if (emission_.enabled) {
                FireBursts(cycleTime_, end, rng);
                EmitOverTime(end - cycleTime_, rng);
            }
            left -= end - cycleTime_;
            cycleTime_ = end;
            if (cycleTime_ < duration) break;
            if (!main_.loop) {
                emitting_ = false;
                awaitingStopAction_ = true;
                break;
            }
            cycleTime_ = 0;
        }
    }

    if (awaitingStopAction_ && particles_.empty()) {
        // Cleared before the action, so it runs once per ending.
        awaitingStopAction_ = false;
        playing_ = false;
        switch (main_.stopAction) {
            case ParticleSystemStopAction::None:
                break;
            case ParticleSystemStopAction::Destroy:
                gameObject().engine().Destroy(gameObject());
                break;
            case ParticleSystemStopAction::Disable:
                gameObject().SetActive(false);
                break;
        }
    }
}

Bounds ParticleSystem::bounds() const {
    // front() needs at least one particle, so an empty system reports a zero-size box at its
    // transform.
    if (particles_.empty()) return {transform().position(), Vector3(0)};
    Bounds box{particles_.front().position, Vector3(0)};
    float largest = 0;
    for (const Particle& p : particles_) {
        box.Encapsulate(p.position);
        largest = std::max(largest, p.size);
    }
    // The box so far holds only the centres; the largest size adds room for the particles' drawn
    // extent.
    box.Expand(largest);
    return box;
}

}  // namespace engine
