// KTrackSceneObject: a floating name label that follows a character's name anchor on screen and
// writes the name it shows into the anchor's object name, where the round reads it.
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

class KTrackSceneObject : public engine::Component {
public:
    engine::Ref<engine::GameObject> TrackedObject;  // the name anchor; empty once it is gone
    engine::Vector2 Offset{0, 70};                  // screen pixels from the anchor

    bool tracking() const { return static_cast<bool>(TrackedObject); }

    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Text> text_;
    std::vector<engine::Ref<engine::Graphic>> graphics_;  // the tag and its text
    bool shown_ = true;
};
