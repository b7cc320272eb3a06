// The knife home's UI kit: buttons that sound through the knife game's sound controller
// (not the shell's click), and the layout of the persistent canvas's panels.
#pragma once

#include "shell/SceneKit.h"

#include <functional>
#include <string>

class KnifeShop;
class SettingUI;
class Toast;

// A button drawn with `look`; a click runs `onClick` alone (nothing when it is empty).
engine::Button& KnifeButton(engine::GameObject& parent, std::string name, std::string action,
                            UiBox box, const ButtonLook& look, std::string label,
                            std::function<void()> onClick);

// The pieces of the persistent "GeneralFunction" canvas, each under `canvas`.
void BuildAppleCounter(engine::GameObject& canvas);         // "TopRightCorner", hidden
KnifeShop& BuildShopPanel(engine::GameObject& canvas);      // "ShopUI" and its hidden "ParentBG"
SettingUI& BuildSettingsPanel(engine::GameObject& canvas);  // "SettingUI" and its hidden "Panel"
Toast& BuildToast(engine::GameObject& canvas);              // "Toast" and its hidden "Panel"
