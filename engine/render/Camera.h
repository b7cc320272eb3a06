// Camera: a view into the world and where it lands on the screen. Orthographic cameras (the 2D
// games: at z = −10 looking along +z) see a box orthographicSize high either side of the centre;
// perspective ones a frustum fieldOfView degrees high. World space is metres, y up, forward +z;
// screen space is pixels of the reference screen, origin bottom-left, y up.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/render/Ray.h"
#include "engine/render/ViewRect.h"

#include <glm/mat4x4.hpp>

#include <vector>

namespace engine {

enum class CameraClearFlags {
    SolidColor,  // fill the viewport with backgroundColor first
    Depth,       // keep the colours, clear only the depth order
    Nothing,     // draw over what is there
};

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    // Switchable at run time.
    bool orthographic() const { return orthographic_; }
    void setOrthographic(bool on) { orthographic_ = on; }
    // Half the view height in world units (> 0); the width follows the aspect.
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float halfHeight);
    // Vertical view angle in degrees, in (0, 180).
    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees);
    // Distances along the camera's forward in world units: 0 < near < far.
    float nearClipPlane() const { return near_; }
    void setNearClipPlane(float distance);
    float farClipPlane() const { return far_; }
    void setFarClipPlane(float distance);
    // The viewport as a part of the screen, normalised; width and height > 0.
    ViewRect rect() const { return rect_; }
    void setRect(const ViewRect& normalised);
    // Cameras draw in ascending depth: a higher one draws over a lower one.
    float depth() const { return depth_; }
    void setDepth(float depth) { depth_ = depth; }
    // The layers this camera sees (Layers::Mask bits).
    uint32_t cullingMask() const { return cullingMask_; }
    void setCullingMask(uint32_t mask) { cullingMask_ = mask; }
    Color backgroundColor() const { return background_; }
    void setBackgroundColor(const Color& c) { background_ = c; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void setClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }

    // The viewport on the reference screen, pixels.
    ViewRect pixelRect() const;
    // Viewport width over height, in pixels.
    float aspect() const;

    // World → camera space, which looks along its −z (the usual clip conventions). The
    // camera's scale plays no part.
    glm::mat4 worldToCameraMatrix() const;
    // Camera → clip space, z in [−w, w] between the near and far planes.
    glm::mat4 projectionMatrix() const;
    glm::mat4 worldToClipMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    // Viewport points are normalised (0, 0 bottom-left .. 1, 1 top-right); screen points are
    // pixels. In both, z is the depth in world units along the camera's forward (negative:
    // behind the camera).
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // Rays start on the near plane; z of the point is ignored.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ScreenPointToRay(const Vector2& screen) const {
        return ScreenPointToRay(Vector3(screen, 0));
    }

    // How many pixels one world unit covers at `depth` along the forward (0 behind the camera).
    float PixelsPerUnit(float depth) const;

    // The first enabled camera, in creation order, on an active object tagged "MainCamera";
    // nullptr when there is none. Looks at the running engine.
    static Camera* main();
    // The enabled cameras on active objects of the running engine, by depth then creation.
    static std::vector<Camera*> allCameras();

private:
    // Position, right, up, forward of the camera in the world.
    struct Basis {
        Vector3 position, right, up, forward;
    };
    Basis basis() const;
    // Half the view width and height at one unit of depth (perspective) or anywhere (ortho).
    Vector2 halfExtent() const;

    bool orthographic_ = false;
    float orthographicSize_ = 5;
    float fieldOfView_ = 60;
    float near_ = 0.3f;
    float far_ = 1000;
    ViewRect rect_;
    float depth_ = 0;
    uint32_t cullingMask_ = Layers::kAll;
    Color background_ = Color::black;
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
};

}  // namespace engine
