// KTrackSceneObject: a floating name label that follows a character's name anchor on screen and
// writes the name it shows into the anchor's object name, where the round reads it. The tag of a
// character on the screen stays whole on it and off the head-up display's plaques; a character
// off the screen shows no tag.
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
    // A screen box, pixels, origin bottom-left.
    struct Area {
        engine::Vector2 centre;
        engine::Vector2 size;
    };

    engine::Ref<engine::GameObject> TrackedObject;  // the name anchor; empty once it is gone
    engine::Vector2 Offset{0, 70};                  // screen pixels from the anchor
    engine::Vector2 Size{280, 72};                  // the tag's own size on screen
    float Margin = 12;                              // kept between the tag and what it avoids
    std::vector<Area> KeepClearOf;                  // a tag that would fall here moves beside it

    bool tracking() const { return static_cast<bool>(TrackedObject); }

    void Awake() override;
    void LateUpdate() override;

private:
    // Where the tag goes for an anchor at `wanted`: inside the screen (`screen` wide and high)
    // and off every box of KeepClearOf.
    engine::Vector2 Place(engine::Vector2 wanted, engine::Vector2 screen) const;
    engine::Ref<engine::Text> text_;
    std::vector<engine::Ref<engine::Graphic>> graphics_;  // the tag and its text
    bool shown_ = true;
};
