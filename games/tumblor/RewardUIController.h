// RewardUIController: the daily reward's panel. The gift box shakes for two seconds, pops, and
// the prize counts up to the reward under a sunburst. The coins themselves were paid when the
// reward was granted, so closing the panel early or leaving loses nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class GameObject;
class Text;
}  // namespace engine

namespace Tumblor {

class RewardUIController : public engine::Component {
public:
    engine::Ref<engine::GameObject> animatedGiftBox;
    engine::Ref<engine::GameObject> sunburst;
    engine::Ref<engine::GameObject> reward;  // the prize group, with its animator
    engine::Ref<engine::Text> rewardText;
    bool isRewarding = false;

    void Reward(int r);
    void Close();

private:
    engine::Routine Play(int r);
};

}  // namespace Tumblor
