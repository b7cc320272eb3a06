/*
 * Prepares what the gameplay scene relies on, then registers its builder with the engine.
 * Pictures, sounds, figures and layer names go in before the scene does, so they are there when it
 * is first built.
 */
#include "games/crowd/CrowdScenes.h"

#include "engine/core/Layers.h"
#include "games/crowd/CityContent.h"
#include "games/crowd/CityScene.h"
#include "games/crowd/CrowdArt.h"
#include "games/crowd/CrowdFigure.h"
#include "games/crowd/CrowdSound.h"
#include "games/crowd/CrowdText.h"
#include "games/crowd/GameManager.h"
#include "shell/GameHooks.h"

#include <string>

void RegisterCrowdScenes(engine::Engine& engine) {
    crowd_art::Register();
    crowd_sound::Register();
    crowd_figure::Register();
    engine::Layers::Define(city::kGroundLayer, "Ground");
    engine::Layers::Define(city::kBuildingLayer, "Buildings");
    engine::Layers::Define(city::kFreeLayer, "FreeFollowers");
    engine::Layers::Define(city::kLeaderLayer, "Leaders");
    engine::Layers::Define(city::kScanLayer, "Scan");
    // Groups take consecutive layers: group 3 gets kFirstGroupLayer + 3, named "Group3".
    for (int g = 0; g < city::kGroups; ++g)
        engine::Layers::Define(city::kFirstGroupLayer + g,
                               crowd_text::Cat({"Group", std::to_string(g)}));
    // Video order 3: two more followers for the player's next Play (kept in memory only).
    GameHooks::Register(GameHook::CrowdFollowers, [] {
        // The manager is looked up when the reward arrives, not now; with none alive the hook
        // returns false and grants nothing.
        GameManager* gm = GameManager::Instance.get();
        if (!gm) return false;
        gm->PlayerFollowerCount += 2;
        return true;
    });
    engine.RegisterScene("Gameplay", BuildCrowdCity);
}
