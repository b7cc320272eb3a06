// TweenSlot: what the Tweens manager stores for one tween or sequence. Internal to the module:
// games use the Tween and Sequence handles.
#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/Fadeable.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine::detail {

enum class TweenKind : uint8_t {
    Move,           // world position
    LocalMove,      // local position
    MoveAxis,       // one axis of the world position
    LocalMoveAxis,  // one axis of the local position
    Scale,          // local scale
    ScaleAxis,      // one axis of the local scale
    Rotate,         // world euler angles, degrees
    LocalRotate,    // local euler angles, degrees
    Fade,           // alpha of a Fadeable
    Value,          // a float handed to a setter
    Sequence,
};

// What a builder asks for; the start value is captured later, at the first update.
struct TweenSetup {
    TweenKind kind = TweenKind::Value;
    int axis = 0;                  // the *Axis kinds: 0 x, 1 y, 2 z
    ObjectId target;               // what the tween animates; it dies with it
    ObjectId owner;                // the target's GameObject, which also matches by-target calls
    Fadeable* fadeable = nullptr;  // the Fade kind: the target seen as a Fadeable
    Vector3 to{0};
    float from = 0;  // the Value kind only: it has no start to capture
    float duration = 0;
    std::function<void(float)> setter;
};

struct SequenceStep {
    enum class Kind : uint8_t { Append, Join, Interval, Callback };
    Kind kind = Kind::Append;
    uint32_t child = 0;  // Append / Join: the slot of the tween
    uint32_t childGeneration = 0;
    float interval = 0;
    std::function<void()> callback;
    // Laid out when the sequence starts (and when its duration is asked for before that).
    float at = 0;
    float span = 0;
};

inline constexpr uint32_t kNoParent = UINT32_MAX;

struct TweenSlot {
    uint32_t generation = 1;
    bool alive = false;
    bool playing = true;
    bool started = false;  // the start value is captured (sequences: laid out)
    bool relative = false;
    bool unscaled = false;
    bool useCurve = false;
    bool completeFired = false;  // a tween in a sequence: OnComplete ran for the current pass
    TweenKind kind = TweenKind::Value;
    uint8_t axis = 0;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    int loops = 1;  // -1: forever
    float duration = 0;
    float delay = 0;
    float delayLeft = 0;
    double elapsed = 0;  // seconds played after the delay, across loops
    uint64_t born = 0;   // the manager's update serial when it was made
    ObjectId target;
    ObjectId owner;
    Fadeable* fadeable = nullptr;  // valid while `target` resolves: it is the same object
    Vector3 from{0};
    Vector3 to{0};  // the end value, or the offset of a relative tween, until the start
    Vector3 change{0};
    uint32_t parent = kNoParent;  // the sequence that drives it
    AnimationCurve curve;
    std::function<void(float)> setter;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    std::function<void()> onKill;
    // Sequences.
    std::vector<SequenceStep> steps;
    int seqLoop = 0;
    double seqPosition = -1;  // local time last played to; -1 is before the first step
};

}  // namespace engine::detail
