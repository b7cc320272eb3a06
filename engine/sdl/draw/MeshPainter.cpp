#include "engine/sdl/draw/MeshPainter.h"

#include "engine/sdl/draw/Primitives.h"

#include <algorithm>

namespace engine::draw {
namespace {

// Inside the near plane when z ≥ −w (clip space as the camera's projection makes it).
float NearDistance(const glm::vec4& c) {
    return c.z + c.w;
}

}  // namespace

void MeshPainter::Add(const MeshDraw& mesh, const CameraView& view, SDL_Texture* texture,
                      const ScreenSpace& screen) {
    const float alpha = mesh.transparent ? mesh.color.a : 1.0f;
    if (!(alpha > 0)) return;
    const UnitMesh& unit = UnitMeshOf(mesh.mesh);
    clip_.resize(unit.positions.size());
    world_.resize(unit.positions.size());
    for (size_t i = 0; i < unit.positions.size(); ++i) {
        const glm::vec4 local(unit.positions[i], 1);
        clip_[i] = mesh.localToClip * local;
        world_[i] = Vector3(mesh.localToWorld * local);
    }
    // A mirroring transform turns the winding, and with it the sign of the cross product.
    const float handed = glm::determinant(glm::mat3(mesh.localToWorld)) < 0 ? -1.0f : 1.0f;
    const Vector3 sun = glm::normalize(kSun);
    const bool blended = alpha < 1;

    for (const auto& t : unit.triangles) {
        const Vector3 &a = world_[t[0]], &b = world_[t[1]], &c = world_[t[2]];
        Vector3 normal = glm::cross(b - a, c - a) * handed;
        const float length = glm::length(normal);
        if (!(length > 0)) continue;
        normal /= length;
        const Vector3 towards =
            view.orthographic ? view.forward : (a + b + c) / 3.0f - view.position;
        if (glm::dot(normal, towards) >= 0) continue;  // a back face

        const float shade = kAmbient + kDiffuse * std::max(0.0f, glm::dot(normal, sun));
        // Byte clamps, so emission tops a channel up to full and no further.
        const SDL_Color color{Byte(mesh.color.r * shade + mesh.emission.r),
                              Byte(mesh.color.g * shade + mesh.emission.g),
                              Byte(mesh.color.b * shade + mesh.emission.b), Byte(alpha)};
        std::array<Corner, 3> corners;
        for (int k = 0; k < 3; ++k) corners[k] = {clip_[t[k]], unit.uvs[t[k]]};
        Emit(corners, color, texture, blended, view, screen);
    }
}

void MeshPainter::Emit(const std::array<Corner, 3>& corners, SDL_Color color, SDL_Texture* texture,
                       bool blended, const CameraView& view, const ScreenSpace& screen) {
    // Cut the triangle at the near plane (one plane of Sutherland–Hodgman): what is left is
    // a triangle or a quad, or nothing.
    std::array<Corner, 4> poly;
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        const Corner& p = corners[i];
        const Corner& q = corners[(i + 1) % 3];
        const float dp = NearDistance(p.clip), dq = NearDistance(q.clip);
        if (dp >= 0) poly[n++] = p;
        if ((dp >= 0) != (dq >= 0)) {
            const float s = dp / (dp - dq);
            poly[n++] = {p.clip + (q.clip - p.clip) * s, p.uv + (q.uv - p.uv) * s};
        }
    }
    if (n < 3) return;
    if (std::all_of(poly.begin(), poly.begin() + n,
                    [](const Corner& c) { return c.clip.z > c.clip.w; }))
        return;  // wholly beyond the far plane

    std::array<SDL_Vertex, 4> v;
    std::array<float, 4> depth;
    for (int i = 0; i < n; ++i) {
        const Vector3 s = view.ClipToScreen(poly[i].clip);
        v[i] = {screen.Point(s.x, s.y), color, {poly[i].uv.x, poly[i].uv.y}};
        depth[i] = s.z;
    }
    for (int i = 1; i + 1 < n; ++i)
        triangles_.push_back({(depth[0] + depth[i] + depth[i + 1]) / 3.0f,
                              texture,
                              blended,
                              {v[0], v[i], v[i + 1]}});
}

void MeshPainter::Flush(SDL_Renderer* renderer) {
    std::stable_sort(triangles_.begin(), triangles_.end(),
                     [](const Triangle& a, const Triangle& b) { return a.depth > b.depth; });
    // Neighbours in the order that share a texture and blending go in one call.
    for (size_t first = 0; first < triangles_.size();) {
        const Triangle& head = triangles_[first];
        size_t end = first;
        batch_.clear();
        for (; end < triangles_.size() && triangles_[end].texture == head.texture &&
               triangles_[end].blended == head.blended;
             ++end)
            batch_.insert(batch_.end(), triangles_[end].v.begin(), triangles_[end].v.end());
        if (head.texture) {
            ResetModulation(head.texture);  // the vertex colours carry the tint
            SDL_SetTextureBlendMode(head.texture, SDL_BLENDMODE_BLEND);
        } else {
            SDL_SetRenderDrawBlendMode(renderer,
                                       head.blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        }
        SDL_RenderGeometry(renderer, head.texture, batch_.data(), static_cast<int>(batch_.size()),
                           nullptr, 0);
        first = end;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    triangles_.clear();
}

}  // namespace engine::draw
