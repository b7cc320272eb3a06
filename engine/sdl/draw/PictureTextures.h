// PictureTextures: the art registry's pictures as SDL textures. A picture is uploaded on first
// use and again when the registry holds a newer paint of it; lookups by name allocate nothing
// once a picture is known, and take no lock while the registry has not changed.
//
// Pictures are painted at the output's scale (ScenePictures sets it), so most are uploaded as
// they are; one painted larger (before a window shrank) is uploaded shrunk by area averaging,
// so a picture is copied about pixel for pixel instead of being filtered down every frame —
// sharper, and on the software renderer several times cheaper. The textures are kept within a
// limit of bytes (on the software renderer they are memory like any other), the least recently
// drawn going first, never one drawn this frame.
#pragma once

#include "engine/art/Picture.h"
#include "engine/core/Math.h"
#include "engine/sdl/draw/SdlHandles.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine::draw {

// A picture ready to draw.
struct PictureTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // the texture's pixels
    // The picture's canvas size and nine-slice borders (canvas pixels), which layout counts in;
    // 0 for the drawer's own shapes, whose texture is their size.
    int canvasWidth = 0, canvasHeight = 0;
    int borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    bool opaque = false;    // every pixel fully opaque
    uint32_t revision = 0;  // the paint uploaded (art::Picture::revision)

    explicit operator bool() const { return texture != nullptr; }
    // Tints the texture for a copy, and lets an opaque picture drawn opaque skip blending.
    void Prepare(const Color& tint) const;
    // The same for a geometry call, whose vertices carry the tint.
    void PrepareGeometry(float alpha) const;
};

class PictureTextures {
public:
    // Two or three scenes' worth at 540 × 960.
    static constexpr size_t kLimit = size_t{24} << 20;

    explicit PictureTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Output pixels per screen pixel; pictures are uploaded at this scale when it is below 1.
    void SetScale(float scale);
    void SetLimit(size_t bytes) { limit_ = bytes; }
    size_t bytes() const { return bytes_; }
    // Marks a new frame: what is drawn from now on belongs to it.
    void BeginFrame() { ++frame_; }
    // Told the name of every picture painted on the drawing thread because the registry held
    // none when it was drawn (a warning says so as well).
    std::function<void(std::string_view)> onPaintedLate;

    // The picture of that art name, uploaded; an empty result when the registry has no such
    // picture, it is empty, or the upload failed (each logged once per name).
    PictureTexture Get(std::string_view name);

private:
    struct Entry {
        TexturePtr texture;
        PictureTexture drawn;
        uint32_t painter = 0;   // the registry's painter the texture is of
        uint32_t revision = 0;  // the paint it was uploaded from
        float scale = 0;
        uint64_t changes = 0;  // the registry's change count when last looked at
        uint64_t frame = 0;    // last drawn
        bool failed = false;   // logged; not retried until the picture changes
        bool warnedLate = false;
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    void Refresh(Entry& e, std::string_view name);
    bool Upload(Entry& e, const art::Picture& picture, std::string_view name);
    void Drop(Entry& e);
    void Trim();

    SDL_Renderer* renderer_;
    float scale_ = 1;
    size_t limit_ = kLimit;
    size_t bytes_ = 0;
    uint64_t frame_ = 0;
    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> entries_;
};

// A texture of `width` × `height` straight-alpha 0xAARRGGBB pixels, blended when drawn;
// nullptr (logged) when SDL refuses it.
TexturePtr MakeTexture(SDL_Renderer* renderer, int width, int height, const uint32_t* pixels);

}  // namespace engine::draw
