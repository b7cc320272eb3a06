// SceneKit: the few builders every scene of the shell (and any game) uses to lay out its camera,
// its UI and the pieces of its 3D scenery. UI boxes are pixels of the 1080 × 1920 canvas, origin
// bottom-left, y up; the Transform position of a UI object is its centre pixel.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/ui/TextAnchor.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Button;
class Canvas;
class GameObject;
class Image;
class MeshRenderer;
struct Material;
class Text;
}  // namespace engine

struct MainCameraOptions {
    bool orthographic = true;
    float orthographicSize = 5.0f;  // world units, half the view height
    engine::Vector3 position{0, 0, -10};
    engine::Color background = engine::Color::Hex(0x1b2838);
};

// "Main Camera": a Camera and the host bridge (Service).
engine::GameObject& MakeMainCamera(engine::Scene& scene, const MainCameraOptions& options = {});

// A child of `parent` drawn as the unit primitive `type`, placed and scaled in the parent's
// space; `order` is its sorting order.
engine::MeshRenderer& MakeMesh(engine::GameObject& parent, std::string name,
                               engine::PrimitiveType type,
                               std::shared_ptr<engine::Material> material, engine::Vector3 position,
                               engine::Vector3 scale, int order = 0);

struct UiBox {
    engine::Vector2 centre;  // canvas pixels
    engine::Vector2 size;
};

// Text sizes of the style guide (docs/art.md), pixels of the 1080 × 1920 canvas.
namespace textsize {
inline constexpr int kHero = 96;     // the boot title
inline constexpr int kTitle = 80;    // a screen's title
inline constexpr int kHeading = 64;  // a panel's title
inline constexpr int kNumber = 52;   // the coin balance
inline constexpr int kTile = 48;     // a game's name on its tile
inline constexpr int kButton = 46;   // button labels
inline constexpr int kBody = 44;     // body text
inline constexpr int kCaption = 36;  // small notes
}  // namespace textsize

// The full canvas.
inline constexpr UiBox kFullScreen{{540, 960}, {1080, 1920}};

engine::GameObject& MakeCanvas(engine::Scene& scene, std::string name = "Canvas");
// An object with a RectTransform and nothing drawn (a page, a group).
engine::GameObject& MakeGroup(engine::GameObject& parent, std::string name, UiBox box);
engine::Image& MakeImage(engine::GameObject& parent, std::string name, UiBox box,
                         std::string sprite, engine::Color color = engine::Color::white);
// A full-screen shade that swallows taps, so a panel shows over the scene without the taps
// reaching the buttons below. A plain fill: it costs the software renderer far less than a
// stretched, tinted picture.
engine::GameObject& MakeDim(engine::GameObject& parent, std::string name);
// A picture drawn nine-sliced (its corners keep their size whatever the box).
engine::Image& MakeSliced(engine::GameObject& parent, std::string name, UiBox box,
                          std::string sprite, engine::Color color = engine::Color::white);
// A picture that only decorates: pointer hits go through it to what lies below.
engine::Image& MakeDecor(engine::GameObject& parent, std::string name, UiBox box,
                         std::string sprite, engine::Color color = engine::Color::white);
engine::Text& MakeText(engine::GameObject& parent, std::string name, UiBox box, std::string text,
                       int fontSize, engine::Color color = engine::Color::white,
                       engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A button drawn as `sprite` with a centred label (a child "Label"; none for an empty label).
// `action` names the operation `onClick` calls.
engine::Button& MakeButton(engine::GameObject& parent, std::string name, std::string action,
                           UiBox box, std::string sprite, engine::Color color, std::string label,
                           std::function<void()> onClick);

// How a button looks: its picture (nine-sliced unless `sliced` is off), its tint and its label.
struct ButtonLook {
    std::string sprite = "ui/button_gold";
    engine::Color tint = engine::Color::white;
    bool sliced = true;
    int labelSize = 46;
    engine::Color labelColor = engine::Color::white;
    std::optional<UiBox> labelBox;  // none: the button's own box
    engine::TextAnchor labelAlignment = engine::TextAnchor::MiddleCenter;
    // The kit's UI sound played on every press; empty for a button whose own action sounds.
    std::string clickSound = "click";
};
// The kit's buttons (docs/art.md): gold primary with a brown label, blue secondary, gray, red
// (close, back out), green (buy, go).
ButtonLook GoldButton();
ButtonLook BlueButton();
ButtonLook GrayButton();
ButtonLook RedButton();
ButtonLook GreenButton();
// A picture-only button (a tile, a round close button): drawn whole, no label style needed.
ButtonLook PictureButton(std::string sprite);

engine::Button& MakeButton(engine::GameObject& parent, std::string name, std::string action,
                           UiBox box, const ButtonLook& look, std::string label,
                           std::function<void()> onClick);

// A click handler that calls `op` on `target` while it lives (a destroyed target is skipped).
template <class T>
std::function<void()> Bind(T& target, void (T::*op)()) {
    engine::Ref<T> ref(target);
    return [ref, op] {
        if (T* t = ref.get()) (t->*op)();
    };
}
