// The shell's pictures: every sprite its scenes name is registered, and every picture paints at
// the size it is shown at.
#include "engine/art/Art.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Image.h"
#include "shell/Scenes.h"
#include "shell/ShellArt.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace art = engine::art;

namespace {

// Every scene the shell builds: its own, and the placeholders of every scene the hubs open.
const char* const kScenes[] = {"Boot",      "GameStart1", "GameStart2", "Gameplay", "QMTB",
                               "EnterName", "VRDN",       "scene",      "1.Home",   "1.Game",
                               "MainMenu",  "Loading",    "Block",      "Snake",    "2.StartJump"};

// The fixed seed keeps runs repeatable. The placeholders are registered after the shell's own
// scenes, the same order ShellApp uses.
engine::RuntimeOptions ShellOptions() {
    engine::RuntimeOptions o;
    o.engine.seed = 1;
    o.registerScenes = [](engine::Engine& e) {
        RegisterShellScenes(e);
        RegisterPlaceholderScenes(e);
    };
    return o;
}

// Sprite names of every Image and SpriteRenderer of the loaded scenes, inactive ones included,
// with the scene and object that named them.
std::map<std::string, std::string> SpritesOfAllScenes() {
    // One runtime serves all the scenes, which are loaded in turn.
    engine::Runtime runtime(ShellOptions());
    engine::Engine& e = runtime.engine();
    std::map<std::string, std::string> sprites;
    for (const char* scene : kScenes) {
        EXPECT_TRUE(e.HasScene(scene)) << scene;
        // A scene that fails to load is passed over, so the others are still collected; a missing
        // one has already been recorded as a failure by the line above.
        if (!e.LoadSceneNow(scene)) continue;
        // One frame lets the scene's start code run, so sprites it sets are collected too.
        runtime.Frame(1.0f / 60);
        for (engine::GameObject* o : e.AllObjects()) {
            // An object can carry several images, so all of them are read. Unnamed sprites are
            // left out, and emplace keeps the first place a name was seen, so a sprite used in
            // many scenes is reported under the earliest one in the list.
            for (engine::Image* image : o->GetComponents<engine::Image>())
                if (!image->sprite.empty())
                    sprites.emplace(image->sprite, std::string(scene) + ": " + o->name());
            for (engine::SpriteRenderer* r : o->GetComponents<engine::SpriteRenderer>())
                if (!r->sprite().name.empty())
                    sprites.emplace(r->sprite().name, std::string(scene) + ": " + o->name());
        }
    }
    return sprites;
}

}  // namespace

TEST(ShellArt, EverySpriteTheShellScenesNameIsRegistered) {
    const std::map<std::string, std::string> sprites = SpritesOfAllScenes();
    // Guards against an empty pass: if the scenes yielded no sprites, the loop below would have
    // nothing to fail on.
    EXPECT_GT(sprites.size(), 20u);
    for (const auto& [name, where] : sprites)
        EXPECT_TRUE(art::Has(name)) << "'" << name << "' (" << where << ") has no painter";
}

TEST(ShellArt, RegisteringTheScenesRegistersThePictures) {
    // No scene is loaded here, so the pictures have to be there from registering the scenes alone.
    engine::Runtime runtime(ShellOptions());
    for (const char* name :
         {"ui/button_gold", "ui/card", "ui/dim", "ui/toast", "ui/video", "ui/star", "ui/close",
          "ui/coin", "ui/lock", "hub/bg1", "hub/tile_knife", "hub2/bg", "boot/logo"})
        EXPECT_TRUE(art::Has(name)) << name;
}

TEST(ShellArt, EveryPicturePaintsAtItsSizeWithItsPixels) {
    // No runtime is built in this test, so the pictures are registered by hand.
    RegisterShellArt();
    // Only these names have a fixed size to meet; any other registered picture is checked just for
    // being consistent and not blank.
    const std::map<std::string, std::pair<int, int>> sizes{{"boot/bg", {1080, 1920}},
                                                           {"hub/bg1", {1080, 1920}},
                                                           {"hub2/bg", {1080, 1920}},
                                                           {"hub2/reward_panel", {1080, 1920}},
                                                           {"hub/tile_crowd", {440, 440}},
                                                           {"hub/tile_knife", {440, 440}},
                                                           {"hub/tile_locked", {440, 440}},
                                                           {"hub2/tile_roll", {920, 300}},
                                                           {"hub/shop_panel", {900, 1300}},
                                                           {"ui/button_gold", {300, 140}},
                                                           {"ui/button_blue", {300, 140}},
                                                           {"ui/button_gray", {300, 140}},
                                                           {"ui/dim", {4, 4}},
                                                           {"boot/logo", {480, 480}}};
    for (const std::string& name : art::Names()) {
        if (name.starts_with("test/")) continue;  // the registry tests' own
        const art::PictureRef p = art::Get(name);
        // Stops the test on a null picture, since the lines below read through it.
        ASSERT_NE(p, nullptr) << name;
        EXPECT_FALSE(p->empty()) << name;
        // The cast comes first so that the product is worked out in size_t and not in a narrower
        // int.
        EXPECT_EQ(p->pixels.size(), static_cast<size_t>(p->width) * p->height) << name;
        auto it = sizes.find(name);
        if (it != sizes.end()) {
            EXPECT_EQ(p->width, it->second.first) << name;
            EXPECT_EQ(p->height, it->second.second) << name;
        }
        // Something is drawn.
        bool any = false;
        // The top eight bits of a pixel are its alpha, so a single pixel that is not fully
        // transparent is enough.
        for (uint32_t px : p->pixels) any = any || (px >> 24) != 0;
        EXPECT_TRUE(any) << name << " is blank";
    }
}

TEST(ShellArt, ButtonsCarryNineSliceBordersAndTilesHaveRoundCorners) {
    RegisterShellArt();
    // A nine-slice picture keeps its corners and stretches the middle, so it needs a border on all
    // four sides.
    for (const char* name : {"ui/button_gold", "ui/button_blue", "ui/button_gray", "ui/card",
                             "ui/toast", "ui/panel", "ui/progress_bg", "hub/coin_pill"}) {
        const art::PictureRef p = art::Get(name);
        ASSERT_NE(p, nullptr) << name;
        EXPECT_GT(p->borderLeft, 0) << name;
        EXPECT_GT(p->borderRight, 0) << name;
        EXPECT_GT(p->borderTop, 0) << name;
        EXPECT_GT(p->borderBottom, 0) << name;
        // Opposite borders may meet but not overlap: with a width of 300, a left and right border
        // of 150 each would just pass.
        EXPECT_LE(p->borderLeft + p->borderRight, p->width) << name;
        EXPECT_LE(p->borderTop + p->borderBottom, p->height) << name;
    }
    const art::PictureRef tile = art::Get("hub/tile_keeper");
    ASSERT_NE(tile, nullptr);
    // Pixels are stored row by row, so (12, 8) is at index 8 * width + 12. The shift leaves the
    // alpha, from 0 for clear to 255 for opaque.
    auto alpha = [&](int x, int y) {
        return tile->pixels[static_cast<size_t>(y) * tile->width + x] >> 24;
    };
    EXPECT_LT(alpha(12, 8), 40u);      // the rounded corner (a faint shadow at most)
    EXPECT_EQ(alpha(220, 200), 255u);  // the picture
    // The backgrounds are opaque everywhere.
    const art::PictureRef bg = art::Get("hub/bg1");
    ASSERT_NE(bg, nullptr);
    // An assertion and not an expectation, so the first see-through pixel ends the test; a 1080 by
    // 1920 background has 2073600 pixels that could each report a failure.
    for (uint32_t px : bg->pixels) ASSERT_EQ(px >> 24, 255u);
}
