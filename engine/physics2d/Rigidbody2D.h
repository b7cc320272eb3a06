// Rigidbody2D: puts its object (and the colliders below it) under Box2D simulation. Dynamic
// bodies write their pose into the transform after each step; kinematic and static ones follow
// their transform. Units: metres, seconds, kilograms; angles and angular speeds in degrees.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <optional>

class b2Body;

namespace engine {

class Physics2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType() const { return type_; }
    void setBodyType(RigidbodyType2D type);
    bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }

    // kg, from the colliders' areas at density 1 (1 for a body without colliders).
    float mass() const;
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);

    Vector2 velocity() const;  // m/s
    void setVelocity(const Vector2& metresPerSecond);
    float angularVelocity() const;  // degrees per second, counter-clockwise
    void setAngularVelocity(float degreesPerSecond);

    // Force in newtons for the next step, or an impulse in N·s changing the velocity at once.
    void AddForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);
    // Torque in N·m for the next step, or an angular impulse in kg·m²/s.
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool freeze);
    // Continuous collision against other moving bodies, for fast thin things.
    bool isBullet() const { return bullet_; }
    void setIsBullet(bool bullet);
    // A kinematic body moved by code can jump further in a step than a thin trigger is wide.
    // Swept, its triggers are tested along the way from its pose at the last step to this one,
    // so each thing passed is reported (an enter, then an exit at the next step), earliest
    // first. Other body types ignore the setting.
    bool sweptTriggers() const { return swept_; }
    void setSweptTriggers(bool on) { swept_ = on; }
    // A body that is not simulated takes no part in the world (its colliders neither).
    bool simulated() const { return simulated_; }
    void setSimulated(bool on);

    // Moves the body to `position` (world metres) during the next step, pushing what it meets.
    void MovePosition(const Vector2& position);
    Vector2 position() const;  // world metres, as the world holds it
    // False while the world has put the body to sleep, and for a body not in a world.
    bool IsAwake() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2D;
    void ApplySettings();

    b2Body* body_ = nullptr;      // owned by the scene's world, which clears this when it drops it
    Physics2D* world_ = nullptr;  // the world holding body_
    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    float gravityScale_ = 1;
    Vector2 velocity_{0};  // kept while there is no body
    float angularVelocity_ = 0;
    bool freezeRotation_ = false;
    bool bullet_ = false;
    bool simulated_ = true;
    bool swept_ = false;
    std::optional<Vector2> move_;
    // Where a swept body stood at the last step, taken before it is moved to this one.
    struct Sweep {
        bool valid = false;
        Vector2 position{0};
        float angle = 0;
    } sweepFrom_;
    // The pose last handed between transform and world: while the transform still reads so,
    // code has not moved it, and while the body still sits there, it has not moved either.
    struct Exchange {
        bool valid = false;
        Vector3 position{0};
        Quaternion rotation{1, 0, 0, 0};
        Vector2 bodyPosition{0};
        float bodyAngle = 0;
    } exchange_;
};

}  // namespace engine
