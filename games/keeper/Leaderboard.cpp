/*
 * Keeps the first live instance and destroys later ones before they sign in; the callback's Ref
 * drops an answer that outlives its board.
 */
#include "games/keeper/Leaderboard.h"

#include "engine/core/Engine.h"
#include "engine/host/GameService.h"

void Leaderboard::Awake() {
    if (instance && instance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
    boardInUse = googlePlayLeaderboardID;
    engine::Ref<Leaderboard> self(this);
    engine::GameService::SignIn([self](bool signedIn) {
        if (Leaderboard* board = self.get()) board->isLogged = signedIn;
    });
}
