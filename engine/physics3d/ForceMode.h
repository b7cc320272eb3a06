// ForceMode: how Rigidbody::AddForce reads its vector.
#pragma once

namespace engine {

enum class ForceMode {
    Force,           // newtons, spread over the next fixed step: dv = F * step / mass
    Acceleration,    // m/s², over the next fixed step, mass ignored: dv = a * step
    Impulse,         // newton-seconds, now: dv = J / mass
    VelocityChange,  // m/s, now, mass ignored
};

}  // namespace engine
