// WorldPainter: the RenderBackend that plays a DrawList onto an SDL renderer — per camera its
// clear, then sprites (pictures, or a rounded box when a picture is missing), meshes, trails as
// ribbons and particles as soft dots, in the list's order.
#pragma once

#include "engine/render/RenderBackend.h"
#include "engine/sdl/draw/MeshPainter.h"
#include "engine/sdl/draw/PictureTextures.h"
#include "engine/sdl/draw/ShapeTextures.h"
#include "engine/sdl/draw/TriangleRows.h"
#include "engine/sdl/draw/TurnedPictures.h"

#include <string>
#include <vector>

namespace engine::draw {

class WorldPainter final : public RenderBackend {
public:
    // `target`, when not empty, is the surface a software `renderer` draws into: meshes are
    // then written into it directly.
    WorldPainter(SDL_Renderer* renderer, PictureTextures& pictures, const ShapeTextures& shapes,
                 SurfacePixels target = {});

    void SetTarget(SurfacePixels target) {
        target_ = target;
        turned_.SetTarget(target);
    }

    // The screen the next frame is drawn on, its output pixels per screen pixel, and whether
    // bars are left round it in the renderer's output.
    void SetScreen(const ScreenSpace& screen, float scale, bool letterboxed) {
        screen_ = screen;
        scale_ = scale;
        letterboxed_ = letterboxed;
    }

    void BeginFrame(const Color& clear) override;
    void BeginCamera(const CameraView& view) override;
    void DrawSprite(const SpriteDraw& sprite) override;
    void DrawMesh(const MeshDraw& mesh) override;
    void DrawTrail(std::span<const TrailVertex> points) override;
    void DrawParticles(std::span<const ParticleVertex> particles) override;
    void EndFrame() override;

private:
    // Meshes queued so far are drawn before anything else that comes later in the order.
    void FlushMeshes();
    // Behind the eye of a perspective camera, where the projection turns inside out.
    bool Behind(const Vector3& screen) const { return !view_.orthographic && !(screen.z > 0); }
    void Geometry(SDL_Texture* texture);
    // Draws an upright, unflipped sprite by copying its pixels straight into target_; false
    // (nothing drawn) where SDL must copy it.
    bool CopyDirectly(const SpriteDraw& s, const PictureTexture& picture, const SDL_FRect& dst);
    // The particle's two triangles, textured by the soft dot, added to vertices_ and indices_.
    void QueueDot(const ParticleVertex& p);
    // The dot queued alone in vertices_ written straight into target_ within `area`, as SDL
    // maps its two triangles.
    void BlendDot(const SDL_Rect& area);

    SDL_Renderer* renderer_;
    PictureTextures& pictures_;
    const ShapeTextures& shapes_;
    bool software_ = false;  // SDL's software renderer, which turned pictures cost most on
    SurfacePixels target_;   // its pixels, when the drawer's owner handed them over
    TurnedPictures turned_;
    // Fills the whole output with the frame's clear colour, unless the first camera's
    // background will cover it anyway.
    void ClearUnlessCovered(const CameraView* first);

    ScreenSpace screen_{1080, 1920};
    float scale_ = 1;
    bool letterboxed_ = false;
    Color clear_;
    bool clearPending_ = false;  // BeginFrame's clear, put off until the first camera is known
    CameraView view_;
    MeshPainter meshes_;
    // The sorting layer and order of the meshes queued in meshes_ (a copy: the draw list's
    // names last only for its frame).
    std::string runLayer_;
    int runOrder_ = 0;
    std::vector<SDL_Vertex> vertices_;  // reused from call to call
    std::vector<int> indices_;
    std::vector<PixelSpan> spans_;  // a dot's triangle's rows, reused
};

}  // namespace engine::draw
