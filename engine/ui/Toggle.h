// Toggle: an on/off control that flips when clicked. Its check graphic is enabled while it is
// on. In a ToggleGroup at most one toggle is on.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

class Graphic;

class Toggle : public Selectable {
public:
    Event<bool> onValueChanged;  // the new value, only when it changes
    Ref<Graphic> graphic;        // shown while on

    bool isOn() const { return isOn_; }
    void setIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* group() const { return group_.get(); }
    // Joins the group (nullptr leaves it). Joining while on turns the group's other toggles off.
    void setGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& e) override;
    void Awake() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void SwitchOff(bool notify);  // whatever the group allows
    void ShowGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
