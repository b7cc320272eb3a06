/*
 * Carries a power-up from touch to return. Both trigger callbacks lead to TryPickUp, which
 * switches the effect on and starts RunPowerUp; that routine checks once a frame and undoes
 * everything when the effect runs out or the player dies or is gone.
 */
#include "games/tumblor/PowerUpController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "games/tumblor/GameManager.h"
#include "games/tumblor/ObjectPool.h"
#include "games/tumblor/PlayerController.h"
#include "games/tumblor/SoundManager.h"
#include "games/tumblor/TumblorShake.h"

namespace Tumblor {

void PowerUpController::OnTriggerEnter2D(engine::Collider2D& other) {
    TryPickUp(other);
}

void PowerUpController::OnTriggerStay2D(engine::Collider2D& other) {
    TryPickUp(other);
}

bool PowerUpController::Running(const PlayerController&, float elapsed) const {
    return elapsed < Duration;
}

void PowerUpController::TryPickUp(engine::Collider2D& other) {
    if (isFixed || !other.gameObject().CompareTag("Player")) return;
    PlayerController* player = ThePlayer();
    if (!player || player->IsDie || Refused(*player)) return;
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlaySound(sound->powerUp);
    // Closes the item to further triggers, which keep coming while it overlaps the cube.
    isFixed = true;
    if (StopsFollowing()) IsFollow(false);
    const engine::Vector3 p = player->transform().position();
    // With no idle effect object the power still runs, just without its visual.
    if (ObjectPool* pool = ObjectPool::Instance.get())
        if (engine::GameObject* effect = pool->Place(EffectType(), {p.x, p.y + 0.5f, 0}))
            itemList.emplace_back(*effect);
    SwitchOn(*player);
    StartRoutine(RunPowerUp());
}

engine::Routine PowerUpController::RunPowerUp() {
    float t = 0;
    while (true) {
        // Looked up afresh each frame, since the player may go while the routine is suspended.
        PlayerController* player = ThePlayer();
        if (!player || player->IsDie || !Running(*player, t)) break;
        t += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    PlayerController* player = ThePlayer();
    if (player) SwitchOffFirst(*player);
    ObjectPool* pool = ObjectPool::Instance.get();
    for (auto& item : itemList)
        if (engine::GameObject* o = item.get(); o && pool) pool->PoolObject(*o);
    itemList.clear();
    if (player) SwitchOffLast(*player);
    if (GameManager* manager = GameManager::Instance.get()) manager->PowerCount -= 1;
    // Comes last because it deactivates the object this routine runs on.
    if (pool) pool->PoolObject(gameObject());
}

}  // namespace Tumblor
