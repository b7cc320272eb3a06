// RenderBackend: what a drawing layer (the SDL one in engine/sdl) implements to show a
// DrawList. Calls come in drawing order, back to front; everything is already on the screen
// (pixels, origin bottom-left, y up), so a backend that puts y = 0 at the top flips it.
#pragma once

#include "engine/render/DrawList.h"

#include <span>

namespace engine {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // Fills the whole target with `clear` (the colour around the viewports).
    virtual void BeginFrame(const Color& clear) = 0;
    // From here until the next BeginCamera, draw into this viewport; clear it as its
    // clearFlags say.
    virtual void BeginCamera(const CameraView& view) = 0;
    virtual void DrawSprite(const SpriteDraw& sprite) = 0;
    // Vertices of the unit primitive go through mesh.localToClip, then the current camera's
    // CameraView::ClipToScreen.
    virtual void DrawMesh(const MeshDraw& mesh) = 0;
    virtual void DrawTrail(std::span<const TrailVertex> points) = 0;
    virtual void DrawParticles(std::span<const ParticleVertex> particles) = 0;
    // The frame is complete: present it.
    virtual void EndFrame() = 0;
};

}  // namespace engine
