// GameEventsCollection: the keeper round's event hub — the start step (halved gravity, the
// objects that come on), round points and special points, and the one death of a round.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/FrameHook.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
}

class GameEventsCollection : public engine::Component {
public:
    static inline engine::Ref<GameEventsCollection> instance;
    // True while the global 2D gravity is at its normal value; false while a round runs with
    // it halved. Shared by every visit to the scene.
    static inline bool firstStart = true;

    std::vector<engine::Ref<engine::GameObject>> objectsToActivateAtStart;
    std::vector<engine::Ref<engine::GameObject>> objectsToDeactivateAtEnd;
    bool dead = false;

    void Awake() override;

    void StartGame();
    // Round points, with a plus-one effect at the position unless it is (0, 0, 0).
    void IncreaseScore(int32_t val, const engine::Vector3& positionToSpawn);
    // Special points, in any round state.
    void IncreasePoint(int32_t val);
    void Death();

    // Doubles the gravity back when a round left it halved.
    static void RestoreGravity();
    // Forgets the hook that restores the gravity when another scene loads.
    static void ResetLeaveHook() { leaveHook_.Reset(); }

private:
    // The gravity would otherwise stay halved for the knife and dash games when the player
    // leaves a running round (pause, home, back): any other scene's load restores it.
    static inline engine::FrameHook leaveHook_;
};
