// TrackSceneObject: a floating name label. Every late frame it sits over its character's
// "NameHolder" on the screen and hands its text to that holder as the character's shown name.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class Graphic;
class Text;
}  // namespace engine

class TrackSceneObject : public engine::Component {
public:
    engine::Ref<engine::GameObject> TrackObject;  // the "NameHolder" it follows
    engine::Vector2 Offset{0};                    // screen pixels
    // A tag whose place is above this screen height is not drawn: the head-up plaques are there.
    float HiddenAbove = 1e9f;

    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Text> text_;
    std::vector<engine::Ref<engine::Graphic>> graphics_;
    bool shown_ = true;
};
