// snowball_screens OUT_DIR: draws the win panel of a played level into OUT_DIR/snowball-win.png
// (docs/screens). A scripted player cannot win a round on cue, so this plays one headless: the
// bots go over the edge with their hitters on record, the round's own win check shows the panel.
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "engine/sdl/Offscreen.h"
#include "games/snowball/AIBehaviour.h"
#include "games/snowball/KGlobal.h"
#include "tests/support/Headless.h"

#include <cstdio>
#include <filesystem>

namespace {

void KnockOut(engine::GameObject& bot, engine::GameObject& by) {
    bot.GetComponent<AIBehaviour>()->WhoShootedMe = &by;
    if (auto* agent = bot.GetComponent<engine::NavMeshAgent>()) agent->setEnabled(false);
    engine::Vector3 at = bot.transform().position();
    at.y = -8;
    bot.transform().setPosition(at);
    if (auto* body = bot.GetComponent<engine::Rigidbody>()) body->setPosition(at);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: snowball_screens OUT_DIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    engine::testing::Headless app;
    engine::Prefs::SetString("KName", "雪地飞侠");
    engine::Prefs::SetInt("videoAppear", 1);
    app.Load("s1");
    app.Seconds(1.5f);
    auto& bots = app.Find("GameManager")->GetComponent<KGlobal>()->AI;
    engine::GameObject& player = *engine::FindWithTag("Player");
    // Bots 8 and 9 knock out three and two of the others, the player the rest.
    for (int i = 0; i < 10; ++i) {
        engine::GameObject& hitter = i < 3 ? *bots[8] : i < 5 ? *bots[9] : player;
        if (i != 8 && i != 9) KnockOut(*bots[static_cast<size_t>(i)], hitter);
    }
    KnockOut(*bots[9], *bots[8]);
    KnockOut(*bots[8], player);
    if (!app.RunUntil([&] { return app.Find("WinGameUI")->activeSelf(); }, 2)) {
        std::fprintf(stderr, "the win panel did not show\n");
        return 1;
    }
    app.Seconds(0.5f);
    engine::Offscreen shot;
    shot.Render(app.engine());
    const std::filesystem::path file = out / "snowball-win.png";
    if (!shot.SavePng(file)) return 1;
    std::printf("%s\n", file.c_str());
    return 0;
}
