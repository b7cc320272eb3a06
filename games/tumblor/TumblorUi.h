// The dash game's user interface, built into the scene: the main canvas with its screens and
// panels, and the character selection with its carousel.
#pragma once

namespace engine {
class Scene;
}

namespace Tumblor {
class UIManager;
}

namespace dash_scene {

// Builds "MainCanvas" (its back button "MainCanvas/BackmenuButton"), the selection canvas and
// the carousel, and fills `ui`'s references.
void BuildUi(engine::Scene& scene, Tumblor::UIManager& ui);

}  // namespace dash_scene
