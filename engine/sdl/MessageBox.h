// MessageBox: a message the player must see before the app goes, in a box of its own, so that
// it needs no window and shows even when the app never opened one.
#pragma once

#include <string>

namespace engine {

// Shows `text` under `title` as an error and waits until the player closes it. False when no
// box could be shown (no display), so that the caller says it another way.
bool ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace engine
