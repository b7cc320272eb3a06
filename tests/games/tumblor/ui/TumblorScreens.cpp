// tumblor_screens OUT_DIR: draws an obstacle run in full flight into OUT_DIR/tumblor-run.png
// (docs/screens): the super chain's aura, the magnet drawing coins, a bar conveyor ahead. A
// scripted player cannot make a power-up turn up on cue, so this stages one headless: the
// power-ups are placed on the cube and picked up by the game itself.
#include "engine/prefs/Prefs.h"
#include "engine/sdl/Offscreen.h"
#include "games/tumblor/GameManager.h"
#include "games/tumblor/ObjectPool.h"
#include "games/tumblor/PlayerController.h"
#include "tests/support/Headless.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tumblor_screens OUT_DIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    engine::testing::Headless app;
    app.Load("VRDN");
    app.automation().PressPath("MainCanvas/ModeButtons/Mode1Btn");
    app.Seconds(0.5f);
    auto& pool = *Tumblor::ObjectPool::Instance;
    auto& cube = *Tumblor::GameManager::Instance->playerController;
    Tumblor::GameManager::Instance->PowerCount = 2;
    pool.Place("MagnetPower", cube.transform().position());
    pool.Place("SuperPower", cube.transform().position());
    app.Frames(2);
    const engine::Vector3 at = cube.transform().position();
    for (int i = 0; i < 10; ++i)
        pool.Place("Diamond",
                   at + engine::Vector3{1.2f + 0.45f * static_cast<float>(i),
                                        2.2f + std::sin(0.8f * static_cast<float>(i)), 0});
    app.Frames(9);
    engine::Offscreen screen;
    screen.Render(app.engine());
    const auto file = out / "tumblor-run.png";
    if (!screen.SavePng(file)) {
        std::fprintf(stderr, "could not write %s\n", file.string().c_str());
        return 1;
    }
    std::printf("%s\n", file.string().c_str());
    return 0;
}
