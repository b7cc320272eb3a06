/*
 * Builds a runtime with a desktop host and two copies of one probe scene, then steps it by fixed
 * frames. The constructor loads the first scene and empties the host queue, so a test starts with
 * no old messages. Requests made by a test come back through the active scene's Probe, while taps
 * that pass the host's screens raise the count in GameTaps.
 */
#include "tests/app/desktop/DesktopApp.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"

#include <gtest/gtest.h>

namespace desktop_test {
namespace {

// The fixed step for automation: 0.1 seconds is about 6 frames, whatever the speed of the machine.
constexpr float kFrame = 1.0f / 60;

void BuildProbeScene(engine::Scene& scene) {
    scene.Create("Main Camera").AddComponent<Probe>();
    engine::GameObject& canvas = engine::Canvas::Create(scene).gameObject();
    engine::GameObject& game = canvas.CreateChild("GameButton");
    auto& rect = engine::RectTransform::Of(game);
    // Anchors on opposite corners with no extra size make the button fill its canvas, so a tap at
    // any free point counts.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.setSizeDelta({0, 0});
    rect.setAnchoredPosition({0, 0});
    game.AddComponent<engine::Image>();
    auto& taps = game.AddComponent<GameTaps>();
    auto& button = game.AddComponent<engine::Button>();
    button.action = "GameButton";
    engine::Ref<GameTaps> ref(taps);
    // The listener holds a Ref and checks it, so a click after the counter is gone does nothing.
    button.onClick.AddListener([ref] {
        if (ref) ++ref->clicks;
    });
}

}  // namespace

// host_ is declared before runtime_, so its null initializer runs first and the pointer set inside
// makeHost is kept. In the other order the initializer would wipe it.
DesktopApp::DesktopApp(arcade::DesktopHostSwitches switches)
    : runtime_([&] {
          engine::RuntimeOptions o;
          // A fixed seed keeps the runs repeatable.
          o.engine.seed = 1;
          o.makeHost = [this, switches](engine::HostMessageQueue& queue) {
              auto host = std::make_unique<arcade::DesktopHost>(queue, switches);
              host_ = host.get();
              return host;
          };
          o.registerScenes = [](engine::Engine& e) {
              e.RegisterScene("Probe", BuildProbeScene);
              e.RegisterScene("Other", BuildProbeScene);
          };
          return o;
      }()),
      automation_(runtime_, kFrame) {
    engine().LoadSceneNow("Probe");
    Frames(1);
    // Drops whatever was queued during set-up, so the first Answers holds only what the test
    // caused.
    runtime_.hostQueue().TakeAll();
}

void DesktopApp::Frames(int n) {
    automation_.Frames(n);
}

void DesktopApp::Seconds(float seconds) {
    automation_.Seconds(seconds);
}

void DesktopApp::Tap(engine::Vector2 screen) {
    automation_.Tap(screen);
}

void DesktopApp::Press(std::string_view action) {
    try {
        automation_.PressAction(action);
    } catch (const engine::AutomationError& e) {
        // Records the failure without throwing, so the test goes on and its later checks still
        // report.
        ADD_FAILURE() << e.what();
    }
}

bool DesktopApp::HasButton(std::string_view action) {
    return automation_.ButtonFor(action) != nullptr;
}

std::vector<engine::HostMessage> DesktopApp::Answers() {
    Frames(1);
    // Looked up on each call, because a scene load brings another "Main Camera" with its own,
    // empty list.
    auto* probe = engine().Find("Main Camera")->GetComponent<Probe>();
    std::vector<engine::HostMessage> out;
    // The swap leaves the probe's list empty, so no answer is reported twice.
    out.swap(probe->got);
    return out;
}

bool DesktopApp::Shows(std::string_view text) {
    for (const engine::Text* t : engine::DrawnTexts(runtime_.engine()))
        if (t->text() == text) return true;
    return false;
}

int DesktopApp::gameClicks() {
    return automation_.FindByPath("Canvas/GameButton")->GetComponent<GameTaps>()->clicks;
}

}  // namespace desktop_test
