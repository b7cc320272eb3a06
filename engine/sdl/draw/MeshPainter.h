// MeshPainter: the 3D meshes of a camera as flat-shaded triangles, lit by a fixed sun (ambient
// plus Lambert) with the material's emission added on top. Triangles of every mesh added since
// the last Flush are sorted far to near and drawn in that order (the painter's algorithm); back
// faces and the parts in front of the near plane are cut away first.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/sdl/draw/ScreenSpace.h"

#include <array>
#include <vector>

namespace engine::draw {

class MeshPainter {
public:
    // The direction towards the sun (world), and how much light every face gets regardless.
    static constexpr Vector3 kSun{0.35f, 0.8f, -0.5f};
    static constexpr float kAmbient = 0.45f;
    static constexpr float kDiffuse = 0.55f;

    // Queues the triangles of one mesh as `view` sees it; `texture` may be null (plain colour).
    void Add(const MeshDraw& mesh, const CameraView& view, SDL_Texture* texture,
             const ScreenSpace& screen);
    // Draws what was queued, far to near, and empties the queue.
    void Flush(SDL_Renderer* renderer);
    bool empty() const { return triangles_.empty(); }

private:
    struct Corner {
        glm::vec4 clip;
        Vector2 uv;
    };
    struct Triangle {
        float depth;  // mean of the corners, world units along the camera's forward
        SDL_Texture* texture;
        bool blended;
        std::array<SDL_Vertex, 3> v;
    };

    void Emit(const std::array<Corner, 3>& corners, SDL_Color color, SDL_Texture* texture,
              bool blended, const CameraView& view, const ScreenSpace& screen);

    std::vector<Triangle> triangles_;
    std::vector<glm::vec4> clip_;    // the current mesh's vertices in clip space
    std::vector<Vector3> world_;     // and in the world
    std::vector<SDL_Vertex> batch_;  // one geometry call's vertices
};

}  // namespace engine::draw
