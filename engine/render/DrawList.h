// DrawList: everything a drawing backend needs for one frame, as plain data — per camera in
// depth order, the renderers it sees, sorted back to front, already carried to the screen.
// Screen positions are pixels of the reference screen, origin bottom-left, y up, z the depth
// in world units along the camera's forward.
//
// Names (sprites, textures, models) are views into the renderers: play a list in the frame it
// was built in, before game code runs again.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/ViewRect.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>

namespace engine {

class Engine;
class RenderBackend;

struct CameraView {
    ViewRect pixelRect;  // the viewport, pixels
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor;
    bool orthographic = false;
    glm::mat4 worldToCamera{1};
    glm::mat4 projection{1};
    glm::mat4 worldToClip{1};
    Vector3 position{0};
    Vector3 forward{0, 0, 1};
    float nearClip = 0.3f;
    float farClip = 1000;
    uint32_t firstItem = 0;  // this camera's range in DrawList::items
    uint32_t itemCount = 0;

    // Clip space (as MeshDraw::localToClip gives) to the screen; z is the depth.
    Vector3 ClipToScreen(const glm::vec4& clip) const;
};

enum class DrawKind : uint8_t { Sprite, Mesh, Trail, Particles };

// One entry of the drawing order: which list, and where in it.
struct DrawItem {
    DrawKind kind;
    uint32_t index;
};

struct SpriteDraw {
    std::string_view sprite;  // art registry key
    // The picture's bottom-left, bottom-right, top-right, top-left corners on the screen
    // (flips applied), so the picture maps onto them in that order.
    std::array<Vector3, 4> corners;
    Color color;
    std::optional<float> pixelsPerUnit;  // the sprite's texel density, if it has one
};

struct MeshDraw {
    PrimitiveType mesh = PrimitiveType::Box;
    std::string_view model;  // a figure to pose instead of the primitive; empty: the primitive
    glm::mat4 localToWorld{1};
    glm::mat4 localToClip{1};  // then CameraView::ClipToScreen
    Color color;
    std::string_view texture;  // art registry key; empty: plain colour
    bool transparent = false;
    Color emission = Color::black;  // added after shading
    bool castShadows = true;
    // The renderer's sorting layer and order. The drawer depth-sorts the triangles of meshes of
    // one layer and order together, never across: a higher order always draws over a lower.
    std::string_view sortingLayer;
    int sortingOrder = 0;
};

struct TrailVertex {
    Vector3 screen{0};
    float width = 0;  // pixels
    Color color;
};

// A ribbon through DrawList::trailVertices[first, first + count), oldest point first.
struct TrailDraw {
    uint32_t first = 0;
    uint32_t count = 0;
};

struct ParticleVertex {
    Vector3 screen{0};
    float size = 0;  // diameter, pixels
    Color color;
};

// Particles in DrawList::particleVertices[first, first + count).
struct ParticlesDraw {
    uint32_t first = 0;
    uint32_t count = 0;
};

struct DrawList {
    std::vector<CameraView> cameras;  // in drawing order (ascending depth)
    std::vector<DrawItem> items;      // per camera, back to front
    std::vector<SpriteDraw> sprites;
    std::vector<MeshDraw> meshes;
    std::vector<TrailDraw> trails;
    std::vector<TrailVertex> trailVertices;
    std::vector<ParticlesDraw> particleSystems;
    std::vector<ParticleVertex> particleVertices;

    // Empties every list and keeps the memory for the next frame.
    void Clear();
};

// Collects what every enabled camera of `engine` sees (same rules as UpdateVisibility, per
// camera). Within a camera, renderers are ordered by sorting layer, then sortingOrder, then
// depth far to near, then creation. Reusing `out` from frame to frame saves its allocations.
void BuildDrawList(Engine& engine, DrawList& out);
DrawList BuildDrawList(Engine& engine);

// Plays a list into a backend: BeginFrame(clear), then per camera BeginCamera and its items in
// order, then EndFrame.
void Submit(const DrawList& list, RenderBackend& backend, const Color& clear = Color::black);

}  // namespace engine
