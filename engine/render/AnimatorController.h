// AnimatorController: a state machine built in code — states that each play a clip,
// parameters, and transitions between states on triggers, bools, numbers and exit times.
// One controller can drive many Animators; each keeps its own state and parameter values.
//
//   auto c = std::make_shared<AnimatorController>();
//   c->AddState("Idle", idleClip);                       // the first state is the default
//   c->AddState("Throw", throwClip);
//   c->AddTrigger("throw");
//   c->AddTransition({.from = "Idle", .to = "Throw", .conditions =
//   {AnimatorCondition::Trigger("throw")}}); c->AddTransition({.from = "Throw", .to = "Idle",
//   .exitTime = 1.0f});   // play once, go back
#pragma once

#include "engine/render/AnimationClip.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Trigger, Bool, Float, Int };

enum class AnimatorConditionMode {
    If,        // trigger set / bool true
    IfNot,     // bool false
    Greater,   // float or int above the threshold
    Less,      // float or int below the threshold
    Equals,    // int equal to the threshold
    NotEqual,  // int not equal to the threshold
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter{};
    float threshold = 0;

    static AnimatorCondition Trigger(std::string name);
    static AnimatorCondition Bool(std::string name, bool value);
    // Greater or Less.
    static AnimatorCondition Float(std::string name, AnimatorConditionMode mode, float threshold);
    static AnimatorCondition Int(std::string name, AnimatorConditionMode mode, int value);
};

struct AnimatorTransition {
    std::string from{};  // the source state; empty: from any state
    std::string to{};
    std::vector<AnimatorCondition> conditions{};  // all must hold
    // The source state's normalised time (1 = the end of its first pass) it must have reached.
    std::optional<float> exitTime{};
    // Lets a from-any-state transition restart the state it leads to.
    bool canTransitionToSelf = false;
};

struct AnimatorParameter {
    std::string name{};
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultValue = 0;  // bools and ints as numbers
};

struct AnimatorState {
    std::string name{};
    AnimationClip clip{};
};

class AnimatorController {
public:
    struct Condition {
        AnimatorConditionMode mode;
        int parameter;  // index into parameters()
        float threshold;
    };
    // A transition with its names looked up.
    struct Link {
        int from;  // -1: any state
        int to;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;
        bool canTransitionToSelf;
    };

    // Each returns false, with a log line, and changes nothing for an empty or taken name.
    // The first state becomes the default one.
    bool AddState(std::string name, AnimationClip clip);
    bool SetDefaultState(std::string_view name);
    bool AddTrigger(std::string name);
    bool AddBool(std::string name, bool defaultValue = false);
    bool AddFloat(std::string name, float defaultValue = 0);
    bool AddInt(std::string name, int defaultValue = 0);
    // Refused (logged) when a state is unknown, a condition names an unknown parameter or
    // tests it in a way its type has no meaning for, or nothing would ever hold it back (no
    // condition and no exit time).
    bool AddTransition(AnimatorTransition transition);

    // -1 when there is no such state / parameter.
    int StateIndex(std::string_view name) const;
    int ParameterIndex(std::string_view name) const;
    int defaultState() const { return defaultState_; }
    // A deque: states keep their place in memory while more are added.
    const std::deque<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    // From-any-state links come first, then the others, each group in the order added: the
    // order an Animator tries them in.
    const std::vector<Link>& links() const { return links_; }

private:
    bool AddParameter(std::string name, AnimatorParameterType type, float defaultValue);

    std::deque<AnimatorState> states_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<Link> links_;
    int defaultState_ = -1;
};

}  // namespace engine
