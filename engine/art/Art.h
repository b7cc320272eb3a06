// The art registry: every picture of the app by name ("hub/button_knife", "ui/panel",
// "knife/apple"), painted in code on first use and kept. Games register their own painters
// when they register their scenes; the drawing backend asks for pictures by the names that
// sprites and images carry.
#pragma once

#include "engine/art/Picture.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::art {

using Painter = std::function<Picture()>;

// Registers (or replaces) the painter of a name. Painting happens on the first Get.
void Register(std::string name, Painter painter);
bool Has(std::string_view name);
// The picture of that name, painted on first use; nullptr (and one warning) for an unknown name.
const Picture* Get(std::string_view name);
std::vector<std::string> Names();

}  // namespace engine::art
