/*
 * Builds the objects of a scene from code, in layers. A group is a placed object, an image is a
 * group with a picture on it, and the shade, sliced, decor and button builders each start from an
 * image and change what they need. Both MakeButton forms go through BuildButton, which wires the
 * sound and the action. Each builder attaches its object to the scene or parent it is given and
 * returns a reference for further set-up.
 */
#include "shell/SceneKit.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/Palette.h"
#include "shell/Service.h"
#include "shell/UiSound.h"

namespace {

constexpr int kLabelSize = 44;

// Sets the position with setPosition, not setLocalPosition, because a box is given in canvas
// pixels whatever the parent. A child given its parent's box therefore lies exactly over it, and
// nested boxes must not be written as offsets.
void Place(engine::GameObject& object, UiBox box) {
    engine::RectTransform::Of(object).setSizeDelta(box.size);
    object.transform().setPosition({box.centre.x, box.centre.y, 0});
}

}  // namespace

engine::GameObject& MakeMainCamera(engine::Scene& scene, const MainCameraOptions& options) {
    // Service::OnMainCamera finds the bridge by this exact object name, so renaming the object
    // would cut callers off from it.
    engine::GameObject& object = scene.Create("Main Camera");
    object.setTag("MainCamera");
    object.transform().setPosition(options.position);
    auto& camera = object.AddComponent<engine::Camera>();
    camera.setOrthographic(options.orthographic);
    camera.setOrthographicSize(options.orthographicSize);
    camera.setBackgroundColor(options.background);
    object.AddComponent<Service>();
    return object;
}

engine::MeshRenderer& MakeMesh(engine::GameObject& parent, std::string name,
                               engine::PrimitiveType type,
                               std::shared_ptr<engine::Material> material, engine::Vector3 position,
                               engine::Vector3 scale, int order) {
    engine::GameObject& object = parent.CreateChild(std::move(name));
    // Local, unlike the UI boxes: scenery moves and scales with its parent.
    object.transform().setLocalPosition(position);
    object.transform().setLocalScale(scale);
    auto& mesh = object.AddComponent<engine::MeshRenderer>();
    mesh.setMesh(type);
    mesh.setSharedMaterial(std::move(material));
    mesh.setSortingOrder(order);
    return mesh;
}

engine::GameObject& MakeCanvas(engine::Scene& scene, std::string name) {
    return engine::Canvas::Create(scene, std::move(name)).gameObject();
}

engine::GameObject& MakeGroup(engine::GameObject& parent, std::string name, UiBox box) {
    engine::GameObject& object = parent.CreateChild(std::move(name));
    Place(object, box);
    return object;
}

engine::Image& MakeImage(engine::GameObject& parent, std::string name, UiBox box,
                         std::string sprite, engine::Color color) {
    engine::GameObject& object = MakeGroup(parent, std::move(name), box);
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    return image;
}

// Unlike MakeDecor, this leaves raycastTarget as the image has it; switching it off would let taps
// through to the buttons below.
engine::GameObject& MakeDim(engine::GameObject& parent, std::string name) {
    return MakeImage(parent, std::move(name), kFullScreen, "", palette::kShade).gameObject();
}

engine::Image& MakeSliced(engine::GameObject& parent, std::string name, UiBox box,
                          std::string sprite, engine::Color color) {
    engine::Image& image = MakeImage(parent, std::move(name), box, std::move(sprite), color);
    image.type = engine::Image::Type::Sliced;
    return image;
}

engine::Image& MakeDecor(engine::GameObject& parent, std::string name, UiBox box,
                         std::string sprite, engine::Color color) {
    engine::Image& image = MakeImage(parent, std::move(name), box, std::move(sprite), color);
    image.raycastTarget = false;
    return image;
}

engine::Text& MakeText(engine::GameObject& parent, std::string name, UiBox box, std::string text,
                       int fontSize, engine::Color color, engine::TextAnchor alignment) {
    engine::GameObject& object = MakeGroup(parent, std::move(name), box);
    auto& label = object.AddComponent<engine::Text>();
    label.setText(std::move(text));
    label.setFontSize(fontSize);
    label.color = color;
    label.alignment = alignment;
    label.raycastTarget = false;  // a label never hides its button from the pointer
    return label;
}

namespace {

engine::Button& BuildButton(engine::GameObject& parent, std::string name, std::string action,
                            UiBox box, std::string sprite, engine::Color color, std::string label,
                            std::string clickSound, std::function<void()> onClick) {
    // The image, the button and the listeners share one object, so a caller can get the image back
    // from the button's object.
    engine::Image& image = MakeImage(parent, std::move(name), box, std::move(sprite), color);
    engine::GameObject& object = image.gameObject();
    auto& button = object.AddComponent<engine::Button>();
    button.action = std::move(action);
    button.targetGraphic = &image;
    // The sound name is moved into the listener, which runs long after this call's parameters are
    // gone. An empty name adds no listener, so the button stays silent.
    if (!clickSound.empty())
        button.onClick.AddListener([sound = std::move(clickSound)] { PlayUiSound(sound); });
    // An empty function is left out, since calling an empty std::function throws.
    if (onClick) button.onClick.AddListener(std::move(onClick));
    // The label gets the button's own box, which centres it over the picture because boxes are
    // canvas pixels.
    if (!label.empty()) MakeText(object, "Label", box, std::move(label), kLabelSize);
    return button;
}

}  // namespace

// The plain form: a white label of kLabelSize, the "click" sound and a picture that is not sliced.
// The form that takes a ButtonLook can change all of these.
engine::Button& MakeButton(engine::GameObject& parent, std::string name, std::string action,
                           UiBox box, std::string sprite, engine::Color color, std::string label,
                           std::function<void()> onClick) {
    return BuildButton(parent, std::move(name), std::move(action), box, std::move(sprite), color,
                       std::move(label), "click", std::move(onClick));
}

// The default look already has the gold picture, so only the label colour differs.
ButtonLook GoldButton() {
    ButtonLook look;
    look.labelColor = palette::kBrown;
    return look;
}

ButtonLook BlueButton() {
    ButtonLook look;
    look.sprite = "ui/button_blue";
    return look;
}

ButtonLook GrayButton() {
    ButtonLook look;
    look.sprite = "ui/button_gray";
    look.labelColor = palette::kInk;
    return look;
}

ButtonLook RedButton() {
    ButtonLook look;
    look.sprite = "ui/button_red";
    return look;
}

ButtonLook GreenButton() {
    ButtonLook look;
    look.sprite = "ui/button_green";
    return look;
}

ButtonLook PictureButton(std::string sprite) {
    ButtonLook look;
    look.sprite = std::move(sprite);
    look.sliced = false;
    return look;
}

// Hands BuildButton an empty label and adds the label itself afterwards, because BuildButton would
// draw it white, at its fixed size and in the button's box. The look is only read, so one look can
// serve several buttons.
engine::Button& MakeButton(engine::GameObject& parent, std::string name, std::string action,
                           UiBox box, const ButtonLook& look, std::string label,
                           std::function<void()> onClick) {
    engine::Button& button =
        BuildButton(parent, std::move(name), std::move(action), box, look.sprite, look.tint, "",
                    look.clickSound, std::move(onClick));
    auto* image = button.gameObject().GetComponent<engine::Image>();
    if (look.sliced) image->type = engine::Image::Type::Sliced;
    // A labelBox is in canvas pixels too, not relative to the button: for a button centred at
    // (540, 400), a labelBox centred at (600, 400) puts the label 60 pixels to the right.
    if (!label.empty())
        MakeText(button.gameObject(), "Label", look.labelBox.value_or(box), std::move(label),
                 look.labelSize, look.labelColor, look.labelAlignment);
    return button;
}
