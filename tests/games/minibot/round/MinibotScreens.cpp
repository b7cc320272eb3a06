// minibot_screens OUT_DIR: draws an elimination and the player's own end into OUT_DIR
// (docs/screens/minibot-elimination.png, minibot-out.png). A scripted player cannot meet a bot
// on cue, so this stages both in a round played headless: two long trails meet at the player.
#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "engine/sdl/Offscreen.h"
#include "games/minibot/AiBehaviour.h"
#include "games/minibot/ControlScript.h"
#include "games/minibot/FollowTheCollidedPlayer.h"
#include "games/minibot/MinibotContent.h"
#include "games/minibot/TimeBehaviour.h"
#include "tests/support/Headless.h"

#include <cstdio>
#include <filesystem>

namespace {

void Place(engine::GameObject& c, float x, float z) {
    const engine::Vector3 at{x, minibot::kFloorY, z};
    if (auto* ai = c.GetComponent<AiBehaviour>()) ai->setEnabled(false);
    if (auto* agent = c.GetComponent<engine::NavMeshAgent>()) agent->Warp(at);
    if (auto* body = c.GetComponent<engine::Rigidbody>()) body->setPosition(at);
    c.transform().setPosition(at);
}

// Hands `n` free mini-bots to character `c` through real touches.
void Feed(engine::testing::Headless& app, engine::GameObject& c, int n) {
    auto& control = *c.GetComponent<ControlScript>();
    const int want = control.NextSlot + n;
    const engine::Vector3 at = c.transform().position();
    int moved = 0;
    for (auto* bot : app.engine().FindObjectsOfType<FollowTheCollidedPlayer>()) {
        if (moved == n) break;
        if (bot->follow || bot->owner) continue;
        bot->transform().setPosition({at.x, minibot::kHopLow, at.z});
        ++moved;
    }
    app.RunUntil([&] { return control.NextSlot >= want; }, 3);
}

bool Shot(engine::testing::Headless& app, const std::filesystem::path& file) {
    engine::Offscreen shot;
    shot.Render(app.engine());
    if (!shot.SavePng(file)) return false;
    std::printf("%s\n", file.c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: minibot_screens OUT_DIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    engine::testing::Headless app;
    engine::Prefs::SetString("Name", "小明");
    app.Load("QMTB");
    app.Press("StartGame");
    app.Seconds(6);
    engine::GameObject& player = *app.Find("OurPlayer");
    engine::GameObject& prey = *app.Find("AI3");
    engine::GameObject& hunter = *app.Find("AI5");
    Place(player, -10, -10);
    Place(prey, 10, -10);
    Place(hunter, 10, 20);
    Feed(app, player, 90);
    Feed(app, prey, 40);
    Feed(app, hunter, 160);
    app.Seconds(1.5f);
    TimeBehaviour::timer = 60;
    // The player runs into the smaller trail: its mini-bots change colour and join the player.
    Place(player, 6, -10);
    app.Seconds(2.5f);  // the camera catches up
    Place(player, 8.6f, -10);
    app.Seconds(0.2f);
    if (!Shot(app, out / "minibot-elimination.png")) return 1;
    app.Seconds(1.5f);
    // Then a longer one finds the player.
    const engine::Vector3 at = player.transform().position();
    Place(hunter, at.x + 1.5f, at.z);
    if (!app.RunUntil([&] { return !player.activeSelf(); }, 2)) {
        std::fprintf(stderr, "the player was not eliminated\n");
        return 1;
    }
    app.Seconds(0.5f);
    return Shot(app, out / "minibot-out.png") ? 0 : 1;
}
