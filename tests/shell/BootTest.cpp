/*
 * Loads the boot scene and checks which hub it opens once its three-second timer ends. The scene
 * asks its questions as it loads; a UI type answered before the end picks the hub, silence leads
 * to hub 1, and an unknown type leaves the boot scene in place.
 */
#include "ShellApp.h"

#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "shell/GlobalValue.h"
#include "shell/Scenes.h"

#include <gtest/gtest.h>

using engine::Prefs;

TEST(Boot, AFirstRunWithoutAnswersOpensHub1AfterThreeSeconds) {
    ShellApp app;
    app.Load(kBootSceneName);
    EXPECT_EQ(app.TakeMethods(), (std::vector<std::string>{"get_Show_Video_Button",
                                                           "get_Show_Cm_Button", "get_UI_Type"}));
    EXPECT_TRUE(GlobalValue::AllSoundPlay());

    app.Seconds(2.9f);
    EXPECT_EQ(app.scene(), "Boot");
    auto* fill = app.FindPath("Canvas/LoadingBar/Fill")->GetComponent<engine::Image>();
    EXPECT_GT(fill->fillAmount(), 0.9f);

    app.Seconds(0.2f);
    EXPECT_EQ(app.scene(), "GameStart1");
    // The fallback -1 tells a stored 1 from a missing key.
    EXPECT_EQ(Prefs::GetInt("uiTpyeAppear", -1), 1);
}

TEST(Boot, TheHostsAnswerBeforeTheTimerPicksHub2) {
    ShellApp app;
    app.Load(kBootSceneName);
    app.Post("GetUIType", "2");
    app.Seconds(3.1f);
    EXPECT_EQ(app.scene(), "GameStart2");
}

TEST(Boot, AnAutoHostWithHub2SwitchedOnBootsIntoHub2) {
    ShellApp app({}, engine::testing::HostKind::Auto, {.uiType = 2, .video = 1, .comment = 1});
    app.Load(kBootSceneName);
    // Slightly more than three seconds, so that rounding in the summed frame times cannot leave
    // the timer short.
    app.Seconds(3.1f);
    EXPECT_EQ(app.scene(), "GameStart2");
    EXPECT_EQ(GlobalValue::VideoAppear(), 1);
    EXPECT_EQ(GlobalValue::CommentAppear(), 1);
}

TEST(Boot, AnUnknownUiTypeStaysOnTheBootScreen) {
    ShellApp app;
    app.Load(kBootSceneName);
    app.Post("GetUIType", "3");
    app.Seconds(3.5f);
    EXPECT_EQ(app.scene(), "Boot");
}
