// The pieces of the keeper scene's builder: the world (KeeperScene.cpp) and the panels
// (KeeperPanels.cpp), which the builder wires together.
#pragma once

#include "shell/SceneKit.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class GUIManager;
class Service;
class StackManager;

namespace keeper {

// The canvas "GUIs" with every panel, wired into the GUI manager on it; the stack texts go to
// `stack`. Returns the canvas.
engine::GameObject& BuildPanels(engine::Scene& scene, Service& service, StackManager& stack);

// Keeper buttons play the game's own button sound in their handlers, not the kit's click.
ButtonLook Look(ButtonLook look);

}  // namespace keeper
