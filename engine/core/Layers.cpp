/*
 * Keeps one table of 32 layer names for the process and answers lookups both ways. Define and the
 * lookups reach it through Names, which fills in the built-in names on the first call. A layer
 * without a name holds an empty string.
 */
#include "engine/core/Layers.h"

#include "engine/core/Log.h"

#include <array>

namespace engine {

static std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

void Layers::Define(int layer, std::string name) {
    if (layer < 0 || layer >= 32) {
        log::Error("layer {} does not exist (0 to 31); '{}' names none", layer, name);
        return;
    }
    std::string& slot = Names()[static_cast<size_t>(layer)];
    // The names are the app's, shared by every game: two games naming one number would each
    // find the other's objects by name.
    if (!slot.empty() && slot != name)
        log::Error("layer {} is named '{}' already; '{}' takes it over", layer, slot, name);
    slot = std::move(name);
}

// When two layers share a name, the lowest number wins.
int Layers::NameToLayer(std::string_view name) {
    auto& n = Names();
    for (size_t i = 0; i < n.size(); ++i)
        if (!n[i].empty() && n[i] == name) return static_cast<int>(i);
    return -1;
}

std::string Layers::LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? Names()[static_cast<size_t>(layer)] : std::string();
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    // An unknown name gives -1, which Mask turns into 0, so it adds no bit. "Default" and "UI"
    // give 1 | 32 = 33.
    for (auto n : names) mask |= Mask(NameToLayer(n));
    return mask;
}

}  // namespace engine
