// How a tween or sequence moves through time and writes its values.
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenSlot.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

namespace engine {

using detail::kNoParent;
using detail::SequenceStep;
using detail::TweenKind;
using detail::TweenSlot;

namespace {

// Frame deltas add up in floating point: 30 frames of 1/60 s may fall a hair short of 0.5 s.
// Closer to the end than this counts as the end.
constexpr double kEndSlack = 1e-6;

// The loop that time `e` falls in. A time on a boundary belongs to the loop that ends there, so
// the frame that reaches the end of a loop shows that loop's end value.
int64_t LoopAt(double e, double duration) {
    return std::max<int64_t>(0, static_cast<int64_t>(std::ceil((e - kEndSlack) / duration)) - 1);
}

// Normalised time within `loop`, in [0, 1].
double Within(double e, double duration, int64_t loop) {
    return std::clamp((e - double(loop) * duration) / duration, 0.0, 1.0);
}

bool OnTransform(TweenKind kind) {
    return kind != TweenKind::Fade && kind != TweenKind::Value && kind != TweenKind::Sequence;
}

// The target seen as the Transform that the transform kinds animate; null for the others.
Transform* TransformOf(const TweenSlot& s, Object* target) {
    return OnTransform(s.kind) ? static_cast<Transform*>(target) : nullptr;
}

bool IsRotation(TweenKind kind) {
    return kind == TweenKind::Rotate || kind == TweenKind::LocalRotate;
}

}  // namespace

bool Tweens::TargetAlive(const TweenSlot& slot) const {
    return slot.kind == TweenKind::Sequence || Object::Resolve(slot.target) != nullptr;
}

void Tweens::Advance(uint32_t index, double delta) {
    TweenSlot& s = slots_[index];
    if (!TargetAlive(s)) {
        Kill(index, false);  // silently: its callbacks may reach into the destroyed object
        return;
    }
    if (s.delayLeft > 0) {
        if (delta < s.delayLeft) {
            s.delayLeft -= static_cast<float>(delta);
            return;
        }
        delta -= s.delayLeft;
        s.delayLeft = 0;
    }
    if (!s.started) Begin(index);
    slots_[index].elapsed += delta;
    if (slots_[index].kind == TweenKind::Sequence)
        PlaySequence(index);
    else
        PlayTween(index);
}

void Tweens::Begin(uint32_t index) {
    TweenSlot& s = slots_[index];
    s.started = true;
    if (s.kind == TweenKind::Sequence) {
        LayOut(index);
        return;
    }
    Transform* t = TransformOf(s, Object::Resolve(s.target));
    switch (s.kind) {
        case TweenKind::Move:
            s.from = t->position();
            break;
        case TweenKind::LocalMove:
            s.from = t->localPosition();
            break;
        case TweenKind::MoveAxis:
            s.from = Vector3(t->position()[s.axis]);
            break;
        case TweenKind::LocalMoveAxis:
            s.from = Vector3(t->localPosition()[s.axis]);
            break;
        case TweenKind::Scale:
            s.from = t->localScale();
            break;
        case TweenKind::ScaleAxis:
            s.from = Vector3(t->localScale()[s.axis]);
            break;
        case TweenKind::Rotate:
            s.from = t->eulerAngles();
            break;
        case TweenKind::LocalRotate:
            s.from = t->localEulerAngles();
            break;
        case TweenKind::Fade:
            s.from = Vector3(s.fadeable->alpha());
            break;
        case TweenKind::Value:
        case TweenKind::Sequence:
            break;
    }
    if (s.relative) {
        s.change = s.to;
    } else if (IsRotation(s.kind)) {
        // The short way round on each axis, as a turn to a heading should look.
        for (int a = 0; a < 3; ++a) s.change[a] = math::DeltaAngle(s.from[a], s.to[a]);
    } else {
        s.change = s.to - s.from;
    }
}

bool Tweens::Apply(uint32_t index, bool beforeStart) {
    TweenSlot& s = slots_[index];
    double t = 0;  // normalised time within the loop
    int64_t loop = 0;
    bool finished = false;
    const int loops = std::max(s.loops, 1);
    if (beforeStart) {
        // the start value: t = 0 of the first loop
    } else if (s.duration <= 0 ||
               (s.loops > 0 && s.elapsed >= double(s.duration) * loops - kEndSlack)) {
        finished = true;
        loop = loops - 1;
        t = 1;
    } else {
        loop = LoopAt(s.elapsed, s.duration);
        t = Within(s.elapsed, s.duration, loop);
    }
    if (s.loopType == LoopType::Yoyo && (loop & 1)) t = 1 - t;
    const float eased = s.useCurve ? s.curve.Evaluate(static_cast<float>(t))
                                   : EaseValue(s.ease, static_cast<float>(t));
    const float progress =
        s.loopType == LoopType::Incremental ? static_cast<float>(loop) + eased : eased;
    const Vector3 v = s.from + s.change * progress;

    Object* target = Object::Resolve(s.target);
    if (!target) return finished;
    Transform* tr = TransformOf(s, target);
    switch (s.kind) {
        case TweenKind::Move:
            tr->setPosition(v);
            break;
        case TweenKind::LocalMove:
            tr->setLocalPosition(v);
            break;
        case TweenKind::MoveAxis: {
            Vector3 p = tr->position();
            p[s.axis] = v.x;
            tr->setPosition(p);
            break;
        }
        case TweenKind::LocalMoveAxis: {
            Vector3 p = tr->localPosition();
            p[s.axis] = v.x;
            tr->setLocalPosition(p);
            break;
        }
        case TweenKind::Scale:
            tr->setLocalScale(v);
            break;
        case TweenKind::ScaleAxis: {
            Vector3 p = tr->localScale();
            p[s.axis] = v.x;
            tr->setLocalScale(p);
            break;
        }
        case TweenKind::Rotate:
            tr->setEulerAngles(v);
            break;
        case TweenKind::LocalRotate:
            tr->setLocalEulerAngles(v);
            break;
        case TweenKind::Fade:
            s.fadeable->setAlpha(v.x);
            break;
        case TweenKind::Value: {
            // Moved out while it runs: the setter may make or kill tweens.
            const uint32_t generation = s.generation;
            std::function<void(float)> setter = std::move(s.setter);
            s.setter = nullptr;
            try {
                if (setter) setter(v.x);
            } catch (const std::exception& e) {
                log::Error("a tween's value setter failed: {}", e.what());
            }
            if (Alive(index, generation) && !slots_[index].setter)
                slots_[index].setter = std::move(setter);
            break;
        }
        case TweenKind::Sequence:
            break;
    }
    return finished;
}

void Tweens::PlayTween(uint32_t index) {
    const uint32_t generation = slots_[index].generation;
    const bool finished = Apply(index);
    if (!Alive(index, generation)) return;
    Call(index, &TweenSlot::onUpdate);
    if (finished && Alive(index, generation)) Finish(index);
}

void Tweens::Finish(uint32_t index) {
    const uint32_t generation = slots_[index].generation;
    Call(index, &TweenSlot::onComplete);
    if (Alive(index, generation)) Kill(index, true);
}

// ---- sequences ------------------------------------------------------------------------------

void Tweens::LayOut(uint32_t index) {
    TweenSlot& s = slots_[index];
    float end = 0;
    float last = 0;  // where the step placed last begins: Join plays from there
    for (SequenceStep& step : s.steps) {
        float span = 0;
        if (step.kind == SequenceStep::Kind::Append || step.kind == SequenceStep::Kind::Join) {
            if (Alive(step.child, step.childGeneration)) {
                const TweenSlot& c = slots_[step.child];
                span = c.delay + c.duration * static_cast<float>(std::max(c.loops, 1));
            }
        } else if (step.kind == SequenceStep::Kind::Interval) {
            span = step.interval;
        }
        step.at = step.kind == SequenceStep::Kind::Join ? last : end;
        step.span = span;
        if (step.kind != SequenceStep::Kind::Callback) last = step.at;
        end = std::max(end, step.at + span);
    }
    s.duration = end;
}

void Tweens::PlaySequence(uint32_t index) {
    const uint32_t generation = slots_[index].generation;
    const TweenSlot& s = slots_[index];
    const double duration = s.duration;
    const LoopType type = s.loopType;
    auto backward = [type](int64_t loop) { return type == LoopType::Yoyo && (loop & 1); };

    if (duration <= 0) {  // callbacks only: they run once and the sequence completes
        MoveSequence(index, slots_[index].seqPosition, 0);
        if (!Alive(index, generation)) return;
        Call(index, &TweenSlot::onUpdate);
        if (Alive(index, generation)) Finish(index);
        return;
    }
    const bool finished = s.loops > 0 && s.elapsed >= duration * s.loops - kEndSlack;
    const int64_t loop = finished ? s.loops - 1 : LoopAt(s.elapsed, duration);
    const double within = finished ? duration : Within(s.elapsed, duration, loop) * duration;

    if (loop != slots_[index].seqLoop) {
        // End the loop in progress, then go to where the new loop begins.
        const int64_t current = slots_[index].seqLoop;
        const double end = backward(current) ? 0 : duration;
        MoveSequence(index, slots_[index].seqPosition, end);
        if (!Alive(index, generation)) return;
        if (type == LoopType::Yoyo) {
            const double begin = backward(loop) ? duration : 0;
            if (begin != end) MoveSequence(index, end, begin);  // whole loops were skipped
        } else {
            MoveSequence(index, end, 0);  // rewinds every step to its start value
        }
        if (!Alive(index, generation)) return;
        slots_[index].seqLoop = static_cast<int>(loop);
        // A forward pass starts before 0, so callbacks placed at 0 run on every pass.
        slots_[index].seqPosition = backward(loop) ? duration : -1;
    }
    const double local = backward(loop) ? duration - within : within;
    MoveSequence(index, slots_[index].seqPosition, local);
    if (!Alive(index, generation)) return;
    Call(index, &TweenSlot::onUpdate);
    if (finished && Alive(index, generation)) Finish(index);
}

void Tweens::MoveSequence(uint32_t index, double from, double to) {
    const uint32_t generation = slots_[index].generation;
    const size_t count = slots_[index].steps.size();
    // Steps are re-read after every call: a callback may kill the sequence.
    if (to >= from) {
        for (size_t k = 0; k < count && Alive(index, generation); ++k) {
            const SequenceStep& step = slots_[index].steps[k];
            const double at = step.at, endAt = double(step.at) + step.span;
            if (step.kind == SequenceStep::Kind::Callback) {
                if (from < at && at <= to) {
                    slots_[index].seqPosition =
                        at;  // a callback that completes us goes on from here
                    CallStep(index, k);
                }
            } else if (step.kind != SequenceStep::Kind::Interval && to >= at && from < endAt &&
                       Alive(step.child, step.childGeneration)) {
                PlayChild(step.child, to - at);
            }
        }
    } else {
        // Backwards the steps go in reverse, so the earliest start value is the one left.
        for (size_t k = count; k-- > 0 && Alive(index, generation);) {
            const SequenceStep& step = slots_[index].steps[k];
            const double at = step.at, endAt = double(step.at) + step.span;
            if (step.kind != SequenceStep::Kind::Callback &&
                step.kind != SequenceStep::Kind::Interval && to <= endAt && from > at &&
                Alive(step.child, step.childGeneration))
                PlayChild(step.child, to - at);
        }
    }
    if (Alive(index, generation)) slots_[index].seqPosition = to;
}

void Tweens::PlayChild(uint32_t index, double local) {
    TweenSlot& c = slots_[index];
    const uint32_t generation = c.generation;
    if (!TargetAlive(c)) {
        Kill(index, false);
        return;
    }
    double e = local - c.delay;
    const bool beforeStart = e < 0;
    if (beforeStart && !c.started) return;
    if (!c.started) Begin(index);
    const double total = double(c.duration) * std::max(c.loops, 1);
    slots_[index].elapsed = std::clamp(e, 0.0, total);
    const bool finished = Apply(index, beforeStart);
    if (!Alive(index, generation)) return;
    Call(index, &TweenSlot::onUpdate);
    if (!Alive(index, generation)) return;
    if (!finished) {
        slots_[index].completeFired = false;
    } else if (!slots_[index].completeFired) {
        slots_[index].completeFired = true;  // once a pass: the sequence may play it again
        Call(index, &TweenSlot::onComplete);
    }
}

}  // namespace engine
