/*
 * Drives small UI components through simulated frames and checks their visible or stored results:
 * scale, alpha, settings, host calls and scene changes. The fixture's tests start in a bare scene,
 * add their own objects, run frames so the components start and update, then feed input or call a
 * handler. Many checks depend on exact frame counts, so an added or dropped frame can move one
 * across a timing edge.
 */
#include "ShellApp.h"

#include "engine/prefs/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiQuery.h"
#include "shell/ButtonEffect.h"
#include "shell/ExtensionMethods.h"
#include "shell/GlobalValue.h"
#include "shell/SceneKit.h"
#include "shell/VibrationButton.h"
#include "shell/VideoRewardScripts.h"
#include "shell/destroyAfterTime.h"
#include "shell/qmtbBack.h"
#include "shell/retry.h"

#include <gtest/gtest.h>

using engine::Prefs;
using engine::Vector3;

namespace {

void Empty(engine::Engine& e) {
    e.RegisterScene("Empty", [](engine::Scene& s) { MakeMainCamera(s); });
}

// GoogleTest builds a new fixture for each test, so no app is shared. scene() asks the engine on
// each call and so follows a scene change.
struct Widgets : ::testing::Test {
    ShellApp app{Empty};
    void SetUp() override { app.Load("Empty"); }
    engine::Scene& scene() { return app.engine().activeScene(); }
};

}  // namespace

// The checks fall after 29, 59, 89 and 119 frames, just before each half-second boundary at 60
// frames a second. A full cycle takes about two seconds: x up, x down, y up, y down.
TEST_F(Widgets, TheTwoAxisPulseSwellsXThenYAndStopsAt115) {
    engine::GameObject& o = scene().Create("Play");
    o.setTag("ButtonScale1");
    o.AddComponent<ButtonEffect>();
    app.Frames(29);  // 0.48 s: x has passed 1.15 and is held there
    EXPECT_EQ(o.transform().localScale(), Vector3(1.15f, 1, 1));
    app.Frames(30);  // 0.98 s: x back down, snapped to 1
    EXPECT_EQ(o.transform().localScale(), Vector3(1, 1, 1));
    app.Frames(30);  // 1.48 s: now y
    EXPECT_EQ(o.transform().localScale(), Vector3(1, 1.15f, 1));
    app.Frames(30);
    EXPECT_EQ(o.transform().localScale(), Vector3(1, 1, 1));
    app.Frames(20);  // the cycle restarted: x again
    EXPECT_GT(o.transform().localScale().x, 1.05f);
    EXPECT_EQ(o.transform().localScale().y, 1);
}

TEST_F(Widgets, TheSlowPulseBreathesAndSettlesBackAtOne) {
    engine::GameObject& o = scene().Create("Play");
    o.setTag("ButtonScale2");
    o.AddComponent<ButtonEffect>();
    float top = 0;
    for (int i = 0; i < 72; ++i) {
        app.Frames(1);
        top = std::max(top, o.transform().localScale().x);
    }
    // Growth compounds by 1.0015 a frame, so 36 frames reach about 1.0554. One step there is about
    // 0.0016, so the 0.002 tolerance admits a peak one frame early or late.
    EXPECT_NEAR(top, std::pow(1.0015f, 36.0f), 2e-3f);
    EXPECT_LT(o.transform().localScale().x, 1.0f);  // shrinking by the same share ends below 1
    // 36 steps up and 36 down leave about (1.0015 * 0.9985)^36 = 0.99992, so the exact 1 found
    // after two more frames comes from a snap, not from the shrinking.
    app.Frames(2);
    EXPECT_EQ(o.transform().localScale(), Vector3(1, 1, 1));
    app.Frames(10);
    EXPECT_GT(o.transform().localScale().z, 1.0f);  // breathing again, on every axis
}

TEST_F(Widgets, AnUntaggedEffectOnlyAnswersThePointer) {
    engine::GameObject& canvas = MakeCanvas(scene());
    int clicks = 0;
    engine::Button& button =
        MakeButton(canvas, "Play", "Play", {{540, 960}, {300, 120}}, "", {}, "", [&] { ++clicks; });
    button.gameObject().AddComponent<ButtonEffect>();
    const engine::Transform& t = button.transform();
    app.Frames(30);
    EXPECT_EQ(t.localScale(), Vector3(1, 1, 1));

    // Queued input takes effect in the next frame, hence one frame after each event. Release
    // returns to 1.2, not 1, because the pointer still rests on the button; moving off it restores
    // 1.
    app.input().QueuePointerMove({540, 960});
    app.Frames(1);
    EXPECT_EQ(t.localScale(), Vector3(1.2f));
    app.input().QueuePointerDown({540, 960});
    app.Frames(1);
    EXPECT_EQ(t.localScale(), Vector3(0.8f));
    app.input().QueuePointerUp({540, 960});
    app.Frames(1);
    EXPECT_EQ(t.localScale(), Vector3(1.2f));
    EXPECT_EQ(clicks, 1);  // the button under the effect still clicks
    app.input().QueuePointerMove({100, 100});
    app.Frames(1);
    EXPECT_EQ(t.localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(ButtonEffect::Instance.get(), button.gameObject().GetComponent<ButtonEffect>());
}

TEST_F(Widgets, AHintFadesOnTheFirstTapAndLaterTapsDoNotRestartIt) {
    engine::GameObject& hint = scene().Create("Hint");
    engine::GameObject& sprite = hint.CreateChild("Finger");
    auto& renderer = sprite.AddComponent<engine::SpriteRenderer>();
    renderer.setSprite({.name = "hint/finger"});
    auto& dismiss = sprite.AddComponent<destroyAfterTime>();
    app.Frames(30);
    EXPECT_FALSE(dismiss.Done);
    EXPECT_EQ(renderer.alpha(), 1);

    app.Tap({200, 200});
    EXPECT_TRUE(dismiss.Done);
    app.Seconds(0.4f);
    const float halfway = renderer.alpha();
    EXPECT_LT(halfway, 0.7f);
    app.Tap({800, 800});
    EXPECT_LT(renderer.alpha(), halfway);  // still fading down, not back from 1

    // 0.45 s after the first tap. The hint goes a second after the first tap, not the second.
    engine::Ref<engine::GameObject> gone(hint);
    // The two checks fall about 0.9 s and 1.1 s after the first tap, either side of the one-second
    // limit. Had the second tap restarted the wait, the hint would last until about 1.45 s and the
    // last check would fail.
    app.Seconds(0.45f);
    EXPECT_TRUE(gone);
    app.Seconds(0.2f);
    EXPECT_FALSE(gone);
}

TEST_F(Widgets, AHintWithoutAParentRemovesItself) {
    engine::GameObject& sprite = scene().Create("Finger");
    sprite.AddComponent<engine::SpriteRenderer>();
    sprite.AddComponent<destroyAfterTime>();
    engine::Ref<engine::GameObject> ref(sprite);
    app.Frames(1);
    app.Tap({540, 960});
    app.Seconds(1.05f);
    EXPECT_FALSE(ref);
}

TEST_F(Widgets, TheVibrationSwitchStartsOnAndItsFirstToggleStoresZero) {
    engine::GameObject& canvas = MakeCanvas(scene());
    engine::Image& image = MakeImage(canvas, "VibrationButton", {{900, 1800}, {120, 120}}, "");
    auto& button = image.gameObject().AddComponent<VibrationButton>();
    button.buttonImage = &image;
    button.vibrationSprites = {"ui/vibration_on", "ui/vibration_off"};
    app.Frames(1);
    EXPECT_EQ(VibrationButton::instance.get(), &button);
    EXPECT_TRUE(VibrationButton::vibrationEnabled);
    EXPECT_EQ(image.sprite, "ui/vibration_on");
    EXPECT_FALSE(Prefs::HasKey("Vibration_Mode"));

    button.ToggleVibrationMode();
    app.Frames(1);
    // The fallback of -1 tells a stored 0 apart from a missing key.
    EXPECT_EQ(Prefs::GetInt("Vibration_Mode", -1), 0);
    EXPECT_EQ(image.sprite, "ui/vibration_off");
    button.ToggleVibrationMode();
    EXPECT_EQ(Prefs::GetInt("Vibration_Mode", -1), 1);
}

TEST_F(Widgets, AStoredOffStartsTheVibrationSwitchOff) {
    // Stored before the component exists, because the switch takes its starting state from this
    // key.
    Prefs::SetInt("Vibration_Mode", 0);
    scene().Create("VibrationButton").AddComponent<VibrationButton>();
    app.Frames(1);
    EXPECT_FALSE(VibrationButton::vibrationEnabled);
}

TEST_F(Widgets, TheArenaVideoButtonShowsOnlyWithVideosAndAsksForOrder5) {
    for (int video : {0, 1}) {
        GlobalValue::VideoAppear(video);
        auto& button = scene().Create("VideoReward").AddComponent<VideoRewardScripts>();
        button.service = Service::OnMainCamera();
        app.Frames(1);
        EXPECT_EQ(button.gameObject().activeSelf(), video == 1);
    }
    // The loop leaves two objects of this name: the one made with video 0 is inactive, the one
    // made with video 1 active.
    auto* shown = app.engine().Find("VideoReward")->GetComponent<VideoRewardScripts>();
    // Drains the calls recorded so far, so the comparison below sees only what the click sends.
    app.TakeCalls();
    shown->rewardBtnClick();
    EXPECT_EQ(app.TakeCalls(), (std::vector<engine::HostCall>{{"show_Inter_Video_Ad", {5}}}));
    app.Post("GetVideoCallback", "true");
    app.Frames(1);
    EXPECT_EQ(Prefs::GetInt("NumberTime"), 4);
}

TEST_F(Widgets, TheArenaRetryReopensTheArenaAndBackReturnsToTheStoredHub) {
    GlobalValue::UITpyeAppear(2);
    app.Load("QMTB");
    // The scene name is the same before and after a retry, so it takes a Ref to an object of the
    // old arena to prove the reload.
    engine::Ref<engine::GameObject> first = &scene().Create("Retry");
    first->AddComponent<retry>().retryy();
    app.Frames(1);
    EXPECT_EQ(app.scene(), "QMTB");
    EXPECT_FALSE(first);  // a fresh arena

    scene().Create("Back").AddComponent<qmtbBack>().Back();
    app.Frames(1);
    EXPECT_EQ(app.scene(), "GameStart2");
}

TEST(ExtensionMethods, RemapIsLinearAndClampedOnlyAbove) {
    struct Case {
        float value, from1, to1, from2, to2, remap, clamped;
    };
    // 2 in 1..3 gives (2-1)/(3-1) = 0.5, hence 15 in 10..20. 15 in 0..10 gives 150, cut to 100,
    // while -5 keeps its -50. The last row has a reversed source range: (0-10)/(0-10) = 1.
    for (const Case& c : std::vector<Case>{{5, 0, 10, 0, 100, 50, 50},
                                           {15, 0, 10, 0, 100, 150, 100},
                                           {-5, 0, 10, 0, 100, -50, -50},
                                           {2, 1, 3, 10, 20, 15, 15},
                                           {0, 10, 0, 0, 1, 1, 1}}) {
        EXPECT_FLOAT_EQ(ExtensionMethods::Remap(c.value, c.from1, c.to1, c.from2, c.to2), c.remap);
        EXPECT_FLOAT_EQ(ExtensionMethods::RemapClamped(c.value, c.from1, c.to1, c.from2, c.to2),
                        c.clamped);
    }
}
