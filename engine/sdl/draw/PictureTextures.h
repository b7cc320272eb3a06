// PictureTextures: the art registry's pictures as SDL textures. A picture is uploaded on first
// use and again when its revision (or the picture itself) changes; lookups by name allocate
// nothing once a picture is known.
//
// Pictures are painted for the reference screen, and a smaller window (or the 540 × 960
// offscreen) shows them smaller: they are uploaded already shrunk to the output's scale, so a
// picture shown at its painted size is copied pixel for pixel instead of being filtered down
// every frame — sharper, and on the software renderer several times cheaper.
#pragma once

#include "engine/art/Picture.h"
#include "engine/core/Math.h"
#include "engine/sdl/draw/SdlHandles.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine::draw {

// A picture ready to draw.
struct PictureTexture {
    SDL_Texture* texture = nullptr;
    const art::Picture* picture = nullptr;
    int width = 0, height = 0;  // the texture's pixels (the picture's, or fewer)
    bool opaque = false;        // every pixel fully opaque

    explicit operator bool() const { return texture != nullptr; }
    // Tints the texture for a copy, and lets an opaque picture drawn opaque skip blending.
    void Prepare(const Color& tint) const;
    // The same for a geometry call, whose vertices carry the tint.
    void PrepareGeometry(float alpha) const;
};

class PictureTextures {
public:
    explicit PictureTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Output pixels per screen pixel; pictures are uploaded at this scale when it is below 1.
    // A change re-uploads each picture at its next use.
    void SetScale(float scale);

    // The picture of that art name, uploaded; an empty result when the registry has no such
    // picture, it is empty, or the upload failed (each logged once per name).
    PictureTexture Get(std::string_view name);

private:
    struct Entry {
        TexturePtr texture;
        const art::Picture* picture = nullptr;
        uint32_t revision = 0;
        float scale = 0;
        int width = 0, height = 0;
        bool opaque = false;
        bool failed = false;  // logged; not retried until the picture changes
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    bool Upload(Entry& entry, const art::Picture& picture, std::string_view name);

    SDL_Renderer* renderer_;
    float scale_ = 1;
    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> entries_;
};

// A texture of `width` × `height` straight-alpha 0xAARRGGBB pixels, blended when drawn;
// nullptr (logged) when SDL refuses it.
TexturePtr MakeTexture(SDL_Renderer* renderer, int width, int height, const uint32_t* pixels);

}  // namespace engine::draw
