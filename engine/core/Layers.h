// Layers: 32 numbered layers with names, and masks of them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct Layers {
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kUI = 5;
    static constexpr uint32_t kAll = 0xffffffffu;

    // Gives a layer number a name (games name their own layers in their scene setup). The names
    // are the app's: renaming a named layer, or naming one past 31, is logged as an error.
    static void Define(int layer, std::string name);
    static int NameToLayer(std::string_view name);  // -1 when no layer has that name
    static std::string LayerToName(int layer);
    static uint32_t Mask(int layer) { return layer >= 0 && layer < 32 ? (1u << layer) : 0u; }
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
