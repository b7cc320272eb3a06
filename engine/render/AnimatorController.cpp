/*
 * Turns states, parameters and transitions described by name into index-based tables that can be
 * followed without string lookups. Names are resolved at the moment a transition is added, so its
 * states and the parameters it tests have to be added first. Nothing here removes or reorders a
 * state or parameter, which keeps the stored indices valid. Input that cannot be used is logged
 * and refused, with the tables left as they were.
 */
#include "engine/render/AnimatorController.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

AnimatorCondition AnimatorCondition::Trigger(std::string name) {
    return {AnimatorConditionMode::If, std::move(name), 0};
}

AnimatorCondition AnimatorCondition::Bool(std::string name, bool value) {
    // The wanted value is folded into the mode, so the threshold has no part in it: Bool("run",
    // false) becomes IfNot on "run".
    return {value ? AnimatorConditionMode::If : AnimatorConditionMode::IfNot, std::move(name), 0};
}

AnimatorCondition AnimatorCondition::Float(std::string name, AnimatorConditionMode mode,
                                           float threshold) {
    return {mode, std::move(name), threshold};
}

AnimatorCondition AnimatorCondition::Int(std::string name, AnimatorConditionMode mode, int value) {
    // Ints share the float threshold field, which holds whole numbers exactly up to 16777216
    // (2^24).
    return {mode, std::move(name), static_cast<float>(value)};
}

bool AnimatorController::AddState(std::string name, AnimationClip clip) {
    if (name.empty() || StateIndex(name) >= 0) {
        log::Warn("animator controller: state name '{}' is empty or taken", name);
        return false;
    }
    // Written as a negated >= so that a NaN length, which fails every ordered comparison, is
    // caught together with negative ones.
    if (!(clip.length >= 0)) {
        log::Warn("animator controller: state '{}' has a clip of length {} s; using 0", name,
                  clip.length);
        clip.length = 0;
    }
    states_.push_back({std::move(name), std::move(clip)});
    // -1 means no state yet, so the first successful add becomes the default and later ones leave
    // it alone.
    if (defaultState_ < 0) defaultState_ = 0;
    return true;
}

bool AnimatorController::SetDefaultState(std::string_view name) {
    int index = StateIndex(name);
    if (index < 0) {
        log::Warn("animator controller: no state '{}' to make the default", name);
        return false;
    }
    defaultState_ = index;
    return true;
}

bool AnimatorController::AddParameter(std::string name, AnimatorParameterType type,
                                      float defaultValue) {
    if (name.empty() || ParameterIndex(name) >= 0) {
        log::Warn("animator controller: parameter name '{}' is empty or taken", name);
        return false;
    }
    parameters_.push_back({std::move(name), type, defaultValue});
    return true;
}

bool AnimatorController::AddTrigger(std::string name) {
    return AddParameter(std::move(name), AnimatorParameterType::Trigger, 0);
}
bool AnimatorController::AddBool(std::string name, bool defaultValue) {
    return AddParameter(std::move(name), AnimatorParameterType::Bool, defaultValue ? 1.0f : 0.0f);
}
bool AnimatorController::AddFloat(std::string name, float defaultValue) {
    return AddParameter(std::move(name), AnimatorParameterType::Float, defaultValue);
}
bool AnimatorController::AddInt(std::string name, int defaultValue) {
    return AddParameter(std::move(name), AnimatorParameterType::Int,
                        static_cast<float>(defaultValue));
}

namespace {
// Pairs tests with parameter types. Equality is for ints alone, and IfNot takes a bool but not a
// trigger.
bool Fits(AnimatorConditionMode mode, AnimatorParameterType type) {
    using M = AnimatorConditionMode;
    using T = AnimatorParameterType;
    switch (mode) {
        case M::If:
            return type == T::Trigger || type == T::Bool;
        case M::IfNot:
            return type == T::Bool;
        case M::Greater:
        case M::Less:
            return type == T::Float || type == T::Int;
        case M::Equals:
        case M::NotEqual:
            return type == T::Int;
    }
    return false;
}
}  // namespace

bool AnimatorController::AddTransition(AnimatorTransition t) {
    const std::string label = (t.from.empty() ? std::string("any state") : t.from) + " -> " + t.to;
    Link link{t.from.empty() ? -1 : StateIndex(t.from),
              StateIndex(t.to),
              {},
              t.exitTime,
              t.canTransitionToSelf};
    // StateIndex gives -1 for an unknown name, the same value a link uses for "any state", so
    // t.from is looked at again to tell the two apart.
    if ((!t.from.empty() && link.from < 0) || link.to < 0) {
        log::Warn("animator controller: transition {} names an unknown state", label);
        return false;
    }
    for (const AnimatorCondition& c : t.conditions) {
        int p = ParameterIndex(c.parameter);
        // The p < 0 test has to come first: -1 cast to size_t would index far outside parameters_.
        if (p < 0 || !Fits(c.mode, parameters_[static_cast<size_t>(p)].type)) {
            log::Warn(
                "animator controller: transition {} tests '{}', which is unknown or of "
                "another kind",
                label, c.parameter);
            return false;
        }
        link.conditions.push_back({c.mode, p, c.threshold});
    }
    if (link.conditions.empty() && !link.exitTime) {
        log::Warn("animator controller: transition {} has no condition and no exit time", label);
        return false;
    }
    // Any-state links are tried first: keep them ahead of the rest.
    auto at = link.from < 0 ? std::find_if(links_.begin(), links_.end(),
                                           [](const Link& l) { return l.from >= 0; })
                            : links_.end();
    // With links [any, any, Idle -> Throw], a new any-state link goes in at index 2 and a named
    // one at index 3. Inserting shifts the links behind it, so a link's index is not stable while
    // transitions are still being added.
    links_.insert(at, std::move(link));
    return true;
}

// A linear scan for an exact match. AddState refuses taken names, so the first hit is the sole
// one.
int AnimatorController::StateIndex(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::ParameterIndex(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
