/*
 * Reads the stored "NumberTime", limits it with CopiesFor and makes that many copies of the
 * template at each bonus place. Without a count or a template it does nothing.
 */
#include "games/minibot/AiManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "games/minibot/MinibotContent.h"

int AiManager::CopiesFor(int stored) {
    if (stored < 0) {
        engine::log::Warn("AiManager: \"NumberTime\" is {}; no bonus copies", stored);
        return 0;
    }
    if (stored > minibot::kMostBonusCopies) {
        engine::log::Warn("AiManager: \"NumberTime\" is {}; making {} bonus copies a place", stored,
                          minibot::kMostBonusCopies);
        return minibot::kMostBonusCopies;
    }
    return stored;
}

void AiManager::Start() {
    num = CopiesFor(engine::Prefs::GetInt("NumberTime", 0));
    if (num <= 0 || !aiTemplate) return;
    engine::Engine& engine = gameObject().engine();
    for (const engine::Ref<engine::GameObject>& place : playAiGroup) {
        const engine::GameObject* at = place.get();
        // A place whose object is gone is skipped, and the others still get their copies.
        if (!at) continue;
        // The copies of one place share the same position and are unturned.
        for (int i = 0; i < num; ++i)
            engine.Instantiate(aiTemplate, at->transform().position(),
                               engine::Quaternion(1, 0, 0, 0));
    }
}
