// art_preview: writes pictures of the art registry as PNG files for a person to look at.
//   art_preview OUT_DIR            every registered picture, and a contact sheet of them all
//   art_preview OUT_DIR --scenes   also the shell's scenes drawn offscreen at 1080 × 1920
// Not a test: a tool for the art's authors (docs/art.md, "Looking at pictures").
#include "engine/art/Art.h"
#include "engine/art/Canvas2D.h"
#include "engine/art/PngFile.h"
#include "engine/art/UiArt.h"
#include "engine/core/Log.h"

#ifdef ARCADE_PREVIEW_SCENES
#include "engine/runtime/Runtime.h"
#include "engine/sdl/Offscreen.h"
#include "shell/Scenes.h"
#include "shell/ShellArt.h"
#endif

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace art = engine::art;
namespace fs = std::filesystem;

namespace {

std::string FileName(std::string name) {
    for (char& c : name)
        if (c == '/') c = '_';
    return name + ".png";
}

// Every picture on one sheet: a dark and a light half, so both edges can be judged.
art::Picture Sheet(const std::vector<std::string>& names) {
    const int cell = 300, cols = 6;
    const int rows = static_cast<int>((names.size() + cols - 1) / cols);
    art::Canvas2D c(cols * cell, std::max(rows, 1) * cell);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            const bool light = (x + y) % 2 == 1;
            c.FillRect({static_cast<float>(x * cell), static_cast<float>(y * cell),
                        static_cast<float>(cell), static_cast<float>(cell)},
                       art::Rgba::Hex(light ? 0xd8dce4 : 0x2a3342));
        }
    for (size_t i = 0; i < names.size(); ++i) {
        const art::PictureRef p = art::Get(names[i]);
        if (!p || p->empty()) continue;
        const float fit = std::min(
            {1.0f, 280.0f / static_cast<float>(p->width), 280.0f / static_cast<float>(p->height)});
        const float w = static_cast<float>(p->width) * fit, h = static_cast<float>(p->height) * fit;
        const float x = static_cast<float>((i % cols) * cell) + (cell - w) / 2;
        const float y = static_cast<float>((i / cols) * cell) + (cell - h) / 2;
        c.DrawPicture(*p, {x, y, w, h});
    }
    return c.ToPicture();
}

}  // namespace

int main(int argc, char** argv) {
    engine::log::Init();
    if (argc < 2) {
        std::fprintf(stderr, "usage: art_preview OUT_DIR [--scenes]\n");
        return 2;
    }
    const fs::path out = argv[1];
    const bool scenes = argc > 2 && std::string(argv[2]) == "--scenes";
    fs::create_directories(out);
#ifdef ARCADE_PREVIEW_SCENES
    RegisterShellArt();
#else
    art::RegisterUiArt();
#endif
    const std::vector<std::string> names = art::Names();
    for (const std::string& name : names) {
        const auto start = std::chrono::steady_clock::now();
        const art::PictureRef p = art::Get(name);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        if (!p) continue;
        std::printf("%-24s %4d x %-4d %7.1f ms\n", name.c_str(), p->width, p->height, ms);
        art::SavePng(*p, out / FileName(name));
    }
    art::SavePng(Sheet(names), out / "sheet.png");
    std::printf("%zu pictures in %s\n", names.size(), out.c_str());

#ifdef ARCADE_PREVIEW_SCENES
    if (scenes) {
        engine::RuntimeOptions o;
        o.registerScenes = [](engine::Engine& e) {
            RegisterShellScenes(e);
            RegisterPlaceholderScenes(e);
        };
        engine::Runtime runtime(o);
        engine::Engine& e = runtime.engine();
        engine::Offscreen shot(1080, 1920);
        auto frames = [&](int n) {
            for (int i = 0; i < n; ++i) runtime.Frame(1.0f / 60);
        };
        auto save = [&](const std::string& name) {
            shot.Render(e);
            shot.SavePng(out / ("scene_" + name + ".png"));
        };
        auto show = [&](const char* name, bool shown) {
            if (engine::GameObject* g = e.FindIncludingInactive(name)) g->SetActive(shown);
        };
        for (const char* scene :
             {"Boot", "GameStart1", "GameStart2", "Gameplay", "VRDN", "Snake"}) {
            e.LoadSceneNow(scene);
            frames(30);
            save(scene);
        }
        // Hub 1 with game 5 locked (the comment switch on), then with its shop open.
        e.LoadSceneNow("GameStart1");
        runtime.hostQueue().Post("GetValueOfCommentCallback", "1");
        frames(3);
        save("GameStart1_locked");
        show("Shop", true);
        frames(2);
        save("GameStart1_shop");
        // Hub 2's second page (the snake locked) and its reward panel.
        e.LoadSceneNow("GameStart2");
        frames(2);
        show("viewGroup", false);
        show("view2Group", true);
        frames(2);
        save("GameStart2_page2");
        show("BG", false);
        show("Reward", true);
        frames(2);
        save("GameStart2_reward");
    }
#else
    if (scenes) std::fprintf(stderr, "built without the shell and SDL: no scenes\n");
#endif
    return 0;
}
