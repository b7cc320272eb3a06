// What the app's driver asks the UI: the buttons it may press, where to tap them, and the texts
// on screen.
#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine {

class Button;
class Component;
class Engine;
class Text;

// Enabled buttons on active objects under enabled canvases, in draw order (the last is on top).
std::vector<Button*> ActiveButtons(const Engine& engine);
// The centre of the component's object on the screen (its rect's centre; its world position
// when it has no RectTransform), pixels from the bottom-left.
Vector2 ScreenCentre(const Component& component);
// Enabled texts on active objects under enabled canvases whose drawn alpha is above 0, in draw
// order.
std::vector<const Text*> DrawnTexts(const Engine& engine);

}  // namespace engine
