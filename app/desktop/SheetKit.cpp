/*
 * Builds the widgets of the host's screens in layers: Group makes a sized and placed object,
 * Picture and Label add an image or a text to one, and the buttons add a click handler to a
 * picture. Placement is absolute at every level, so a nested piece is given its own canvas box
 * whatever its parent's is. The returned references let callers adjust a piece after it is made,
 * for instance its image type.
 */
#include "app/desktop/SheetKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace arcade::desktop {
namespace {

constexpr int kButtonLabelSize = 46;
constexpr float kCloseSize = 96;

}  // namespace

engine::GameObject& Group(engine::GameObject& parent, std::string name, Box box) {
    engine::GameObject& object = parent.CreateChild(std::move(name));
    engine::RectTransform::Of(object).setSizeDelta(box.size);
    // Sets the position on the canvas rather than an offset from the parent: a child given its
    // parent's box lies exactly over it.
    object.transform().setPosition({box.centre.x, box.centre.y, 0});
    return object;
}

engine::Image& Picture(engine::GameObject& parent, std::string name, Box box, std::string sprite,
                       engine::Color color) {
    auto& image = Group(parent, std::move(name), box).AddComponent<engine::Image>();
    image.sprite = std::move(sprite);
    // Callers that need a picture scaled whole or partly filled change the type afterwards.
    image.type = engine::Image::Type::Sliced;
    image.color = color;
    return image;
}

engine::Image& Card(engine::GameObject& parent, std::string name, Box box) {
    return Picture(parent, std::move(name), box, "ui/card", colors::kCard);
}

engine::Text& Label(engine::GameObject& parent, std::string name, Box box, std::string text,
                    int fontSize, engine::Color color, engine::TextAnchor alignment) {
    auto& label = Group(parent, std::move(name), box).AddComponent<engine::Text>();
    label.setText(std::move(text));
    label.setFontSize(fontSize);
    label.color = color;
    label.alignment = alignment;
    // Otherwise a label lying over a button could take the hits meant for the button.
    label.raycastTarget = false;
    return label;
}

engine::Button& SheetButton(engine::GameObject& parent, std::string action, Box box,
                            ButtonStyle style, std::string label, std::function<void()> onClick) {
    // The button pictures carry their own colours, so they are drawn untinted.
    const char* sprite = "ui/button_gray";
    // Gray with dark ink is the starting point, and Secondary has no branch of its own; a new
    // style without one would look the same.
    engine::Color ink = colors::kInk;
    if (style == ButtonStyle::Primary) {
        sprite = "ui/button_gold";
        ink = colors::kGoldInk;
    } else if (style == ButtonStyle::Link) {
        sprite = "ui/button_blue";
        ink = engine::Color::white;
    }
    // The action also names the object. It is copied here because the button takes the string
    // itself by move further down.
    engine::Image& image = Picture(parent, action, box, sprite, engine::Color::white);
    auto& button = image.gameObject().AddComponent<engine::Button>();
    button.action = std::move(action);
    button.targetGraphic = &image;
    button.onClick.AddListener(std::move(onClick));
    // The label gets the button's own box, which centres the text on it.
    Label(image.gameObject(), "Label", box, std::move(label), kButtonLabelSize, ink);
    return button;
}

engine::Button& CloseButton(engine::GameObject& parent, std::string action, engine::Vector2 centre,
                            std::function<void()> onClick) {
    engine::Image& image = Picture(parent, action, {centre, {kCloseSize, kCloseSize}}, "ui/close",
                                   engine::Color::white);
    // The cross is one whole picture, so it is scaled rather than nine-sliced.
    image.type = engine::Image::Type::Simple;
    auto& button = image.gameObject().AddComponent<engine::Button>();
    button.action = std::move(action);
    button.targetGraphic = &image;
    button.onClick.AddListener(std::move(onClick));
    return button;
}

}  // namespace arcade::desktop
