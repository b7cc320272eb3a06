// Browser: hands a web address to the desktop's browser (SDL_OpenURL, no shell in between).
// The caller checks the address first (engine/host/WebAddress.h).
#pragma once

#include <string>

namespace engine::sdl {

// False (with the reason in the log) when the desktop could not open it.
bool OpenInBrowser(const std::string& url);

}  // namespace engine::sdl
