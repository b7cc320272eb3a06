// PlayerController: the player's leader — group 0. Its touch converts free people and the
// members of smaller groups; with its group empty, a member of a group not smaller kills it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "games/crowd/GroupData.h"

#include <string>

class AnimationController;
class PlayerMovement;

class PlayerController : public engine::Component {
public:
    static inline std::string killedBy;

    engine::Ref<AnimationController> thisAnim;
    GroupRef data;
    engine::Ref<PlayerMovement> movementScript;

    void OnEnable() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void SetUp();
    void startPlayer();
    void stopPlayer();
};
