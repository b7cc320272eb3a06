// TextCache: rendered runs of text as textures, keyed by (text, pixel size, colour). Least
// recently used entries go once the budget is full, so a steady frame renders and allocates
// nothing. The colour is rendered in rather than tinted on: a tinted copy costs the software
// renderer about four times a plain one.
#pragma once

#include "engine/sdl/draw/FontLibrary.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine::draw {

struct TextTexture {
    SDL_Texture* texture = nullptr;  // null: nothing to draw
    int width = 0, height = 0;       // texture pixels
};

struct TextCacheStats {
    uint64_t hits = 0;
    uint64_t misses = 0;     // renders
    uint64_t evictions = 0;  // entries dropped to stay within the budget
    size_t entries = 0;
};

class TextCache {
public:
    static constexpr size_t kDefaultBudget = 512;

    TextCache(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts,
              size_t budget = kDefaultBudget);

    // One line of UTF-8 (no "\n") at `pixels` px in an opaque `color` (its alpha is the
    // caller's to apply); empty for an empty text or without a font.
    TextTexture Get(std::string_view utf8, int pixels, SDL_Color color);
    // Drops every entry (the font changed).
    void Clear();
    const TextCacheStats& stats() const { return stats_; }

private:
    struct Key {
        std::string_view text;  // points into the entry's own string
        int pixels;
        uint32_t rgb;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return (std::hash<std::string_view>{}(k.text) * 31u + static_cast<size_t>(k.pixels)) *
                       31u +
                   k.rgb;
        }
    };
    struct Entry {
        std::string text;
        int pixels = 0;
        uint32_t rgb = 0;
        TexturePtr texture;
        int width = 0, height = 0;
    };
    using Entries = std::list<Entry>;

    void Render(Entry& entry);

    SDL_Renderer* renderer_;
    std::shared_ptr<FontLibrary> fonts_;
    size_t budget_;
    Entries entries_;  // most recently used first
    std::unordered_map<Key, Entries::iterator, KeyHash> index_;
    TextCacheStats stats_;
};

}  // namespace engine::draw
