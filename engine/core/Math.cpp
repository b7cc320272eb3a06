/*
 * Gives the engine its color, scalar, vector and rotation arithmetic on top of glm. Most
 * interpolation clamps t to 0..1 through Clamp01; LerpUnclamped does not. Angles go in and out in
 * degrees and are turned into radians only around the trigonometric calls. The rotation functions
 * build on each other: RotateTowards needs Angle and Slerp, and EulerAngles undoes the exact axis
 * order that Euler composes.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

const Color Color::white{1, 1, 1, 1};
const Color Color::black{0, 0, 0, 1};
const Color Color::clear{0, 0, 0, 0};
const Color Color::red{1, 0, 0, 1};
const Color Color::green{0, 1, 0, 1};
const Color Color::blue{0, 0, 1, 1};
const Color Color::yellow{1, 0.92f, 0.016f, 1};
const Color Color::gray{0.5f, 0.5f, 0.5f, 1};

// Bits above the low 24 are ignored: 0xFF8000 gives r 1, g 128 / 255 = 0.502, b 0.
Color Color::Hex(uint32_t rgb, float alpha) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f,
            alpha};
}

Color Color::Lerp(const Color& a, const Color& b, float t) {
    t = math::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

namespace math {

float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
float InverseLerp(float a, float b, float v) {
    // Equal ends would divide by zero. The ends may also run downwards: a 10, b 0, v 2.5 gives
    // 0.75.
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}
Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
    return a + (b - a) * Clamp01(t);
}
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * Clamp01(t);
}

// Lands on the target instead of passing it: from 2 to 10 by 3 gives 5, from 9 gives 10. A
// negative maxDelta moves away from the target.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

template <class V>
static V MoveTowardsVector(const V& current, const V& target, float maxDelta) {
    V delta = target - current;
    float dist = glm::length(delta);
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + delta / dist * maxDelta;
}
Vector2 MoveTowards(const Vector2& c, const Vector2& t, float d) {
    return MoveTowardsVector(c, t, d);
}
Vector3 MoveTowards(const Vector3& c, const Vector3& t, float d) {
    return MoveTowardsVector(c, t, d);
}

// floor makes negative input wrap upwards: -1 with length 3 gives -1 + 3 = 2. Rounding can make
// the result equal length, for instance for a tiny negative t.
float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// One round trip is twice the length: with length 3, t = 4 is one past the turn and gives 3 - |4 -
// 3| = 2.
float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}
// The shortest signed turn, above -180 and up to 180: from 350 to 10 the difference -340 wraps to
// 20, and from 10 to 350 it is 340 - 360 = -20.
float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
}
float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}
bool Approximately(float a, float b) {
    // The tolerance grows with the larger value, about 0.001 at 1000; the epsilon term keeps it
    // above zero for values near 0.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                       std::numeric_limits<float>::epsilon() * 8);
}
int RoundToInt(float v) {
    // In the default rounding mode halves go to the even number: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(v));
}
int FloorToInt(float v) {
    return static_cast<int>(std::floor(v));
}
int CeilToInt(float v) {
    return static_cast<int>(std::ceil(v));
}
float Sign(float v) {
    return v >= 0.0f ? 1.0f : -1.0f;
}

// A critically damped spring, with k standing in for exp(-x) through a polynomial. The caller must
// keep velocity between calls, as each step starts from the last one's. With deltaTime 0, k is 1
// and both position and velocity stay as they were.
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                   float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * k;
    Vector3 out = target + (change + temp) * k;
    // A positive product means the step went past the target, so it stops there with no velocity
    // left to swing back.
    if (glm::dot(target - current, out - target) > 0.0f) {
        out = target;
        velocity = Vector3(0);
    }
    return out;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    Vector3 v(velocity, 0, 0);
    float out =
        SmoothDamp(Vector3(current, 0, 0), Vector3(target, 0, 0), v, smoothTime, deltaTime).x;
    velocity = v.x;
    return out;
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    return glm::angleAxis(degrees * kDeg2Rad, Normalized(axis));
}

Quaternion Euler(const Vector3& d) {
    // The rightmost factor acts first: z, then x, then y. EulerAngles relies on this order.
    return AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) * AngleAxis(d.z, {0, 0, 1});
}
Quaternion Euler(float x, float y, float z) {
    return Euler(Vector3(x, y, z));
}

static float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // Adding 360 to a tiny negative remainder can round to 360 itself, which must become 0.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}

Vector3 EulerAngles(const Quaternion& q) {
    // R = Ry * Rx * Rz; glm matrices are column-major: m[column][row].
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    float m12 = m[2][1];
    // Rounding can push the entry slightly past 1, where asin gives NaN.
    float x = std::asin(Clamp(-m12, -1.0f, 1.0f));
    float y, z;
    if (std::fabs(m12) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x at 90 or -90 degrees, y and z turn about the same line and cannot be told apart,
        // so the whole turn goes to y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    if (glm::length(forward) < 1e-6f) return Quaternion(1, 0, 0, 0);
    Vector3 z = glm::normalize(forward);
    Vector3 x = glm::cross(up, z);
    // An up that is zero or parallel to forward gives no side axis. World z replaces it, or world
    // y when forward itself lies along z.
    if (glm::length(x) < 1e-6f) {
        Vector3 hint = std::fabs(z.z) < 0.999f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
        x = glm::cross(hint, z);
    }
    x = glm::normalize(x);
    Vector3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::slerp(a, b, Clamp01(t));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, so the sign is dropped. The cap keeps acos in its domain.
    float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // The fraction of the way to go: 30 degrees of 90 gives a third. The test above keeps a zero
    // angle out of the division.
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 f = Normalized(from), t = Normalized(to);
    if (glm::length(f) == 0.0f || glm::length(t) == 0.0f) return Quaternion(1, 0, 0, 0);
    float d = glm::dot(f, t);
    if (d >= 1.0f - 1e-6f) return Quaternion(1, 0, 0, 0);
    // Opposite directions make s below come out near zero, and the cross product gives no usable
    // axis. A half turn about any perpendicular will do; y replaces x when f lies along x.
    if (d <= -1.0f + 1e-6f) {
        Vector3 axis = glm::cross(Vector3(1, 0, 0), f);
        if (glm::length(axis) < 1e-6f) axis = glm::cross(Vector3(0, 1, 0), f);
        return glm::angleAxis(kPi, glm::normalize(axis));
    }
    Vector3 axis = glm::cross(f, t);
    // s is twice the cosine of half the angle, which gives the quaternion without trigonometry. At
    // a right angle d = 0, s = 1.414 and w = 0.707.
    float s = std::sqrt((1.0f + d) * 2.0f);
    return glm::normalize(Quaternion(s * 0.5f, axis.x / s, axis.y / s, axis.z / s));
}

float Distance(const Vector3& a, const Vector3& b) {
    return glm::length(a - b);
}
float Magnitude(const Vector3& v) {
    return glm::length(v);
}
Vector3 Normalized(const Vector3& v) {
    float len = glm::length(v);
    // Vectors too short to have a dependable direction become zero, which FromToRotation tests
    // for.
    return len > 1e-5f ? v / len : Vector3(0);
}
Vector2 Normalized(const Vector2& v) {
    float len = glm::length(v);
    return len > 1e-5f ? v / len : Vector2(0);
}

}  // namespace math
}  // namespace engine
