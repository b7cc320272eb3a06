#include "ShellApp.h"

#include "engine/ui/Button.h"
#include "engine/ui/UiQuery.h"
#include "shell/GameHooks.h"
#include "shell/GlobalValue.h"
#include "shell/Scenes.h"
#include "shell/Service.h"
#include "shell/VibrationButton.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Process-wide values a run starts with; each test is a fresh run.
void ResetStatics() {
    Service::order_num = Service::order_num1 = Service::order_num2 = Service::kNoOrder;
    Service::noHost = false;
    GlobalValue::TheRecordNumber.clear();
    VibrationButton::vibrationEnabled = true;
    for (GameHook h : {GameHook::CrowdFollowers, GameHook::SnowballRevive, GameHook::DashCoins,
                       GameHook::KeeperSpecialPoints, GameHook::SnowballMusicStop})
        GameHooks::Unregister(h);
}

engine::RuntimeOptions Options(std::function<void(engine::Engine&)> moreScenes,
                               engine::HostKind host, engine::AutoHost::Switches switches) {
    ResetStatics();
    engine::RuntimeOptions o;
    o.engine.seed = 1;
    o.host = host;
    o.switches = switches;
    o.registerScenes = [more = std::move(moreScenes)](engine::Engine& e) {
        RegisterShellScenes(e);
        if (more) more(e);
        RegisterPlaceholderScenes(e);
    };
    return o;
}

}  // namespace

ShellApp::ShellApp(std::function<void(engine::Engine&)> moreScenes, engine::HostKind host,
                   engine::AutoHost::Switches switches)
    : runtime_(Options(std::move(moreScenes), host, switches)) {}

void ShellApp::Load(std::string_view name) {
    ASSERT_TRUE(engine().LoadSceneNow(name)) << name;
    Frames(1);
}

void ShellApp::Frames(int n) {
    for (int i = 0; i < n; ++i) runtime_.Frame(kDt);
}

void ShellApp::Seconds(float seconds) {
    Frames(static_cast<int>(std::ceil(seconds / kDt - 1e-4f)));
}

void ShellApp::Tap(engine::Vector2 screen) {
    input().QueuePointerDown(screen);
    Frames(1);
    input().QueuePointerUp(screen);
    Frames(1);
}

bool ShellApp::HasButton(std::string_view action) {
    for (engine::Button* b : engine::ActiveButtons(engine()))
        if (b->action == action) return true;
    return false;
}

void ShellApp::Press(std::string_view action) {
    // The top-most button of that action, as a finger would find it.
    engine::Button* target = nullptr;
    for (engine::Button* b : engine::ActiveButtons(engine()))
        if (b->action == action) target = b;
    ASSERT_NE(target, nullptr) << "no active button calls " << action << " in " << scene();
    Tap(engine::ScreenCentre(*target));
}

void ShellApp::Key(engine::KeyCode key) {
    input().QueueKeyDown(key);
    Frames(1);
    input().QueueKeyUp(key);
    Frames(1);
}

void ShellApp::Post(std::string_view operation, std::string_view argument) {
    runtime_.hostQueue().Post(operation, argument);
}

std::vector<std::string> ShellApp::TakeMethods() {
    std::vector<std::string> out;
    for (const engine::HostCall& c : TakeCalls()) out.push_back(c.method);
    return out;
}

engine::GameObject* ShellApp::Find(std::string_view name) {
    return engine().FindIncludingInactive(name);
}

engine::GameObject* ShellApp::FindPath(std::string_view path) {
    size_t slash = path.find('/');
    std::string_view root = path.substr(0, slash);
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (engine::GameObject* o : engine().AllObjects())
        if (&o->scene() == &engine().activeScene() && !o->transform().parent() && o->name() == root)
            if (engine::Transform* t = rest.empty() ? &o->transform() : o->transform().Find(rest))
                return &t->gameObject();
    return nullptr;
}
