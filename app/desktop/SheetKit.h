// SheetKit: the pieces every host screen is made of, styled like the phone's system sheets —
// white rounded cards, dark text, gold primary and gray secondary buttons over a dark dim.
// Boxes are canvas pixels (1080 × 1920, origin bottom-left); a piece's Transform position is
// the centre of its box.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace arcade::desktop {

struct Box {
    engine::Vector2 centre;
    engine::Vector2 size;
};
inline constexpr Box kWholeScreen{{540, 960}, {1080, 1920}};

namespace colors {
inline const engine::Color kCard = engine::Color::Hex(0xffffff);
inline const engine::Color kInk = engine::Color::Hex(0x1f1f24);
inline const engine::Color kMuted = engine::Color::Hex(0x86868e);
inline const engine::Color kGold = engine::Color::Hex(0xf5b819);
inline const engine::Color kGoldInk = engine::Color::Hex(0x3d2b00);
inline const engine::Color kGray = engine::Color::Hex(0xe8e8ed);
inline const engine::Color kDim = engine::Color::Hex(0x000000, 0.6f);
}  // namespace colors

enum class ButtonStyle {
    Primary,    // "ui/button_gold", dark label
    Secondary,  // "ui/button_gray", dark label
    Link,       // "ui/button_blue", white label
};

// An object with a RectTransform and nothing drawn.
engine::GameObject& Group(engine::GameObject& parent, std::string name, Box box);
// A nine-sliced picture, so rounded corners keep their size whatever the box.
engine::Image& Picture(engine::GameObject& parent, std::string name, Box box, std::string sprite,
                       engine::Color color);
engine::Image& Card(engine::GameObject& parent, std::string name, Box box);
// A text that lets pointer hits through to whatever lies below it.
engine::Text& Label(engine::GameObject& parent, std::string name, Box box, std::string text,
                    int fontSize, engine::Color color = colors::kInk,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A labelled button; `action` names what it does for the driver and the tests.
engine::Button& SheetButton(engine::GameObject& parent, std::string action, Box box,
                            ButtonStyle style, std::string label, std::function<void()> onClick);
// The round "ui/close" button of a card's corner.
engine::Button& CloseButton(engine::GameObject& parent, std::string action, engine::Vector2 centre,
                            std::function<void()> onClick);

}  // namespace arcade::desktop
