/*
 * Holds one process-wide list of band names, whose positions give the drawing order. SetOrder
 * replaces the list whole, and the lookups rely on it containing Default.
 */
#include "engine/render/SortingLayers.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<std::string>& Bands() {
    // Starts with Default so that IndexOf has a band to fall back on before SetOrder is ever
    // called.
    static std::vector<std::string> bands{std::string(SortingLayers::kDefault)};
    return bands;
}
}  // namespace

void SortingLayers::SetOrder(std::vector<std::string> backToFront) {
    std::vector<std::string> bands;
    for (std::string& name : backToFront) {
        if (name.empty() || std::find(bands.begin(), bands.end(), name) != bands.end()) {
            log::Warn("sorting layer '{}' is empty or repeated; dropped", name);
            continue;
        }
        bands.push_back(std::move(name));
    }
    // Checked after the loop, so a Default the caller placed keeps its position; {"Back", "Back",
    // "Front"} becomes Default, Back, Front.
    if (std::find(bands.begin(), bands.end(), kDefault) == bands.end())
        bands.insert(bands.begin(), std::string(kDefault));
    Bands() = std::move(bands);
}

const std::vector<std::string>& SortingLayers::order() {
    return Bands();
}

bool SortingLayers::Exists(std::string_view name) {
    const auto& bands = Bands();
    return std::find(bands.begin(), bands.end(), name) != bands.end();
}

int SortingLayers::IndexOf(std::string_view name) {
    const auto& bands = Bands();
    if (name.empty()) name = kDefault;
    auto it = std::find(bands.begin(), bands.end(), name);
    // This second search succeeds because SetOrder keeps Default in the list, so the result is a
    // valid index.
    if (it == bands.end()) it = std::find(bands.begin(), bands.end(), kDefault);
    return static_cast<int>(it - bands.begin());
}

}  // namespace engine
