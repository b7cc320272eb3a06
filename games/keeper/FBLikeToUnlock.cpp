/*
 * Keeps a single instance and a stored liked flag. LikePage starts a routine that opens the page
 * when the flag is unset, waits two real seconds, then sets it.
 */
#include "games/keeper/FBLikeToUnlock.h"

#include "engine/core/Engine.h"
#include "engine/host/Host.h"
#include "engine/prefs/Prefs.h"
#include "games/keeper/KeeperContent.h"

void FBLikeToUnlock::Awake() {
    if (instance && instance.get() != this) {
        engine::Destroy(gameObject());
        // Leave before the assignment below, or the doomed copy would replace the first instance.
        return;
    }
    instance = this;
}

bool FBLikeToUnlock::Liked() {
    return keeper::ReadInt(likedKey) != 0;
}

void FBLikeToUnlock::LikePage() {
    StartRoutine(LikeRoutine());
}

engine::Routine FBLikeToUnlock::LikeRoutine() {
    if (!Liked()) {
        engine::Host::OpenURL(facebookURL);
        co_await engine::WaitRealSeconds{2};
    }
    engine::Prefs::SetInt(likedKey, 1);
}
