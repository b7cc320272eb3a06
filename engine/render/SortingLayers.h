// SortingLayers: the named bands that renderers draw in, back to front. A renderer's
// sortingOrder orders it within its band. There is always a "Default" band.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SortingLayers {
    static constexpr std::string_view kDefault = "Default";

    // Sets the bands, back to front. "Default" is put first when the list leaves it out;
    // empty and repeated names are dropped with a warning. Process-wide, as layer names are.
    static void SetOrder(std::vector<std::string> backToFront);
    static const std::vector<std::string>& order();
    static bool Exists(std::string_view name);
    // The band's place, back = 0. An empty or unknown name is the Default band.
    static int IndexOf(std::string_view name);
};

}  // namespace engine
