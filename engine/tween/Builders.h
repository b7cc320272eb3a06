// The DO* builders: each starts a tween on the current Tweens manager and returns its handle.
// Durations are seconds (negative counts as 0; 0 completes at the next update). The start value
// is read when the tween first plays, after its delay, so a tween made in another's OnComplete,
// or placed later in a sequence, starts where the earlier one left off. With no manager running
// a builder logs an error and returns an empty handle.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fadeable.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <type_traits>

namespace engine {

class Transform;

// World and local position; the axis forms move one axis and leave the others free.
Tween DOMove(Transform& transform, Vector3 to, float duration);
Tween DOLocalMove(Transform& transform, Vector3 to, float duration);
Tween DOMoveX(Transform& transform, float to, float duration);
Tween DOMoveY(Transform& transform, float to, float duration);
Tween DOMoveZ(Transform& transform, float to, float duration);
Tween DOLocalMoveX(Transform& transform, float to, float duration);
Tween DOLocalMoveY(Transform& transform, float to, float duration);
Tween DOLocalMoveZ(Transform& transform, float to, float duration);

// Local scale.
Tween DOScale(Transform& transform, Vector3 to, float duration);
Tween DOScale(Transform& transform, float uniform, float duration);
Tween DOScaleX(Transform& transform, float to, float duration);
Tween DOScaleY(Transform& transform, float to, float duration);
Tween DOScaleZ(Transform& transform, float to, float duration);

// Euler angles in degrees, world or local, each axis taking the short way round. With
// SetRelative the tween turns by the given angles instead (a full turn and more included).
Tween DORotate(Transform& transform, Vector3 eulerDegrees, float duration);
Tween DOLocalRotate(Transform& transform, Vector3 eulerDegrees, float duration);

namespace detail {
Tween MakeFade(Component& component, Fadeable& fadeable, float toAlpha, float duration);
}

// Alpha (0..1) of a drawn component: a sprite, an image, a text, a fade group.
template <class T>
requires(std::is_base_of_v<Component, T>&& std::is_base_of_v<Fadeable, T>) Tween
    DOFade(T& component, float toAlpha, float duration) {
    return detail::MakeFade(component, component, toAlpha, duration);
}

// Any float: `setter` gets each value from `from` to `to`. The tween ends with `target` (the
// object the value belongs to), and `target` is what by-target calls find it by.
Tween DOValue(float from, float to, float duration, std::function<void(float)> setter,
              Object& target);

// An empty sequence to Append to.
Sequence DOSequence();

}  // namespace engine
