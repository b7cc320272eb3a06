// StackManager: the trigger zone where the keeper juggles. More than minStackCount bodies in
// it at once start a stack; every body entering while it runs scores a point and grows the
// stack; once the count falls more than 5 below the stack it breaks up and a banner shows its
// size for 2 s.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Animation;
class Text;
}  // namespace engine

class StackManager : public engine::Component {
public:
    int stacks = 0;
    int currentStack = 0;
    int minStackCount = 10;
    bool stacking = false;
    bool givingPoint = false;
    engine::Ref<engine::Text> stackMessage;
    engine::Ref<engine::Text> stackScore;
    engine::Ref<engine::Animation> scoreAnimation;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    void ShowStackMessage(bool val);

    static constexpr float kBannerSeconds = 2;

private:
    engine::Routine givingPointRoutine();
};
