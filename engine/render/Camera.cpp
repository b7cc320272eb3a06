/*
 * Converts points between world, viewport and screen space, and builds the view and projection
 * matrices from the transform, the lens settings and a normalised viewport rect. The setters for
 * size, angle, clip planes and rect refuse values the projection could not work with and keep the
 * old ones, so the maths can rely on them. Screen conversions chain through the viewport ones,
 * which rest on basis() and halfExtent(). Cameras enter a shared registry when constructed and
 * leave it when destroyed; main() searches that registry in order.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderRegistry.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {
constexpr float kMinDepth = 1e-6f;  // keeps the perspective divide finite on the camera plane

bool Finite(float v) {
    return std::isfinite(v);
}
}  // namespace

Camera::Camera() {
    // The registry holds raw pointers, so the destructor has to take this one out again. Appending
    // is what gives main() its creation order.
    detail::CameraRegistry().push_back(this);
}

Camera::~Camera() {
    auto& list = detail::CameraRegistry();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Camera::setOrthographicSize(float halfHeight) {
    // The finite test is needed beside the range test because NaN <= 0 is false and would slip
    // through.
    if (!Finite(halfHeight) || halfHeight <= 0) {
        log::Warn("camera '{}': orthographicSize must be > 0, got {}; kept {}", name(), halfHeight,
                  orthographicSize_);
        return;
    }
    orthographicSize_ = halfHeight;
}

void Camera::setFieldOfView(float degrees) {
    if (!Finite(degrees) || degrees <= 0 || degrees >= 180) {
        log::Warn("camera '{}': fieldOfView must be in (0, 180) degrees, got {}; kept {}", name(),
                  degrees, fieldOfView_);
        return;
    }
    fieldOfView_ = degrees;
}

void Camera::setNearClipPlane(float distance) {
    // Checked against the current far plane, so the order of calls matters. To go from 0.3..1000
    // to 2000..5000, set far first; near = 2000 is refused while far is still 1000.
    if (!Finite(distance) || distance <= 0 || distance >= far_) {
        log::Warn("camera '{}': nearClipPlane must be in (0, far = {}), got {}; kept {}", name(),
                  far_, distance, near_);
        return;
    }
    near_ = distance;
}

void Camera::setFarClipPlane(float distance) {
    if (!Finite(distance) || distance <= near_) {
        log::Warn("camera '{}': farClipPlane must be beyond near = {}, got {}; kept {}", name(),
                  near_, distance, far_);
        return;
    }
    far_ = distance;
}

void Camera::setRect(const ViewRect& r) {
    if (!Finite(r.x) || !Finite(r.y) || !Finite(r.width) || !Finite(r.height) || r.width <= 0 ||
        r.height <= 0) {
        log::Warn("camera '{}': viewport rect needs a width and height > 0, got {} x {}; kept",
                  name(), r.width, r.height);
        return;
    }
    rect_ = r;
}

ViewRect Camera::pixelRect() const {
    const EngineConfig& config = gameObject().engine().config();
    const float w = static_cast<float>(config.screenWidth);
    const float h = static_cast<float>(config.screenHeight);
    // A rect of (0.5, 0, 0.5, 1) on a 1920 x 1080 screen gives (960, 0, 960, 1080), the right
    // half.
    return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

float Camera::aspect() const {
    ViewRect p = pixelRect();
    return p.height > 0 ? p.width / p.height : 1.0f;
}

Camera::Basis Camera::basis() const {
    const Transform& t = transform();
    Quaternion q = t.rotation();
    // Built from position and rotation alone, so the axes stay unit length whatever the object's
    // scale.
    return {t.position(), q * Vector3(1, 0, 0), q * Vector3(0, 1, 0), q * Vector3(0, 0, 1)};
}

Vector2 Camera::halfExtent() const {
    // The perspective value is for depth 1 and callers multiply it by the depth: 60 degrees gives
    // tan(30°), about 0.577, so about 5.77 at depth 10.
    float half = orthographic_ ? orthographicSize_ : std::tan(fieldOfView_ * math::kDeg2Rad * 0.5f);
    return {half * aspect(), half};
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    glm::mat4 unturned =
        glm::mat4_cast(glm::inverse(t.rotation())) * glm::translate(glm::mat4(1), -t.position());
    // World forward is +z while the right-handed projections below look along -z, so z is flipped
    // last, after the move and the turn.
    return glm::scale(glm::mat4(1), Vector3(1, 1, -1)) * unturned;
}

glm::mat4 Camera::projectionMatrix() const {
    if (orthographic_) {
        Vector2 h = halfExtent();
        return glm::orthoRH_NO(-h.x, h.x, -h.y, h.y, near_, far_);
    }
    return glm::perspectiveRH_NO(fieldOfView_ * math::kDeg2Rad, aspect(), near_, far_);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    // Straight from the camera basis rather than through the matrices: round trips stay exact.
    Basis b = basis();
    Vector3 d = world - b.position;
    Vector3 local(glm::dot(d, b.right), glm::dot(d, b.up), glm::dot(d, b.forward));
    Vector2 h = halfExtent();
    if (!orthographic_) {
        // Only the divisor is kept away from zero, with its sign intact so a point just behind the
        // camera stays behind. The z returned below is the true depth.
        float depth = std::fabs(local.z) < kMinDepth ? std::copysign(kMinDepth, local.z) : local.z;
        h *= depth;
    }
    // Dividing by the full view size and adding 0.5 puts the centre at 0.5: with an orthographic
    // size of 5, a point 5 units up gets 0.5 + 5 / 10 = 1, the top edge.
    return {0.5f + local.x / (2 * h.x), 0.5f + local.y / (2 * h.y), local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    Basis b = basis();
    Vector2 h = halfExtent();
    // The view widens with depth, so z matters here: in perspective a z of 0 gives the camera
    // position whatever x and y are.
    if (!orthographic_) h *= v.z;
    return b.position + b.right * ((v.x - 0.5f) * 2 * h.x) + b.up * ((v.y - 0.5f) * 2 * h.y) +
           b.forward * v.z;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    ViewRect p = pixelRect();
    return {(s.x - p.x) / std::max(p.width, kMinDepth), (s.y - p.y) / std::max(p.height, kMinDepth),
            s.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    ViewRect p = pixelRect();
    return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& v) const {
    // Taking the point at near_ (> 0) also keeps it away from the camera position, so the
    // perspective direction has a length to normalise.
    Vector3 origin = ViewportToWorldPoint({v.x, v.y, near_});
    Vector3 direction =
        orthographic_ ? basis().forward : math::Normalized(origin - transform().position());
    return {origin, direction};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

float Camera::PixelsPerUnit(float depth) const {
    // At 60 degrees, depth 10 and a viewport 1080 pixels high, the view is about 11.55 units high,
    // so one unit covers about 93.5 pixels. A depth of 0 or less leaves no positive height and
    // returns 0.
    float viewHeight = orthographic_ ? 2 * orthographicSize_ : 2 * halfExtent().y * depth;
    if (viewHeight <= 0) return 0;
    return pixelRect().height / viewHeight;
}

Camera* Camera::main() {
    if (!Engine::HasCurrent()) return nullptr;
    const Engine& engine = Engine::Current();
    // The registry is not split by engine, so cameras belonging to another one are filtered out
    // here.
    for (Camera* c : detail::CameraRegistry())
        if (c->alive() && &c->gameObject().engine() == &engine && c->isActiveAndEnabled() &&
            c->CompareTag("MainCamera"))
            return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    if (Engine::HasCurrent()) detail::CollectCameras(Engine::Current(), out);
    return out;
}

}  // namespace engine
