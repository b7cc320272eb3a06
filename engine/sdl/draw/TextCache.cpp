/*
 * Renders text into textures on demand and hands back the same texture while its entry lasts. A
 * list holds the entries in order of use, and a map finds them by keys that view the strings
 * inside those entries, so a key has to leave the map before its entry leaves the list.
 */
#include "engine/sdl/draw/TextCache.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine::draw {

// A budget of 0 becomes 1, so a full cache has a last entry to evict.
TextCache::TextCache(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts, size_t budget)
    : renderer_(renderer), fonts_(std::move(fonts)), budget_(std::max<size_t>(budget, 1)) {}

namespace {

uint32_t Rgb(SDL_Color c) {
    return static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b;
}

}  // namespace

TextTexture TextCache::Get(std::string_view utf8, int pixels, SDL_Color color) {
    if (utf8.empty() || !fonts_->ok()) return {};
    // Alpha is left out, so colours that differ in it alone share an entry.
    const uint32_t rgb = Rgb(color);
    auto found = index_.find({utf8, pixels, rgb});
    if (found != index_.end()) {
        ++stats_.hits;
        // Relinks the node without moving it, so the map's iterator and the key's view stay valid.
        entries_.splice(entries_.begin(), entries_, found->second);
        const Entry& e = *found->second;
        return {e.texture.get(), e.width, e.height};
    }
    ++stats_.misses;
    if (entries_.size() >= budget_) {
        const Entry& last = entries_.back();
        index_.erase({last.text, last.pixels, last.rgb});
        entries_.pop_back();
        ++stats_.evictions;
    }
    entries_.push_front(Entry{std::string(utf8), pixels, rgb, nullptr, 0, 0});
    Entry& e = entries_.front();
    // The key views the entry's string rather than the caller's text, which may be gone after this
    // call.
    index_.emplace(Key{e.text, e.pixels, e.rgb}, entries_.begin());
    // A text that fails to render stays in the cache empty, so it is reported once, not every
    // frame.
    Render(e);
    stats_.entries = entries_.size();
    return {e.texture.get(), e.width, e.height};
}

void TextCache::Render(Entry& e) {
    TTF_Font* font = fonts_->At(e.pixels);
    if (!font) return;
    const SDL_Color color{static_cast<Uint8>(e.rgb >> 16), static_cast<Uint8>(e.rgb >> 8),
                          static_cast<Uint8>(e.rgb), 255};
    SurfacePtr surface(TTF_RenderUTF8_Blended(font, e.text.c_str(), color));
    if (!surface) {
        log::Warn("cannot render the text \"{}\" at {} px: {}", e.text, e.pixels, TTF_GetError());
        return;
    }
    e.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!e.texture) {
        log::Warn("cannot upload the text \"{}\": {}", e.text, SDL_GetError());
        return;
    }
    SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.texture.get(), SDL_ScaleModeLinear);
    // Set last, so an entry that failed to render keeps size 0 beside its null texture.
    e.width = surface->w;
    e.height = surface->h;
}

void TextCache::Clear() {
    index_.clear();
    entries_.clear();
    stats_.entries = 0;
}

}  // namespace engine::draw
