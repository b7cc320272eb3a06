/*
 * Implements the handles through which callers set up and steer tweens and sequences. A handle
 * holds an id, and each call resolves it afresh to a manager, a slot and an index; when no slot
 * comes back, the call changes nothing and queries return 0 or false. Settings are written
 * straight into the slot, while killing, completing and adding steps are left to the manager.
 * Inside a sequence a tween has no play state of its own, so calls that would pause, play or
 * complete it alone are refused with a warning.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenSlot.h"
#include "engine/tween/Tweens.h"

#include <cmath>
#include <limits>

namespace engine {

using detail::kNoParent;
using detail::SequenceStep;
using detail::TweenSlot;

// Zero counts as one play and any negative number as -1, the mark for endless looping. A tween on
// its own may change its loops even while it plays.
template <class Self>
Self TweenControls<Self>::SetLoops(int loops, LoopType type) const {
    auto [m, s, index] = Tweens::Resolve(id_);
    if (!s) return self();
    if (m->InStartedSequence(*s)) {
        log::Warn("SetLoops on a tween whose sequence has started is ignored");
        return self();
    }
    if (loops == 0) loops = 1;
    if (loops < 0) loops = -1;
    // An endless child would never let the steps after it begin, so it is cut to one play:
    // SetLoops(-5) stores -1 on a free tween but 1 on a child.
    if (loops < 0 && s->parent != kNoParent) {
        log::Warn("a tween inside a sequence cannot loop forever; it plays once");
        loops = 1;
    }
    s->loops = loops;
    s->loopType = type;
    return self();
}

template <class Self>
Self TweenControls<Self>::SetDelay(float seconds) const {
    auto [m, s, index] = Tweens::Resolve(id_);
    if (!s) return self();
    if (s->started || m->InStartedSequence(*s)) {
        log::Warn("SetDelay on a tween that has started is ignored");
        return self();
    }
    if (!(seconds >= 0) || !std::isfinite(seconds)) {
        log::Warn("a tween delay must be 0 or more seconds, not {}; it starts without one",
                  seconds);
        seconds = 0;
    }
    // Both fields are set, so a later call made before the start replaces the earlier delay
    // instead of adding to it: 2 and then 0.5 leaves 0.5.
    s->delay = seconds;
    s->delayLeft = seconds;
    return self();
}

template <class Self>
Self TweenControls<Self>::SetUpdate(bool unscaledTime) const {
    if (auto found = Tweens::Resolve(id_); found.slot) found.slot->unscaled = unscaledTime;
    return self();
}

// A slot holds one function per event: a second call replaces the first, and an empty function
// clears it. OnUpdate and OnKill work the same way.
template <class Self>
Self TweenControls<Self>::OnComplete(std::function<void()> fn) const {
    if (auto found = Tweens::Resolve(id_); found.slot) found.slot->onComplete = std::move(fn);
    return self();
}

template <class Self>
Self TweenControls<Self>::OnUpdate(std::function<void()> fn) const {
    if (auto found = Tweens::Resolve(id_); found.slot) found.slot->onUpdate = std::move(fn);
    return self();
}

template <class Self>
Self TweenControls<Self>::OnKill(std::function<void()> fn) const {
    if (auto found = Tweens::Resolve(id_); found.slot) found.slot->onKill = std::move(fn);
    return self();
}

template <class Self>
Self TweenControls<Self>::Pause() const {
    auto found = Tweens::Resolve(id_);
    if (!found.slot) return self();
    // Only the flag of the outermost sequence counts, as IsPlaying reads it, so a child's own flag
    // is left alone.
    if (found.slot->parent != kNoParent)
        log::Warn("a tween inside a sequence pauses with its sequence; Pause is ignored");
    else
        found.slot->playing = false;
    return self();
}

template <class Self>
Self TweenControls<Self>::Play() const {
    auto found = Tweens::Resolve(id_);
    if (!found.slot) return self();
    if (found.slot->parent != kNoParent)
        log::Warn("a tween inside a sequence plays with its sequence; Play is ignored");
    else
        found.slot->playing = true;
    return self();
}

// Unlike Pause, Play and Complete, this does not turn away a tween inside a sequence; the manager
// is given the child's index as it is.
template <class Self>
void TweenControls<Self>::Kill(bool complete) const {
    if (auto found = Tweens::Resolve(id_); found.slot)
        found.manager->KillOrComplete(found.index, complete);
}

template <class Self>
void TweenControls<Self>::Complete() const {
    auto found = Tweens::Resolve(id_);
    if (!found.slot) return;
    if (found.slot->parent != kNoParent) {
        log::Warn("a tween inside a sequence completes with its sequence; Complete is ignored");
        return;
    }
    found.manager->FinishNow(found.index);
}

template <class Self>
bool TweenControls<Self>::IsActive() const {
    return Tweens::Resolve(id_).slot != nullptr;
}

// Reads the flag of the root, so a child reports whether its whole sequence plays. The delay is
// not looked at.
template <class Self>
bool TweenControls<Self>::IsPlaying() const {
    auto [m, s, index] = Tweens::Resolve(id_);
    if (!s) return false;
    return m->slots_[m->Root(index)].playing;
}

template <class Self>
float TweenControls<Self>::Elapsed(bool includeLoops) const {
    auto [m, s, index] = Tweens::Resolve(id_);
    if (!s) return 0;
    // A zero duration must leave here, because fmod by 0 gives NaN. Otherwise the result is the
    // time within the current loop: 5 seconds into loops of 2 gives 1, and exactly 4 gives 0.
    if (includeLoops || s->duration <= 0) return static_cast<float>(s->elapsed);
    return static_cast<float>(std::fmod(s->elapsed, double(s->duration)));
}

template <class Self>
float TweenControls<Self>::Duration(bool includeLoops) const {
    auto [m, s, index] = Tweens::Resolve(id_);
    if (!s) return 0;
    if (includeLoops && s->loops < 0) return std::numeric_limits<float>::infinity();
    // Needed even when loops are not asked for: the plain duration below is read only after this
    // call, so that a sequence reports its laid-out length.
    const double total = m->TotalDuration(index);  // lays a sequence out first
    return includeLoops ? static_cast<float>(total) : m->slots_[index].duration;
}

// The template bodies live in this file, so other files can link only against the handle types
// instantiated here. A new one needs its own line.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

// ---- Tween ----------------------------------------------------------------------------------

Tween Tween::SetEase(Ease ease) const {
    if (auto found = Tweens::Resolve(id_); found.slot) {
        found.slot->ease = ease;
        // Without this an earlier curve would stay in force; the last SetEase wins, whichever form
        // it takes.
        found.slot->useCurve = false;
    }
    return *this;
}

Tween Tween::SetEase(const AnimationCurve& curve) const {
    auto found = Tweens::Resolve(id_);
    if (!found.slot) return *this;
    // Tested before the slot is touched, so a refused curve leaves both the earlier ease and any
    // earlier curve as they were.
    if (curve.empty()) {
        log::Warn("a tween cannot ease by an empty curve; it keeps its ease");
        return *this;
    }
    found.slot->curve = curve;
    found.slot->useCurve = true;
    return *this;
}

Tween Tween::SetRelative(bool relative) const {
    auto found = Tweens::Resolve(id_);
    if (!found.slot) return *this;
    // The start value is read when the tween first plays, so whether the target counts from it
    // must be settled by then.
    if (found.slot->started) {
        log::Warn("SetRelative on a tween that has started is ignored");
        return *this;
    }
    found.slot->relative = relative;
    return *this;
}

// ---- Sequence -------------------------------------------------------------------------------

namespace {
SequenceStep Step(SequenceStep::Kind kind) {
    SequenceStep step;
    step.kind = kind;
    return step;
}
}  // namespace

Sequence Sequence::Append(const Tween& tween) const {
    Tweens::AddStep(id_, Step(SequenceStep::Kind::Append), tween.id());
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    Tweens::AddStep(id_, Step(SequenceStep::Kind::Join), tween.id());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // NaN fails the comparison and is dropped too. A dropped interval adds no step, so what is
    // appended next follows directly on what came before; 0 is accepted.
    if (!(seconds >= 0) || !std::isfinite(seconds)) {
        log::Warn("a sequence interval must be 0 or more seconds, not {}; it is dropped", seconds);
        return *this;
    }
    SequenceStep step = Step(SequenceStep::Kind::Interval);
    step.interval = seconds;
    Tweens::AddStep(id_, std::move(step));
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> fn) const {
    // Refused here, where the caller can still be told, since an empty std::function would throw
    // once the sequence reached it.
    if (!fn) {
        log::Warn("Sequence::AppendCallback was given an empty function; it is dropped");
        return *this;
    }
    SequenceStep step = Step(SequenceStep::Kind::Callback);
    step.callback = std::move(fn);
    Tweens::AddStep(id_, std::move(step));
    return *this;
}

}  // namespace engine
