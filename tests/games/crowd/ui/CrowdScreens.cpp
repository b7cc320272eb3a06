// crowd_screens OUT_DIR: draws a round with a building faded out of the camera's way and the
// killed-by panel into OUT_DIR/crowd-fade.png and crowd-killed.png (docs/screens). A scripted
// player can neither stand behind a building nor be killed on cue, so this plays a round
// headless: the player's leader is put just north of the tallest building, then a member of a
// big group touches it once its own group is empty.
#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Bounds.h"
#include "engine/sdl/Offscreen.h"
#include "games/crowd/Follower.h"
#include "games/crowd/GameManager.h"
#include "games/crowd/Menu.h"
#include "games/crowd/PlayerController.h"
#include "tests/support/Headless.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: crowd_screens OUT_DIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    engine::testing::Headless app;
    engine::Prefs::SetString("帅帅的我", "小队长");
    app.Load("Gameplay");
    app.Press("PlayBtnPress");
    app.Seconds(6);
    GameManager& gm = *GameManager::Instance;
    engine::GameObject& player = *gm.data[0]->groupLeader;
    engine::GameObject* tallest = nullptr;
    float height = 0;
    for (engine::GameObject* b : engine::FindGameObjectsWithTag("buildings")) {
        const float y = b->transform().localScale().y;  // a building's object carries its size
        if (y > height) {
            height = y;
            tallest = b;
        }
    }
    if (tallest) {
        const engine::Bounds box{tallest->transform().position(),
                                 tallest->transform().localScale() * 0.5f};
        player.GetComponent<PlayerController>()->stopPlayer();
        player.transform().setPosition({box.center.x, 0, box.max().z + 1.2f});
        app.Seconds(1);
        engine::Offscreen fade;
        fade.Render(app.engine());
        const std::filesystem::path file = out / "crowd-fade.png";
        if (!fade.SavePng(file)) return 1;
        std::printf("%s\n", file.c_str());
    }
    // The player's people are taken, the biggest rival's member walks into its leader.
    for (Follower* f : engine::FindObjectsOfType<Follower>())
        if (f->data && f->data->groupId == 0) f->gameObject().SetActive(false);
    gm.data[0]->GroupCount = 0;
    engine::GameObject& killer = engine::Instantiate(
        gm.FollowerTemplate, player.transform().position() + engine::Vector3(5, 0, 0),
        engine::math::Euler(0, 0, 0));
    app.Frames(1);
    auto& f = *killer.GetComponent<Follower>();
    f.ConvertTo(gm.data[4]);
    gm.data[4]->GroupCount = 12;
    f.setEnabled(false);
    killer.GetComponent<engine::NavMeshAgent>()->Warp(player.transform().position());
    if (!app.RunUntil([&] { return GameManager::isGameEnded; }, 2)) {
        std::fprintf(stderr, "the player was not killed\n");
        return 1;
    }
    app.Seconds(0.5f);
    engine::Offscreen shot;
    shot.Render(app.engine());
    const std::filesystem::path file = out / "crowd-killed.png";
    if (!shot.SavePng(file)) return 1;
    std::printf("%s\n", file.c_str());
    return 0;
}
