// The phone's back key: what it means depends on the scene and on the panel that is showing.
#include "engine/core/Engine.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "shell/GameHooks.h"
#include "shell/Service.h"

namespace {

bool Visible(const engine::Ref<engine::GameObject>& panel) {
    return panel && panel->activeInHierarchy();
}

}  // namespace

void Service::GameExit() {
    const std::string& scene = engine::ActiveSceneName();
    if (scene == "Gameplay" && Visible(Menu)) {
        CallUIType();
        ReturnToHub();
    } else if (scene == "EnterName") {
        GameHooks::Run(GameHook::SnowballMusicStop);
        ReturnToHub();
    } else if (scene == "scene" && Visible(GameOverGUI)) {
        engine::LoadScene("scene");
    } else if (scene == "MainMenu") {
        ReturnToHub();
    } else if (scene == "VRDN" && Visible(BackmenuButton)) {
        ReturnToHub();
    } else if (scene == "scene" && Visible(MainMenuGUI)) {
        ReturnToHub();
    } else if (scene == "GameStart1" || scene == "GameStart2") {
        engine::Host::Call("gameExit");
    }
    // Anywhere else a game is being played, and the back key does nothing.
}

void Service::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) GameExit();
}
