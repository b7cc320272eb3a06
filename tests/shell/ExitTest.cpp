#include "ShellApp.h"

#include "shell/GameHooks.h"
#include "shell/GlobalValue.h"
#include "shell/SceneKit.h"
#include "shell/Service.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Small stand-ins for the game scenes, with the panels the back key looks at (all visible).
void GameScenes(engine::Engine& e) {
    // The panel list is copied into the returned builder, which outlives this call and runs again
    // at each load.
    auto withPanels = [](std::vector<std::pair<const char*, const char*>> panels) {
        return [panels](engine::Scene& s) {
            MakeMainCamera(s);
            std::map<std::string, engine::GameObject*> roots;
            for (auto [root, child] : panels) {
                // A new map entry starts as null, so "GUIs" is created once and takes both of its
                // panels as children.
                auto& r = roots[root];
                if (!r) r = &s.Create(root);
                r->CreateChild(child);
            }
        };
    };
    e.RegisterScene("Gameplay", withPanels({{"Canvas", "Menu"}}));
    e.RegisterScene("scene", withPanels({{"GUIs", "GameOverGUI"}, {"GUIs", "MainMenuGUI"}}));
    e.RegisterScene("VRDN", withPanels({{"MainCanvas", "BackmenuButton"}}));
    e.RegisterScene("EnterName", withPanels({}));
    e.RegisterScene("MainMenu", withPanels({}));
    e.RegisterScene("Round", withPanels({}));
}

struct Exit : ::testing::Test {
    ShellApp app{GameScenes};
    void Hide(const char* name) { app.Find(name)->SetActive(false); }
    // Presses the back key; gives the scene it leads to.
    std::string Back() {
        app.Key(engine::KeyCode::Escape);
        return app.scene();
    }
};

}  // namespace

TEST_F(Exit, TheCrowdMenuAsksForTheUiTypeAndReturnsOnlyWhileShowing) {
    app.Load("Gameplay");
    Hide("Menu");
    EXPECT_EQ(Back(), "Gameplay");
    // Find also returns hidden objects, which lets the test show the panel again.
    app.Find("Menu")->SetActive(true);
    app.TakeCalls();
    EXPECT_EQ(Back(), "GameStart1");
    // Just the first call is compared, since the hub that opens sends requests of its own after
    // it.
    EXPECT_EQ(app.TakeMethods().front(), "get_UI_Type");
}

TEST_F(Exit, AKeptCanvasOfAnEarlierSceneDoesNotHideTheCrowdMenu) {
    // This kept object shares the root's name but has no "Menu", so looking at the first "Canvas"
    // alone could miss the panel.
    engine::GameObject& kept = app.engine().CreateObject("Canvas");
    app.engine().DontDestroyOnLoad(kept);
    app.Load("Gameplay");
    EXPECT_EQ(Back(), "GameStart1");
}

TEST_F(Exit, TheSnowballNameScreenStopsItsMusicAndReturnsToTheStoredHub) {
    int stopped = 0;
    GameHooks::Register(GameHook::SnowballMusicStop, [&] { return ++stopped, true; });
    // The stored type picks the hub to return to, here GameStart2.
    GlobalValue::UITpyeAppear(2);
    app.Load("EnterName");
    EXPECT_EQ(Back(), "GameStart2");
    EXPECT_EQ(stopped, 1);
}

TEST_F(Exit, TheKeeperGameRestartsFromGameOverAndLeavesFromItsMenu) {
    app.Load("scene");
    app.Find("GameOverGUI")->setName("OldGameOverGUI");  // the restart builds a fresh one
    EXPECT_EQ(Back(), "scene");
    // The scene's name is the same before and after a restart; the missing renamed panel proves
    // that it was rebuilt.
    EXPECT_EQ(app.Find("OldGameOverGUI"), nullptr);

    // Game over takes precedence while both panels show, so it must be hidden before the menu can
    // lead to the hub.
    Hide("GameOverGUI");
    EXPECT_EQ(Back(), "GameStart1");

    app.Load("scene");
    Hide("GameOverGUI");
    Hide("MainMenuGUI");
    EXPECT_EQ(Back(), "scene");
    EXPECT_NE(app.Find("MainMenuGUI"), nullptr);  // nothing happened: the panels stay hidden
    EXPECT_FALSE(app.Find("MainMenuGUI")->activeSelf());
}

TEST_F(Exit, TheDashGameLeavesOnlyWhileItsBackButtonShows) {
    app.Load("VRDN");
    Hide("BackmenuButton");
    EXPECT_EQ(Back(), "VRDN");
    app.Find("BackmenuButton")->SetActive(true);
    EXPECT_EQ(Back(), "GameStart1");
}

TEST_F(Exit, AMenuSceneReturnsAndAGameInPlayIgnoresTheKey) {
    app.Load("MainMenu");
    EXPECT_EQ(Back(), "GameStart1");
    app.Load("Round");
    app.TakeCalls();
    EXPECT_EQ(Back(), "Round");
    EXPECT_TRUE(app.TakeCalls().empty());
}

TEST_F(Exit, OnEitherHubTheKeyAsksTheHostToLeaveTheApp) {
    for (const char* hub : {"GameStart1", "GameStart2"}) {
        app.Load(hub);
        // Drops the requests the hub made while loading, so that gameExit must be the one call the
        // key causes.
        app.TakeCalls();
        EXPECT_EQ(Back(), hub);
        EXPECT_EQ(app.TakeMethods(), std::vector<std::string>{"gameExit"}) << hub;
    }
}

TEST(ExitWithAutoHost, LeavingTheHubRaisesTheQuitFlag) {
    ShellApp app({}, engine::testing::HostKind::Auto);
    app.Load("GameStart1");
    EXPECT_FALSE(app.runtime().exitRequested());
    app.Key(engine::KeyCode::Escape);
    // The key raises the flag and no more: the hub stays loaded, and ending the run is left to
    // whoever reads the flag.
    EXPECT_TRUE(app.runtime().exitRequested());
    EXPECT_EQ(app.scene(), "GameStart1");
}
