/*
 * Switches toggles and keeps the rest of their group off. Clicks and setters go through Set, which
 * applies the group's rule, updates the flag and graphic, turns the others off and only then fires
 * the event. The group answers through SwitchOff, which skips its rule and never calls back into
 * the group, so the two cannot recurse.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

namespace engine {

void Toggle::setGroup(ToggleGroup* group) {
    if (group == group_.get()) return;
    if (ToggleGroup* old = group_.get()) old->Remove(*this);
    group_ = group;
    if (group) {
        group->Add(*this);
        // The newcomer wins: a toggle already on in the group goes off and fires its event, even
        // if this one was set without notice.
        if (isOn_) group->TurnOthersOff(*this, true);
    }
}

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* g = group_.get();
    if (!on && isOn_ && g && !g->allowSwitchOff) {
        auto lit = g->ActiveToggles();
        // Refuses only when this is the sole toggle on. If a second one is on as well, switching
        // off goes ahead.
        if (std::ranges::all_of(lit, [this](Toggle* t) { return t == this; })) return;
    }
    if (on == isOn_) return;
    isOn_ = on;
    ShowGraphic();
    if (on && g) g->TurnOthersOff(*this, notify);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::SwitchOff(bool notify) {
    if (!isOn_) return;
    isOn_ = false;
    ShowGraphic();
    if (notify) onValueChanged.Invoke(false);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) g->setEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) setIsOn(!isOn_);
}

void Toggle::Awake() {
    Selectable::Awake();
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->Remove(*this);
}

// ---- ToggleGroup ------------------------------------------------------------------------------

std::vector<Toggle*> ToggleGroup::Members() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : toggles_)
        if (Toggle* toggle = t.get()) out.push_back(toggle);
    return out;
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out = Members();
    std::erase_if(out, [](Toggle* t) { return !t->isOn(); });
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // Members returns a fresh list, so a listener that joins or leaves the group during the loop
    // does not disturb it.
    for (Toggle* t : Members()) t->SwitchOff(notify);
}

void ToggleGroup::Add(Toggle& toggle) {
    toggles_.emplace_back(toggle);
}

void ToggleGroup::Remove(Toggle& toggle) {
    // Also clears out refs whose toggle is gone.
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

void ToggleGroup::TurnOthersOff(Toggle& on, bool notify) {
    for (Toggle* t : Members())
        if (t != &on) t->SwitchOff(notify);
}

}  // namespace engine
