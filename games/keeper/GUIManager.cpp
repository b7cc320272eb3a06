/*
 * Shows and hides the keeper scene's panels and wires the menu's video and rating buttons. Start
 * finds the Service on the main camera and adds the click handlers; other panels reach the methods
 * through instance. Panels are switched by activating their object, except pause and tutorial,
 * whose own Activate is called.
 */
#include "games/keeper/GUIManager.h"

#include "engine/core/Engine.h"
#include "engine/host/Host.h"
#include "engine/ui/Button.h"
#include "games/keeper/GameOverGUI.h"
#include "games/keeper/InGameGUI.h"
#include "games/keeper/MainMenuGUI.h"
#include "games/keeper/OneMoreChanceGUI.h"
#include "games/keeper/PauseGUI.h"
#include "games/keeper/ShopGUI.h"
#include "games/keeper/ShopHandler.h"
#include "games/keeper/TutorialGUI.h"
#include "games/keeper/VantrelGameManager.h"
#include "shell/GlobalValue.h"
#include "shell/Service.h"

namespace {

void Show(engine::Component* panel, bool on) {
    if (panel) panel->gameObject().SetActive(on);
}

}  // namespace

void GUIManager::Start() {
    if (engine::GameObject* camera = engine::Find("Main Camera"))
        service = camera->GetComponent<Service>();
    // The handlers hold a Ref, not a raw pointer, and ask it again at each click, so a click after
    // the manager is gone does nothing.
    engine::Ref<GUIManager> self(this);
    if (engine::Button* video = VideoBtn.get()) {
        video->gameObject().SetActive(GlobalValue::VideoAppear() == 1);
        video->onClick.AddListener([self] {
            if (GUIManager* m = self.get())
                if (Service* s = m->service.get()) s->CallVideo(kMenuVideoOrder);
        });
    }
    if (engine::Button* comment = CommentBtn.get()) {
        comment->gameObject().SetActive(GlobalValue::CommentAppear() == 1);
        comment->onClick.AddListener([self] {
            if (GUIManager* m = self.get())
                if (Service* s = m->service.get()) s->CallComment(kCommentOrder);
        });
    }
}

void GUIManager::ShowInGameGUI() {
    Show(inGameGUI.get(), true);
}

void GUIManager::ShowGameOverGUI() {
    if (!Service::noHost) engine::Host::Call("show_Inter_Ad");
    Show(gameOverGUI.get(), true);
}

void GUIManager::ShowMainMenuGUI() {
    // Set the state first, so code that runs as the panel wakes already sees the menu state.
    if (VantrelGameManager* round = VantrelGameManager::instance.get())
        round->gameState = GameState::menu;
    Show(mainMenuGUI.get(), true);
}

void GUIManager::HideMainMenuGUI() {
    Show(mainMenuGUI.get(), false);
}

void GUIManager::ShowShopGUI() {
    // The setting is read again at each opening, so a change counts without a scene load.
    if (engine::GameObject* video = ShopVideoBtn.get())
        video->SetActive(GlobalValue::VideoAppear() == 1);
    Show(shopGUI.get(), true);
    if (ShopHandler* shop = ShopHandler::instance.get()) shop->Activate();
}

void GUIManager::ShowPauseGUI() {
    if (PauseGUI* pause = pauseGUI.get()) pause->Activate();
}

void GUIManager::ShowTutorialGUI() {
    if (TutorialGUI* tutorial = tutorialGUI.get()) tutorial->Activate();
}

void GUIManager::HideOneMoreChanceGUI() {
    Show(oneMoreChanceGUI.get(), false);
}
