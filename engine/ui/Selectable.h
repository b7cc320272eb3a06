// Selectable: the base of the controls a pointer works (buttons, toggles, sliders, input
// fields): the interactable switch, and the hover and press state that drawing shows as a tint.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Graphic;

class Selectable : public Component {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };
    // Multiplied into the target graphic's color by state when drawn.
    struct ColorTint {
        Color normal{1, 1, 1, 1};
        Color highlighted{0.96f, 0.96f, 0.96f, 1};
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    // A control that is not interactable takes no clicks, drags or focus.
    bool interactable = true;
    ColorTint colors;
    // The graphic the tint applies to; a Graphic of this object when left empty at Awake.
    Ref<Graphic> targetGraphic;

    // interactable, and no fade group above forbids interaction.
    bool IsInteractable() const;
    State state() const;
    Color tint() const;

    bool ReceivesPointer() const override { return true; }
    void OnPointerEnter(PointerEventData& e) final;
    void OnPointerExit(PointerEventData& e) final;
    void OnPointerDown(PointerEventData& e) final;
    void OnPointerUp(PointerEventData& e) final;
    void Awake() override;
    void OnDisable() override;

protected:
    // A press on this interactable control, after its state has changed.
    virtual void OnPressed(PointerEventData& e) { (void)e; }

private:
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace engine
