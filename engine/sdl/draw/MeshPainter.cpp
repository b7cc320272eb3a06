#include "engine/sdl/draw/MeshPainter.h"

#include "engine/sdl/draw/Primitives.h"
#include "engine/sdl/draw/RendererKind.h"
#include "engine/sdl/draw/TriangleTexels.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <utility>

namespace engine::draw {
namespace {

// Inside the near plane when z ≥ −w (clip space as the camera's projection makes it).
float NearDistance(const glm::vec4& c) {
    return c.z + c.w;
}

bool IsRound(PrimitiveType type) {
    return type == PrimitiveType::Sphere || type == PrimitiveType::Capsule ||
           type == PrimitiveType::Cylinder;
}

// The radius of a round mesh's widest ring on the output, pixels, where it comes nearest the
// camera: what decides how finely it is cut.
float OutputRadius(const MeshDraw& mesh, const CameraView& view, float outputScale) {
    const glm::mat3 m(mesh.localToWorld);
    const float across = std::max(glm::length(m[0]), glm::length(m[2]));
    const float radius =
        0.5f * (mesh.mesh == PrimitiveType::Sphere ? std::max(across, glm::length(m[1])) : across);
    // Perspective clip w is the depth (orthographic: 1, every depth alike).
    float depth = 1;
    if (!view.orthographic) {
        const float reach = radius + 0.5f * glm::length(m[1]) * 2;  // a capsule's caps included
        depth = std::max((mesh.localToClip * glm::vec4(0, 0, 0, 1)).w - reach, view.nearClip);
    }
    const float pixelsPerUnit = view.projection[1][1] * 0.5f * view.pixelRect.height;
    return radius * pixelsPerUnit / depth * outputScale;
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y &&
           SameColor(a.color, b.color);
}

// Two triangles that SDL's software renderer would take for an upright rectangle: they share
// two corners exactly and their four corners take two x and two y values. It copies the picture
// into such a rectangle plainly, dropping any turn of the mapping.
bool UprightPair(const SDL_Vertex* t, const SDL_Vertex* u) {
    int shared = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) shared += SameVertex(t[i], u[j]);
    if (shared != 2) return false;
    const float x = t[0].position.x, y = t[0].position.y;
    float x2 = x, y2 = y;
    for (const SDL_Vertex* v : {t, t + 1, t + 2, u, u + 1, u + 2}) {
        const float vx = v->position.x, vy = v->position.y;
        if (vx != x) {
            if (x2 != x && vx != x2) return false;
            x2 = vx;
        }
        if (vy != y) {
            if (y2 != y && vy != y2) return false;
            y2 = vy;
        }
    }
    return x2 != x && y2 != y;
}

// A depth as an unsigned key that sorts far to near: the float's bits, negatives turned over so
// the order of the keys is the order of the numbers, then all turned over. −0 is 0 (the two are
// equal depths), and a depth that is no number (a broken transform) counts as nearest.
uint32_t FarFirstKey(float depth) {
    if (std::isnan(depth)) depth = -INFINITY;
    if (depth == 0) depth = 0;
    const auto bits = std::bit_cast<uint32_t>(depth);
    const uint32_t ascending = (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
    return ~ascending;
}

// Sorts by key, equal keys in their order (a stable sort). A byte at a time from the lowest (a
// radix sort): a crowd's thousands of triangles go in four passes over them instead of a
// comparison sort's dozen or so, and a byte all keys share is skipped.
template <class Item>
void SortByKey(std::vector<Item>& items, std::vector<Item>& scratch) {
    constexpr size_t kFew = 64;  // fewer than this sort faster by comparing
    if (items.size() < kFew) {
        std::stable_sort(items.begin(), items.end(),
                         [](const Item& a, const Item& b) { return a.key < b.key; });
        return;
    }
    scratch.resize(items.size());
    std::array<std::array<uint32_t, 256>, 4> counts{};
    for (const Item& item : items)
        for (int b = 0; b < 4; ++b) ++counts[b][item.key >> (8 * b) & 0xff];
    for (int b = 0; b < 4; ++b) {
        std::array<uint32_t, 256>& count = counts[b];
        if (count[items.front().key >> (8 * b) & 0xff] == items.size()) continue;
        uint32_t at = 0;
        for (uint32_t& c : count) at += std::exchange(c, at);
        for (const Item& item : items) scratch[count[item.key >> (8 * b) & 0xff]++] = item;
        items.swap(scratch);
    }
}

// How far past a whole output pixel a row's edges are put, so SDL's truncation of the scaled
// rect lands on that pixel (as in PieceCopy).
constexpr float kPastEdge = 0.125f;

}  // namespace

void MeshPainter::Add(const MeshDraw& mesh, const CameraView& view, SDL_Texture* texture,
                      const art::PictureRef& picture, bool opaquePicture, const ScreenSpace& screen,
                      float outputScale) {
    const float alpha = mesh.transparent ? mesh.color.a : 1.0f;
    if (!(alpha > 0)) return;
    const art::Picture* pixels = nullptr;
    if (texture && picture) {
        if (pictures_.empty() || pictures_.back() != picture) pictures_.push_back(picture);
        pixels = picture.get();
    }
    const int slices =
        IsRound(mesh.mesh) ? RoundSlices(OutputRadius(mesh, view, outputScale)) : kMaxSlices;
    const UnitMesh& unit = UnitMeshOf(mesh.mesh, slices);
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
    const bool hides = !blended && (!texture || (pixels && opaquePicture));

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
        Emit(corners, {color, texture, pixels, blended, hides}, view, screen);
    }
}

void MeshPainter::Emit(const std::array<Corner, 3>& corners, const Surface& surface,
                       const CameraView& view, const ScreenSpace& screen) {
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
        v[i] = {screen.Point(s.x, s.y), surface.color, {poly[i].uv.x, poly[i].uv.y}};
        depth[i] = s.z;
    }
    for (int i = 1; i + 1 < n; ++i)
        triangles_.push_back({(depth[0] + depth[i] + depth[i + 1]) / 3.0f,
                              surface.texture,
                              surface.picture,
                              surface.blended,
                              surface.hides,
                              {v[0], v[i], v[i + 1]}});
}

void MeshPainter::EndGroup() {
    // Sorted as depths and places, then moved once: a triangle is too big to move about as
    // often as a sort does. Equal depths keep their order of adding, as in a stable sort.
    order_.clear();
    for (size_t i = groupStart_; i < triangles_.size(); ++i)
        order_.push_back({FarFirstKey(triangles_[i].depth), static_cast<uint32_t>(i)});
    SortByKey(order_, scratch_);
    sorted_.clear();
    for (const DepthAt& d : order_) sorted_.push_back(triangles_[d.at]);
    std::copy(sorted_.begin(), sorted_.end(), triangles_.begin() + static_cast<long>(groupStart_));
    groupStart_ = triangles_.size();
}

void MeshPainter::Flush(SDL_Renderer* renderer, const ScreenSpace& screen,
                        const SurfacePixels& target) {
    EndGroup();
    sx_ = 1;
    sy_ = 1;
    SDL_RenderGetScale(renderer, &sx_, &sy_);
    const bool software = IsSoftwareRenderer(renderer);
    const std::optional<SDL_Rect> direct =
        software && PicturesHeld() ? target.DrawableArea(renderer) : std::nullopt;
    if (direct) {
        // What SDL has queued lies under the meshes.
        SDL_RenderFlush(renderer);
        FindVisiblePixels(*direct, target);
        WriteVisible(target);
        triangles_.clear();
        pictures_.clear();
        groupStart_ = 0;
        return;
    }
    if (software) {
        // The game area in output pixels; SDL clips to the camera's rect within it.
        FindVisiblePixels({0, 0, static_cast<int>(std::ceil(screen.width() * sx_)),
                           static_cast<int>(std::ceil(screen.height() * sy_))},
                          {});
    }
    for (size_t first = 0; first < triangles_.size();) {
        const Triangle& head = triangles_[first];
        size_t end = first + 1;
        // Neighbours in the order that share a texture and blending (and, filled as rows, a
        // colour) go in one call.
        const bool rows = software && !head.texture;
        while (end < triangles_.size() && triangles_[end].texture == head.texture &&
               triangles_[end].blended == head.blended &&
               (!rows || SameColor(triangles_[end].v[0].color, head.v[0].color)))
            ++end;
        if (rows)
            FillVisible(renderer, first, end);
        else
            DrawGeometry(renderer, first, end, software);
        first = end;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    triangles_.clear();
    pictures_.clear();
    groupStart_ = 0;
}

bool MeshPainter::PicturesHeld() const {
    return std::all_of(triangles_.begin(), triangles_.end(),
                       [](const Triangle& t) { return !t.texture || t.picture; });
}

void MeshPainter::WriteVisible(const SurfacePixels& target) const {
    for (size_t i = 0; i < triangles_.size(); ++i) {
        const Triangle& t = triangles_[i];
        const Visible& v = visibleOf_[i];
        const SDL_Color c = t.v[0].color;
        if (t.texture) {
            if (v.count > 0) MapTexture(target, t, {visible_.data() + v.first, v.count});
            continue;
        }
        for (uint32_t k = v.first; k < v.first + v.count; ++k) {
            const SDL_Rect& r = visible_[k];
            for (int y = r.y; y < r.y + r.h; ++y) {
                if (t.blended)
                    target.Blend(y, r.x, r.x + r.w, c);
                else
                    target.Fill(y, r.x, r.x + r.w, c);
            }
        }
    }
}

void MeshPainter::MapTexture(const SurfacePixels& target, const Triangle& t,
                             std::span<const SDL_Rect> rects) const {
    TriangleTexels texels(t.v, sx_, sy_, *t.picture, t.v[0].color, t.hides);
    if (texels.empty()) return;
    for (const SDL_Rect& r : rects)
        for (int y = r.y; y < r.y + r.h; ++y) texels.Blend(target.Row(y), y, r.x, r.x + r.w);
}

void MeshPainter::FindVisiblePixels(const SDL_Rect& bounds, const SurfacePixels& target) {
    const bool writing = !target.empty();
    coverage_.Reset(bounds.y + bounds.h, bounds.x + bounds.w);
    // Written directly, an opaque triangle's pixel is written as soon as it is found, unless a
    // nearer triangle that lets it show through lies over it: then it must be written before
    // that one, far to near, with the rest.
    bool throughSeen = false;
    visible_.clear();
    visibleOf_.assign(triangles_.size(), {});
    for (size_t i = triangles_.size(); i-- > 0;) {
        const Triangle& t = triangles_[i];
        TriangleRows rows(t.v[0].position, t.v[1].position, t.v[2].position, sx_, sy_, bounds);
        // Behind what is nearer in all of its box: much of a crowd's far sides and of the floor
        // under it, known from a word or two a row without walking its edges.
        if (coverage_.Covered(rows.top(), rows.bottom(), rows.left(), rows.right())) continue;
        spans_.clear();
        rows.AppendTo(spans_);
        Visible& out = visibleOf_[i];
        if (t.texture && !writing) {
            // Drawn whole by SDL, so only whether anything of it shows.
            out.count = std::any_of(spans_.begin(), spans_.end(), [&](const PixelSpan& s) {
                return !coverage_.Covered(s.y, s.x0, s.x1);
            });
            continue;
        }
        out.first = static_cast<uint32_t>(visible_.size());
        auto keep = [&](int y, int x0, int x1) {
            // A run straight under the same run of the row above lengthens it.
            if (visible_.size() > out.first) {
                SDL_Rect& last = visible_.back();
                if (last.x == x0 && last.w == x1 - x0 && last.y + last.h == y) {
                    ++last.h;
                    return;
                }
            }
            visible_.push_back({x0, y, x1 - x0, 1});
        };
        if (writing && t.hides) {
            const SDL_Color c = t.v[0].color;
            const uint32_t argb = static_cast<uint32_t>(c.a) << 24 |
                                  static_cast<uint32_t>(c.r) << 16 |
                                  static_cast<uint32_t>(c.g) << 8 | c.b;
            std::optional<TriangleTexels> texels;  // set up at its first pixel found
            for (const PixelSpan& s : spans_) {
                coverage_.Uncovered(s.y, s.x0, s.x1, true, [&](int x0, int x1) {
                    if (throughSeen && !seeThrough_.Free(s.y, x0, x1)) return keep(s.y, x0, x1);
                    uint32_t* row = target.Row(s.y);
                    if (!t.texture) return SurfacePixels::FillPixels(row + x0, x1 - x0, argb);
                    if (!texels) texels.emplace(t.v, sx_, sy_, *t.picture, c, true);
                    texels->Blend(row, s.y, x0, x1);
                });
            }
        } else {
            // A textured triangle's pixels are its rows only when written directly: SDL copies
            // an upright pair of them as a rectangle.
            const bool claim = t.hides && (writing || !t.texture);
            if (writing && !throughSeen) {
                throughSeen = true;
                seeThrough_.Reset(bounds.y + bounds.h, bounds.x + bounds.w);
            }
            for (const PixelSpan& s : spans_) {
                coverage_.Uncovered(s.y, s.x0, s.x1, claim, [&](int x0, int x1) {
                    keep(s.y, x0, x1);
                    if (writing) seeThrough_.Cover(s.y, x0, x1);
                });
            }
        }
        out.count = static_cast<uint32_t>(visible_.size()) - out.first;
    }
}

void MeshPainter::FillVisible(SDL_Renderer* renderer, size_t first, size_t end) {
    rects_.clear();
    for (size_t i = first; i < end; ++i) {
        const Visible& v = visibleOf_[i];
        for (uint32_t k = v.first; k < v.first + v.count; ++k) {
            const SDL_Rect& r = visible_[k];
            rects_.push_back({(static_cast<float>(r.x) + kPastEdge) / sx_,
                              (static_cast<float>(r.y) + kPastEdge) / sy_,
                              (static_cast<float>(r.w) + kPastEdge) / sx_,
                              (static_cast<float>(r.h) + kPastEdge) / sy_});
        }
    }
    if (rects_.empty()) return;
    const Triangle& head = triangles_[first];
    const SDL_Color c = head.v[0].color;
    SDL_SetRenderDrawBlendMode(renderer, head.blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectsF(renderer, rects_.data(), static_cast<int>(rects_.size()));
}

void MeshPainter::DrawGeometry(SDL_Renderer* renderer, size_t first, size_t end, bool software) {
    batch_.clear();
    for (size_t i = first; i < end; ++i) {
        if (software && visibleOf_[i].count == 0) continue;  // hidden, or between pixel centres
        batch_.insert(batch_.end(), triangles_[i].v.begin(), triangles_[i].v.end());
    }
    const Triangle& head = triangles_[first];
    if (head.texture && software) SplitUprightPairs();
    if (batch_.empty()) return;
    if (head.texture) {
        ResetModulation(head.texture);  // the vertex colours carry the tint
        SDL_SetTextureBlendMode(head.texture, SDL_BLENDMODE_BLEND);
    } else {
        SDL_SetRenderDrawBlendMode(renderer,
                                   head.blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    }
    SDL_RenderGeometry(renderer, head.texture, batch_.data(), static_cast<int>(batch_.size()),
                       nullptr, 0);
}

// SDL's software renderer takes two triangles that form an upright rectangle for a plain copy
// of the picture into it, dropping any turn of the mapping (a picture on a face turned a
// quarter). Four triangles meeting at the centre never form one, as WorldPainter::DrawSprite
// does for sprites.
void MeshPainter::SplitUprightPairs() {
    for (size_t t = 0; t + 6 <= batch_.size(); t += 3) {
        if (!UprightPair(&batch_[t], &batch_[t + 3])) continue;
        std::array<SDL_Vertex, 4> corners;
        int n = 0;
        for (size_t k = t; k < t + 6; ++k) {
            bool seen = false;
            for (int j = 0; j < n; ++j) seen = seen || SameVertex(corners[j], batch_[k]);
            if (!seen && n < 4) corners[n++] = batch_[k];
        }
        SDL_Vertex centre = corners[0];
        centre.position = {0, 0};
        centre.tex_coord = {0, 0};
        for (const SDL_Vertex& c : corners) {
            centre.position.x += c.position.x / 4;
            centre.position.y += c.position.y / 4;
            centre.tex_coord.x += c.tex_coord.x / 4;
            centre.tex_coord.y += c.tex_coord.y / 4;
        }
        // Round the centre, so each triangle takes one side.
        auto angle = [&](const SDL_Vertex& v) {
            return std::atan2(v.position.y - centre.position.y, v.position.x - centre.position.x);
        };
        std::sort(corners.begin(), corners.end(),
                  [&](const SDL_Vertex& a, const SDL_Vertex& b) { return angle(a) < angle(b); });
        std::array<SDL_Vertex, 12> fan;
        for (size_t k = 0; k < 4; ++k) {
            fan[3 * k] = corners[k];
            fan[3 * k + 1] = corners[(k + 1) % 4];
            fan[3 * k + 2] = centre;
        }
        const auto at = batch_.begin() + static_cast<long>(t);
        batch_.erase(at, at + 6);
        batch_.insert(batch_.begin() + static_cast<long>(t), fan.begin(), fan.end());
        t += 9;  // past the fan
    }
}

}  // namespace engine::draw
