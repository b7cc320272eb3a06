// MeshPainter: the 3D meshes of a camera as flat-shaded triangles, lit by a fixed sun (ambient
// plus Lambert) with the material's emission added on top. The triangles of each group of
// meshes (one sorting layer and order) are sorted far to near and the groups drawn in turn (the
// painter's algorithm); back faces and the parts in front of the near plane are cut away first,
// and round shapes are cut only as finely as their size on the output needs.
#pragma once

#include "engine/art/Art.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/draw/RowCoverage.h"
#include "engine/sdl/draw/ScreenSpace.h"
#include "engine/sdl/draw/SurfacePixels.h"
#include "engine/sdl/draw/TriangleRows.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace engine::draw {

class MeshPainter {
public:
    // The direction towards the sun (world), and how much light every face gets regardless.
    static constexpr Vector3 kSun{0.35f, 0.8f, -0.5f};
    static constexpr float kAmbient = 0.45f;
    static constexpr float kDiffuse = 0.55f;

    // Queues the triangles of one mesh as `view` sees it; `texture` may be null (plain colour).
    // `picture`, when given, holds the texture's pixels as they are (what lets the software
    // renderer's output be written directly); `opaquePicture` says none of them lets anything
    // through. `outputScale` is output pixels per screen pixel.
    void Add(const MeshDraw& mesh, const CameraView& view, SDL_Texture* texture,
             const art::PictureRef& picture, bool opaquePicture, const ScreenSpace& screen,
             float outputScale);
    // Ends a group: what is added next draws over it, whatever the depths.
    void EndGroup();
    // Draws what was queued, group by group and far to near in each, and empties the queue.
    // `target`, when not empty, is the surface the (software) renderer draws into: the visible
    // pixels are then written into it directly where they can be.
    void Flush(SDL_Renderer* renderer, const ScreenSpace& screen, const SurfacePixels& target = {});
    bool empty() const { return triangles_.empty(); }

private:
    struct Corner {
        glm::vec4 clip;
        Vector2 uv;
    };
    struct Triangle {
        float depth;  // mean of the corners, world units along the camera's forward
        SDL_Texture* texture;
        const art::Picture* picture;  // the texture's pixels, held in pictures_; or null
        bool blended;
        // Written directly, its pixels replace what lies behind: an opaque colour, and a
        // picture (if any) with no pixel that lets anything through.
        bool hides;
        std::array<SDL_Vertex, 3> v;
    };
    // What the triangles of one mesh share.
    struct Surface {
        SDL_Color color;
        SDL_Texture* texture;
        const art::Picture* picture;
        bool blended, hides;
    };

    void Emit(const std::array<Corner, 3>& corners, const Surface& surface, const CameraView& view,
              const ScreenSpace& screen);
    // The software renderer's way: near to far, every triangle is cut down to the pixels that
    // nothing nearer and opaque covers, then far to near those are filled. With a `target` to
    // write into, a textured triangle's runs are kept too (else only whether any pixel is
    // left), and the pixels of opaque ones that nothing nearer shows through are written there
    // at once (what SDL queued must be flushed first).
    void FindVisiblePixels(const SDL_Rect& bounds, const SurfacePixels& target);
    // True when every textured triangle's picture is at hand, so all can be written directly.
    bool PicturesHeld() const;
    // Every queued triangle's visible pixels FindVisiblePixels left, written into `target`,
    // far to near.
    void WriteVisible(const SurfacePixels& target) const;
    // The visible rects of the textured triangle t, its picture mapped as SDL maps it.
    void MapTexture(const SurfacePixels& target, const Triangle& t,
                    std::span<const SDL_Rect> rects) const;
    // Plain triangles [first, end) of one colour and blending in one fill call, as the pixels
    // FindVisiblePixels left them.
    void FillVisible(SDL_Renderer* renderer, size_t first, size_t end);
    // Triangles [first, end) sharing a texture and blending, in one geometry call.
    void DrawGeometry(SDL_Renderer* renderer, size_t first, size_t end, bool software);
    // The textured pairs in batch_ that SDL would copy as a rectangle, as four triangles each.
    void SplitUprightPairs();

    std::vector<Triangle> triangles_;
    struct DepthAt {
        uint32_t key;  // the depth, as an unsigned key that sorts far to near
        uint32_t at;   // in triangles_
    };
    std::vector<DepthAt> order_, scratch_;   // EndGroup's sort
    std::vector<Triangle> sorted_;           // and the group in its new order
    std::vector<art::PictureRef> pictures_;  // held until the flush for the triangles' pictures
    size_t groupStart_ = 0;                  // where the group being added begins in triangles_
    std::vector<glm::vec4> clip_;            // the current mesh's vertices in clip space
    std::vector<Vector3> world_;             // and in the world
    std::vector<SDL_Vertex> batch_;          // one geometry call's vertices
    float sx_ = 1, sy_ = 1;                  // the renderer's output pixels per screen pixel
    // FindVisiblePixels' results: per triangle its runs of pixels in `visible_` (output pixels;
    // for a textured one, whether any pixel is left).
    struct Visible {
        uint32_t first = 0, count = 0;
    };
    std::vector<Visible> visibleOf_;
    std::vector<SDL_Rect> visible_;
    std::vector<PixelSpan> spans_;  // one triangle's rows
    RowCoverage coverage_;
    RowCoverage seeThrough_;        // written directly: the pixels a blended triangle shows in
    std::vector<SDL_FRect> rects_;  // one fill call's rects, as SDL's screen takes them
};

}  // namespace engine::draw
