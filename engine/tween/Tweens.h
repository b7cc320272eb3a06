// Tweens: the manager that runs every tween and sequence of an app, once a frame. The runtime
// owns one and attaches it to the engine; the DO* builders add to the latest live one (the rule
// of CurrentInstance).
//
// Tweens live in one flat array of slots reused through a free list, so thousands of small
// tweens cost one pass a frame and nothing is allocated per frame.
#pragma once

#include "engine/core/CurrentInstance.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <vector>

namespace engine {

namespace detail {
struct TweenSetup;
struct TweenSlot;
struct SequenceStep;
Tween MakeTween(TweenSetup&& setup);
Sequence MakeSequence();
}  // namespace detail

class Tweens;
extern template class CurrentInstance<Tweens>;

class Tweens : public CurrentInstance<Tweens> {
public:
    Tweens();
    ~Tweens();  // drops every tween without calling back

    // The most recently constructed manager that is still alive. Throws std::logic_error when
    // there is none.
    static Tweens& Current();

    // Runs Update at the engine's FramePhase::Tweens hook with the frame's scaled and real
    // deltas.
    void Attach(Engine& engine);

    // Advances scaled tweens by `scaledDelta` and real-time ones by `unscaledDelta` (seconds;
    // negative counts as 0). Tweens made before this call play; tweens made during it wait for
    // the next one.
    void Update(float scaledDelta, float unscaledDelta);

    // By target: the Transform, component or object a tween animates; a GameObject also stands
    // for the tweens of its Transform and components. A tween inside a sequence stands for the
    // whole sequence. Each returns how many tweens or sequences it changed.
    int Kill(Object& target, bool complete = false);
    int Pause(Object& target);
    int Play(Object& target);
    bool IsTweening(Object& target) const;  // a live, unpaused tween animates it
    void KillAll(bool complete = false);
    // Live tweens and sequences, not counting the tweens inside sequences.
    int ActiveCount() const;

private:
    template <class>
    friend class TweenControls;
    friend class Tween;
    friend class Sequence;
    friend Tween detail::MakeTween(detail::TweenSetup&& setup);
    friend Sequence detail::MakeSequence();

    struct Found {
        Tweens* manager = nullptr;
        detail::TweenSlot* slot = nullptr;
        uint32_t index = 0;
    };
    // Resolves a handle; the slot is null once the tween has ended.
    static Found Resolve(detail::TweenId id);

    detail::TweenId Create(detail::TweenSetup&& setup);
    detail::TweenId CreateSequence();
    detail::TweenId IdOf(uint32_t index) const;
    uint32_t Allocate();
    bool Alive(uint32_t index, uint32_t generation) const;
    uint32_t Root(uint32_t index) const;
    static bool Matches(const detail::TweenSlot& slot, ObjectId target);
    // Places a step at the end of a sequence that has not started; Append and Join name the tween.
    static void AddStep(detail::TweenId sequence, detail::SequenceStep&& step,
                        detail::TweenId tween = {});
    bool InStartedSequence(const detail::TweenSlot& slot) const;

    // Playback (TweenPlayback.cpp).
    void Advance(uint32_t index, double delta);
    void Begin(uint32_t index);
    void PlayTween(uint32_t index);
    void PlaySequence(uint32_t index);
    void MoveSequence(uint32_t index, double from, double to);
    void PlayChild(uint32_t index, double local);
    // Applies the value at the slot's elapsed time; returns whether the tween has finished.
    // Before its start (a rewound tween in a sequence) the start value is applied.
    bool Apply(uint32_t index, bool beforeStart = false);
    bool TargetAlive(const detail::TweenSlot& slot) const;
    // Seconds of all loops (of one, with infinite loops).
    double TotalDuration(uint32_t index);
    // Places a sequence's steps on its timeline and sets its duration.
    void LayOut(uint32_t index);
    // Completes a tween whose final value is applied: OnComplete, then it dies.
    void Finish(uint32_t index);
    // Plays a top-level tween to its end at once (no effect with infinite loops).
    void FinishNow(uint32_t index);
    // Ends a tween and the tweens of a sequence; `notify` runs their OnKill.
    void Kill(uint32_t index, bool notify);
    void KillOrComplete(uint32_t index, bool complete);
    // Calls a callback moved out of its slot, so that the callback may make, kill or complete
    // tweens (and grow the slot array) while it runs.
    void Call(uint32_t index, std::function<void()> detail::TweenSlot::*member);
    void CallStep(uint32_t index, size_t step);

    std::vector<detail::TweenSlot> slots_;
    std::vector<uint32_t> free_;
    uint32_t serial_;       // what handles find this manager by
    uint64_t updates_ = 0;  // Update calls so far: tweens made during one wait for the next
    bool updating_ = false;
};

}  // namespace engine
