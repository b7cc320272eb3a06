#include "tests/app/desktop/DesktopApp.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"

#include <gtest/gtest.h>

#include <cmath>

namespace desktop_test {
namespace {

constexpr float kFrame = 1.0f / 60;

void BuildProbeScene(engine::Scene& scene) {
    scene.Create("Main Camera").AddComponent<Probe>();
    engine::GameObject& canvas = engine::Canvas::Create(scene).gameObject();
    engine::GameObject& game = canvas.CreateChild("GameButton");
    auto& rect = engine::RectTransform::Of(game);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.setSizeDelta({0, 0});
    rect.setAnchoredPosition({0, 0});
    game.AddComponent<engine::Image>();
    auto& taps = game.AddComponent<GameTaps>();
    auto& button = game.AddComponent<engine::Button>();
    button.action = "GameButton";
    engine::Ref<GameTaps> ref(taps);
    button.onClick.AddListener([ref] {
        if (ref) ++ref->clicks;
    });
}

}  // namespace

DesktopApp::DesktopApp(arcade::DesktopHostSwitches switches)
    : runtime_([&] {
          engine::RuntimeOptions o;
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
      }()) {
    engine().LoadSceneNow("Probe");
    Frames(1);
    runtime_.hostQueue().TakeAll();
}

void DesktopApp::Frames(int n) {
    for (int i = 0; i < n; ++i) runtime_.Frame(kFrame);
}

void DesktopApp::Seconds(float seconds) {
    Frames(static_cast<int>(std::ceil(seconds / kFrame - 1e-4f)));
}

void DesktopApp::Tap(engine::Vector2 screen) {
    runtime_.input().QueuePointerDown(screen);
    Frames(1);
    runtime_.input().QueuePointerUp(screen);
    Frames(1);
}

void DesktopApp::Press(std::string_view action) {
    for (engine::Button* b : engine::ActiveButtons(engine()))
        if (b->action == action) return Tap(engine::ScreenCentre(*b));
    ADD_FAILURE() << "no active button " << action;
}

bool DesktopApp::HasButton(std::string_view action) {
    for (engine::Button* b : engine::ActiveButtons(runtime_.engine()))
        if (b->action == action) return true;
    return false;
}

std::vector<engine::HostMessage> DesktopApp::Answers() {
    Frames(1);
    auto* probe = engine().Find("Main Camera")->GetComponent<Probe>();
    std::vector<engine::HostMessage> out;
    out.swap(probe->got);
    return out;
}

bool DesktopApp::Shows(std::string_view text) {
    for (const engine::Text* t : engine::DrawnTexts(runtime_.engine()))
        if (t->text() == text) return true;
    return false;
}

int DesktopApp::gameClicks() {
    return engine().Find("Canvas/GameButton")->GetComponent<GameTaps>()->clicks;
}

}  // namespace desktop_test
