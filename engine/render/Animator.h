// Animator: plays an AnimatorController on its object — one state at a time, switching states
// when a transition's conditions hold. Advanced in Update by scaled time times `speed`;
// a disabled animator does not advance. Activation starts over in the default state.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/ClipPlayer.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Animator : public Component {
public:
    // Starts over in the controller's default state with every parameter at its default.
    void setController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    // Switches to a state at once, `normalizedTime` (0 .. 1 = one pass) into it, and poses the
    // object. An unknown state is logged and changes nothing.
    bool Play(std::string_view state, float normalizedTime = 0);

    // Parameters by name; an unknown name or one of another kind is logged and ignored (reads
    // give false / 0). A trigger stays set until a transition that tests it fires.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    // Empty without a controller.
    const std::string& GetCurrentStateName() const;
    bool IsInState(std::string_view name) const;
    // The current state's time over its clip's length: 1 at the end of the first pass, past 1
    // for loops and for finished clips.
    float currentNormalizedTime() const;

    // Playback rate, >= 0 (1 = as authored).
    float speed() const { return speed_; }
    void setSpeed(float multiplier);
    // Kept for the games' bookkeeping; clips pose objects directly, so it changes nothing here.
    bool applyRootMotion() const { return applyRootMotion_; }
    void setApplyRootMotion(bool on) { applyRootMotion_ = on; }

    void OnEnable() override;
    void Update() override;

private:
    using Link = AnimatorController::Link;

    void StartOver();
    void Enter(int state, float seconds);
    bool Holds(const Link& link) const;
    const AnimatorState* current() const;
    // The value slot of a parameter of one of `types`; -1 (logged) when there is none.
    int Slot(std::string_view name, std::initializer_list<AnimatorParameterType> types,
             const char* call) const;

    std::shared_ptr<const AnimatorController> controller_;
    // Parameter values by index, bools and triggers as 0 / 1; mutable so a read can pick up
    // parameters added to the controller after it was set.
    mutable std::vector<float> values_;
    int state_ = -1;
    ClipPlayer player_;
    float speed_ = 1;
    bool applyRootMotion_ = false;
};

}  // namespace engine
