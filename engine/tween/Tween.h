// Tween and Sequence: value handles to animations run by the Tweens manager. A handle is an id:
// copying it is cheap, and every call on a handle whose animation has ended does nothing.
//
//   DOMove(transform, {0, 2, 0}, 0.5f).SetEase(Ease::OutBounce).OnComplete([this] { Land(); });
#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>

namespace engine {

enum class LoopType {
    Restart,      // every loop runs from the start value to the end value
    Yoyo,         // odd loops run back from the end to the start
    Incremental,  // every loop adds the change of one loop to where the last one ended
};

namespace detail {
struct TweenId {
    uint32_t manager = 0;  // serial of the Tweens manager; 0 is never a live manager
    uint32_t index = 0;
    uint32_t generation = 0;
};
}  // namespace detail

// The calls that tweens and sequences share. Each setter returns the handle for chaining.
template <class Self>
class TweenControls {
public:
    // Plays `loops` times (0 counts as 1); -1 repeats until killed. Set before a sequence that
    // holds this tween starts. A sequence loops Incremental as Restart.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const;
    // Waits `seconds` (>= 0) after its first update before it starts and captures its start.
    Self SetDelay(float seconds) const;
    // true: advances in real time, so it plays on at time scale 0. Default: scaled time. A tween
    // inside a sequence keeps its sequence's clock.
    Self SetUpdate(bool unscaledTime) const;
    // After the final value is applied. A tween made inside the callback plays from the next frame.
    Self OnComplete(std::function<void()> fn) const;
    // After each update's value is applied.
    Self OnUpdate(std::function<void()> fn) const;
    // When it ends for any reason but a destroyed target: after completing, or when killed.
    Self OnKill(std::function<void()> fn) const;
    Self Pause() const;
    Self Play() const;
    // Ends it; with complete = true it first jumps to its end (not with infinite loops).
    void Kill(bool complete = false) const;
    // Jumps to the end and completes; no effect with infinite loops.
    void Complete() const;

    bool IsActive() const;   // alive: not completed, killed, or dropped with its target
    bool IsPlaying() const;  // alive and not paused (a tween in a sequence: its sequence's state)
    // Seconds played after the delay; across all loops, or within the current loop.
    float Elapsed(bool includeLoops = true) const;
    // Seconds of one loop, or of all of them (infinity with infinite loops).
    float Duration(bool includeLoops = true) const;

    detail::TweenId id() const { return id_; }

protected:
    TweenControls() = default;
    explicit TweenControls(detail::TweenId id) : id_(id) {}
    Self self() const { return static_cast<const Self&>(*this); }
    detail::TweenId id_;
};

class Tween : public TweenControls<Tween> {
public:
    Tween() = default;  // an empty handle: every call does nothing
    explicit Tween(detail::TweenId id) : TweenControls(id) {}

    Tween SetEase(Ease ease) const;
    // The curve maps normalised time 0..1 to progress (0 = start value, 1 = end value).
    Tween SetEase(const AnimationCurve& curve) const;
    // The end value becomes start + the given value (for rotations: turn by that many degrees,
    // more than 360 included). Set before the tween starts.
    Tween SetRelative(bool relative = true) const;
};

// A timeline of tweens, pauses and callbacks, played as one animation. The tweens placed in it
// are driven by it only. Steps can be added until it starts.
class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(detail::TweenId id) : TweenControls(id) {}

    // Plays the tween (its delay and loops included) after everything placed so far.
    Sequence Append(const Tween& tween) const;
    // Plays the tween together with the step placed last.
    Sequence Join(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    // Called when the sequence passes this point going forward.
    Sequence AppendCallback(std::function<void()> fn) const;
};

}  // namespace engine
