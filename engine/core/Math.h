// Maths helpers in the games' vocabulary: vectors and quaternions are glm's; angles are degrees.
// Euler angles apply z, then x, then y. Lerps clamp their factor to [0, 1].
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    bool operator==(const Color&) const = default;
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // From 0xRRGGBB and an alpha in [0, 1].
    static Color Hex(uint32_t rgb, float alpha = 1.0f);
    static Color Lerp(const Color& a, const Color& b, float t);

    static const Color white, black, clear, red, green, blue, yellow, gray;
};

namespace math {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

float Clamp(float v, float lo, float hi);
int Clamp(int v, int lo, int hi);
float Clamp01(float v);
float Lerp(float a, float b, float t);  // t clamped to [0, 1]
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float v);  // clamped; a == b gives 0
Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
float MoveTowards(float current, float target, float maxDelta);
Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDelta);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);
float Repeat(float t, float length);  // t modulo length, always in [0, length)
float PingPong(float t, float length);
float DeltaAngle(float current, float target);  // shortest signed difference, degrees
float LerpAngle(float a, float b, float t);
bool Approximately(float a, float b);
int RoundToInt(float v);  // halves go to the even neighbour
int FloorToInt(float v);
int CeilToInt(float v);
float Sign(float v);  // 1 for v >= 0, else -1

// Critically damped spring towards target; velocity is carried between calls. No speed cap.
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                   float smoothTime, float deltaTime);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

// Rotations (degrees).
Quaternion Euler(const Vector3& degrees);  // z, then x, then y
Quaternion Euler(float x, float y, float z);
Vector3 EulerAngles(const Quaternion& q);  // each angle in [0, 360)
Quaternion AngleAxis(float degrees, const Vector3& axis);
// Rotation whose forward (+z) looks along `forward` with up as close to `up` as possible.
// A zero forward gives the identity; a forward parallel to up uses world forward as the up hint.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = {0, 1, 0});
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);  // t clamped
float Angle(const Quaternion& a, const Quaternion& b);                // degrees
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

float Distance(const Vector3& a, const Vector3& b);
float Magnitude(const Vector3& v);
Vector3 Normalized(const Vector3& v);  // zero stays zero
Vector2 Normalized(const Vector2& v);

}  // namespace math
}  // namespace engine
