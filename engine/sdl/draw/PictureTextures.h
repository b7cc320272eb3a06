// PictureTextures: the art registry's pictures as SDL textures. A picture is uploaded on first
// use and again when its revision (or the picture itself) changes; lookups by name allocate
// nothing once a picture is known.
#pragma once

#include "engine/art/Picture.h"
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
};

class PictureTextures {
public:
    explicit PictureTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

    // The picture of that art name, uploaded; an empty result when the registry has no such
    // picture, it is empty, or the upload failed (each logged once per name).
    PictureTexture Get(std::string_view name);

private:
    struct Entry {
        TexturePtr texture;
        const art::Picture* picture = nullptr;
        uint32_t revision = 0;
        int width = 0, height = 0;
        bool failed = false;  // logged; not retried until the picture changes
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    bool Upload(Entry& entry, const art::Picture& picture, std::string_view name);

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> entries_;
};

// A texture of `width` × `height` straight-alpha 0xAARRGGBB pixels, blended when drawn;
// nullptr (logged) when SDL refuses it.
TexturePtr MakeTexture(SDL_Renderer* renderer, int width, int height, const uint32_t* pixels);

}  // namespace engine::draw
