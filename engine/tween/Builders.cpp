/*
 * Turns each DO* call into a filled TweenSetup, hands it to the running Tweens manager and wraps
 * the result in the returned handle. Transform tweens are filled in by OnTransform, fades by
 * MakeFade and free values by DOValue itself; all of them end in MakeTween, which checks that a
 * manager is running and that the duration is usable. Sequences take the shorter way through
 * MakeSequence, having no setup to fill.
 */
#include "engine/tween/Builders.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenSlot.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace engine {

using detail::TweenKind;
using detail::TweenSetup;

namespace detail {

Tween MakeTween(TweenSetup&& setup) {
    if (!Tweens::HasCurrent()) {
        log::Error("no tween manager is running: the tween is dropped");
        return {};
    }
    // Written as a negated >= so that NaN, which fails every comparison, is caught along with
    // negatives; isfinite adds infinity. A duration of -1 becomes 0 with a warning, while 0 itself
    // passes silently.
    if (!(setup.duration >= 0) || !std::isfinite(setup.duration)) {
        log::Warn("a tween duration must be 0 or more seconds, not {}; it ends at once",
                  setup.duration);
        setup.duration = 0;
    }
    return Tween(Tweens::Current().Create(std::move(setup)));
}

Sequence MakeSequence() {
    if (!Tweens::HasCurrent()) {
        log::Error("no tween manager is running: the sequence is dropped");
        return {};
    }
    return Sequence(Tweens::Current().CreateSequence());
}

// DOFade passes the same object twice, once as the component that supplies the ids and once as the
// interface to fade through. The setup keeps the fadeable's address, which is good only while the
// component lives.
Tween MakeFade(Component& component, Fadeable& fadeable, float toAlpha, float duration) {
    TweenSetup setup;
    setup.kind = TweenKind::Fade;
    setup.target = component.id();
    setup.owner = component.gameObject().id();
    setup.fadeable = &fadeable;
    setup.to = Vector3(toAlpha);
    setup.duration = duration;
    return MakeTween(std::move(setup));
}

}  // namespace detail

namespace {

// The axis is 0, 1 or 2 for x, y or z. Callers whose kind moves the whole vector leave it at 0.
Tween OnTransform(Transform& t, TweenKind kind, Vector3 to, float duration, int axis = 0) {
    TweenSetup setup;
    setup.kind = kind;
    setup.axis = axis;
    setup.target = t.id();
    setup.owner = t.gameObject().id();
    setup.to = to;
    setup.duration = duration;
    return detail::MakeTween(std::move(setup));
}

}  // namespace

Tween DOMove(Transform& t, Vector3 to, float duration) {
    return OnTransform(t, TweenKind::Move, to, duration);
}
Tween DOLocalMove(Transform& t, Vector3 to, float duration) {
    return OnTransform(t, TweenKind::LocalMove, to, duration);
}
Tween DOMoveX(Transform& t, float to, float duration) {
    // The one number fills all three components, so the value is there whichever axis is picked: a
    // move to x = 5 is set up as (5, 5, 5) with axis 0. The other single-axis builders do the
    // same.
    return OnTransform(t, TweenKind::MoveAxis, Vector3(to), duration, 0);
}
Tween DOMoveY(Transform& t, float to, float duration) {
    return OnTransform(t, TweenKind::MoveAxis, Vector3(to), duration, 1);
}
Tween DOMoveZ(Transform& t, float to, float duration) {
    return OnTransform(t, TweenKind::MoveAxis, Vector3(to), duration, 2);
}
Tween DOLocalMoveX(Transform& t, float to, float duration) {
    return OnTransform(t, TweenKind::LocalMoveAxis, Vector3(to), duration, 0);
}
Tween DOLocalMoveY(Transform& t, float to, float duration) {
    return OnTransform(t, TweenKind::LocalMoveAxis, Vector3(to), duration, 1);
}
Tween DOLocalMoveZ(Transform& t, float to, float duration) {
    return OnTransform(t, TweenKind::LocalMoveAxis, Vector3(to), duration, 2);
}

Tween DOScale(Transform& t, Vector3 to, float duration) {
    return OnTransform(t, TweenKind::Scale, to, duration);
}
Tween DOScale(Transform& t, float uniform, float duration) {
    return OnTransform(t, TweenKind::Scale, Vector3(uniform), duration);
}
Tween DOScaleX(Transform& t, float to, float duration) {
    return OnTransform(t, TweenKind::ScaleAxis, Vector3(to), duration, 0);
}
Tween DOScaleY(Transform& t, float to, float duration) {
    return OnTransform(t, TweenKind::ScaleAxis, Vector3(to), duration, 1);
}
Tween DOScaleZ(Transform& t, float to, float duration) {
    return OnTransform(t, TweenKind::ScaleAxis, Vector3(to), duration, 2);
}

Tween DORotate(Transform& t, Vector3 eulerDegrees, float duration) {
    return OnTransform(t, TweenKind::Rotate, eulerDegrees, duration);
}
Tween DOLocalRotate(Transform& t, Vector3 eulerDegrees, float duration) {
    return OnTransform(t, TweenKind::LocalRotate, eulerDegrees, duration);
}

Tween DOValue(float from, float to, float duration, std::function<void(float)> setter,
              Object& target) {
    // Checked before anything is created, because calling an empty std::function throws.
    if (!setter) {
        log::Warn("DOValue was given an empty setter; the tween is dropped");
        return {};
    }
    // The target may be any Object, but only a Component has a game object to name as owner. For
    // anything else the cast gives null and the owner keeps its default.
    auto* component = dynamic_cast<Component*>(&target);
    TweenSetup setup;
    setup.kind = TweenKind::Value;
    setup.target = target.id();
    if (component) setup.owner = component->gameObject().id();
    setup.to = Vector3(to);
    // Unlike the other builders, this one is told its start value, since a bare setter offers
    // nothing to read it from.
    setup.from = from;
    setup.duration = duration;
    setup.setter = std::move(setter);
    return detail::MakeTween(std::move(setup));
}

Sequence DOSequence() {
    return detail::MakeSequence();
}

}  // namespace engine
