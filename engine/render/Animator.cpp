/*
 * Runs a state machine whose states and transitions live in a shared, read-only controller, while
 * this component holds the current state, the clip time and the parameter values. Setters write
 * into values_, at the index the controller gives the parameter. Update advances the current clip
 * first and then looks for a transition to take, reading those values through Holds. Play and
 * transitions both switch through Enter, whereas activation and a new controller go through
 * StartOver.
 */
#include "engine/render/Animator.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <cmath>

namespace engine {

namespace {
const std::string kNoState;
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    StartOver();
}

void Animator::OnEnable() {
    StartOver();
}

// Without a controller this leaves no values and no state, and Update then does nothing. Unlike
// Enter, it does not pose the object itself.
void Animator::StartOver() {
    values_.clear();
    state_ = -1;
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters()) values_.push_back(p.defaultValue);
    state_ = controller_->defaultState();
    player_.Start(0);
}

const AnimatorState* Animator::current() const {
    // Covers a missing controller, no state and an index out of range, so callers need only test
    // for null.
    if (!controller_ || state_ < 0 || state_ >= static_cast<int>(controller_->states().size()))
        return nullptr;
    return &controller_->states()[static_cast<size_t>(state_)];
}

void Animator::Enter(int state, float seconds) {
    state_ = state;
    // The state and the time are set before sampling, so the pose comes from the new clip at the
    // requested second.
    player_.Start(seconds);
    if (const AnimatorState* s = current()) player_.Sample(s->clip, gameObject());
}

bool Animator::Play(std::string_view state, float normalizedTime) {
    int index = controller_ ? controller_->StateIndex(state) : -1;
    if (index < 0) {
        log::Warn("animator on '{}': no state '{}' to play", name(), state);
        return false;
    }
    const AnimationClip& clip = controller_->states()[static_cast<size_t>(index)].clip;
    // Converts passes to seconds: 0.5 into a 0.4 s clip starts at 0.2 s. Negative times start at
    // 0, and there is no upper limit here.
    Enter(index, std::max(normalizedTime, 0.0f) * clip.length);
    return true;
}

int Animator::Slot(std::string_view name, std::initializer_list<AnimatorParameterType> types,
                   const char* call) const {
    int index = controller_ ? controller_->ParameterIndex(name) : -1;
    if (index >= 0) {
        const AnimatorParameter& p = controller_->parameters()[static_cast<size_t>(index)];
        for (AnimatorParameterType t : types)
            if (p.type == t) {
                // Fills in defaults for parameters added since the last start, leaving existing
                // values alone. With 2 values and 4 parameters it appends the defaults of
                // parameters 2 and 3, so the returned index is always within values_.
                while (values_.size() < controller_->parameters().size())
                    values_.push_back(controller_->parameters()[values_.size()].defaultValue);
                return index;
            }
    }
    log::Warn("animator on '{}': {}('{}') names no parameter of that kind", this->name(), call,
              name);
    return -1;
}

void Animator::SetTrigger(std::string_view name) {
    if (int i = Slot(name, {AnimatorParameterType::Trigger}, "SetTrigger"); i >= 0)
        values_[static_cast<size_t>(i)] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    if (int i = Slot(name, {AnimatorParameterType::Trigger}, "ResetTrigger"); i >= 0)
        values_[static_cast<size_t>(i)] = 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Slot(name, {AnimatorParameterType::Bool}, "SetBool"); i >= 0)
        values_[static_cast<size_t>(i)] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
    // Triggers can be read as bools too, though SetBool refuses them.
    int i = Slot(name, {AnimatorParameterType::Bool, AnimatorParameterType::Trigger}, "GetBool");
    return i >= 0 && values_[static_cast<size_t>(i)] != 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Slot(name, {AnimatorParameterType::Float}, "SetFloat"); i >= 0)
        values_[static_cast<size_t>(i)] = value;
}

float Animator::GetFloat(std::string_view name) const {
    int i = Slot(name, {AnimatorParameterType::Float}, "GetFloat");
    return i >= 0 ? values_[static_cast<size_t>(i)] : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    // Integers share the float slots, which hold whole numbers exactly up to 16777216 in either
    // direction.
    if (int i = Slot(name, {AnimatorParameterType::Int}, "SetInteger"); i >= 0)
        values_[static_cast<size_t>(i)] = static_cast<float>(value);
}

int Animator::GetInteger(std::string_view name) const {
    int i = Slot(name, {AnimatorParameterType::Int}, "GetInteger");
    return i >= 0 ? static_cast<int>(values_[static_cast<size_t>(i)]) : 0;
}

const std::string& Animator::GetCurrentStateName() const {
    const AnimatorState* s = current();
    return s ? s->name : kNoState;
}

bool Animator::IsInState(std::string_view name) const {
    const AnimatorState* s = current();
    return s && s->name == name;
}

float Animator::currentNormalizedTime() const {
    const AnimatorState* s = current();
    return s ? player_.NormalizedTime(s->clip) : 0.0f;
}

void Animator::setSpeed(float multiplier) {
    // The negated comparison rejects NaN as well as negatives, and isfinite rejects infinity. Zero
    // is allowed: it holds the clip still while Update goes on testing transitions.
    if (!(multiplier >= 0) || !std::isfinite(multiplier)) {
        log::Warn("animator on '{}': speed must be >= 0, got {}; kept {}", name(), multiplier,
                  speed_);
        return;
    }
    speed_ = multiplier;
}

// Every condition must hold, and a link without conditions passes, leaving its exit time as the
// only brake. Nothing is changed here, so testing a link that fails does not use up its triggers.
bool Animator::Holds(const Link& link) const {
    for (const AnimatorController::Condition& c : link.conditions) {
        // Parameters added to the controller later read as their defaults until first set.
        const size_t slot = static_cast<size_t>(c.parameter);
        const float v =
            slot < values_.size() ? values_[slot] : controller_->parameters()[slot].defaultValue;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = v != 0;
                break;
            case AnimatorConditionMode::IfNot:
                ok = v == 0;
                break;
            case AnimatorConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = v < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                ok = v == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                ok = v != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::Update() {
    const AnimatorState* state = current();
    if (!state) return;
    const uint64_t serial = player_.serial();
    // Speed scales only this clip's time step: a 0.02 s frame at speed 2 advances it 0.04 s.
    player_.Advance(state->clip, gameObject(), gameObject().engine().time().deltaTime * speed_);
    if (player_.serial() != serial) return;  // an event switched states itself

    const float normalized = player_.NormalizedTime(state->clip);
    // Links are tried in the controller's order and the first that passes is taken, so their order
    // sets the priority.
    for (const Link& link : controller_->links()) {
        // A negative `from` matches whatever state is current. Such a link would re-enter its own
        // target on each Update while its conditions hold, unless canTransitionToSelf is off.
        if (link.from >= 0 && link.from != state_) continue;
        if (link.from < 0 && link.to == state_ && !link.canTransitionToSelf) continue;
        // The time is not wrapped for loops, so an exit time of 0.9 blocks at 0.5 but passes at
        // 0.95 and also at 1.2, early in the second pass.
        if (link.exitTime && normalized < *link.exitTime) continue;
        if (!Holds(link)) continue;
        // Only the link that fires uses up its triggers, including those it tests with IfNot;
        // triggers tested solely by other links stay set. A parameter with no slot yet has no
        // stored value to clear.
        for (const AnimatorController::Condition& c : link.conditions) {
            const size_t slot = static_cast<size_t>(c.parameter);
            if (controller_->parameters()[slot].type == AnimatorParameterType::Trigger &&
                slot < values_.size())
                values_[slot] = 0;
        }
        Enter(link.to, 0);
        // At most one transition per Update, so a chain of passing links moves on one state per
        // frame.
        return;
    }
}

}  // namespace engine
