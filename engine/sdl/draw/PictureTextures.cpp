#include "engine/sdl/draw/PictureTextures.h"

#include "engine/art/Art.h"
#include "engine/core/Log.h"

namespace engine::draw {

TexturePtr MakeTexture(SDL_Renderer* renderer, int width, int height, const uint32_t* pixels) {
    TexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture) {
        log::Error("cannot make a {} x {} texture: {}", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    if (SDL_UpdateTexture(texture.get(), nullptr, pixels, width * 4) != 0) {
        log::Error("cannot fill a {} x {} texture: {}", width, height, SDL_GetError());
        return nullptr;
    }
    return texture;
}

PictureTexture PictureTextures::Get(std::string_view name) {
    const art::Picture* picture = art::Get(name);
    auto it = entries_.find(name);
    if (!picture) {
        if (it != entries_.end()) entries_.erase(it);  // the name was dropped from the registry
        return {};
    }
    if (it == entries_.end()) it = entries_.emplace(std::string(name), Entry{}).first;
    Entry& e = it->second;
    if (e.picture != picture || e.revision != picture->revision) {
        e.picture = picture;
        e.revision = picture->revision;
        e.failed = !Upload(e, *picture, name);
    }
    if (e.failed) return {};
    return {e.texture.get(), picture};
}

bool PictureTextures::Upload(Entry& e, const art::Picture& picture, std::string_view name) {
    const size_t expected = static_cast<size_t>(std::max(picture.width, 0)) *
                            static_cast<size_t>(std::max(picture.height, 0));
    if (picture.empty() || picture.pixels.size() != expected) {
        log::Warn("picture '{}' is {} x {} with {} pixels; it is drawn as a plain box", name,
                  picture.width, picture.height, picture.pixels.size());
        e.texture.reset();
        return false;
    }
    // Same size: refill the texture in place rather than making a new one.
    if (e.texture && e.width == picture.width && e.height == picture.height)
        return SDL_UpdateTexture(e.texture.get(), nullptr, picture.pixels.data(),
                                 picture.width * 4) == 0;
    e.texture = MakeTexture(renderer_, picture.width, picture.height, picture.pixels.data());
    e.width = picture.width;
    e.height = picture.height;
    return e.texture != nullptr;
}

}  // namespace engine::draw
