// UiSound: the short sounds of the interface (a click on every shell button), played through one
// persistent source so they carry across scene loads and overlap.
#pragma once

#include <string_view>

// Plays a registered clip ("click", "coin", …) once; a missing clip is logged by the registry.
void PlayUiSound(std::string_view clip);
