/*
 * Runs the second hub by switching objects on and off and by loading scenes by name. Start sets
 * the lock from the stored comment switch, and the snake button later reads the lock's own active
 * state to choose between the rating dialog and the game. Host dialogs go through Bridge, which
 * may return null.
 */
#include "shell/MainGameManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "shell/GlobalValue.h"

void MainGameManager::Awake() {
    if (engine::Text* text = cointext ? cointext->GetComponent<engine::Text>() : nullptr)
        text->setText(std::to_string(GlobalValue::Coin()));
}

void MainGameManager::Start() {
    Show(Lock, GlobalValue::CommentAppear() == 1);
    Show(viewGroup, true);
    Show(view2Group, false);
}

// A reference that was not set is skipped, so a scene without one of the objects still works.
void MainGameManager::Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

Service* MainGameManager::Bridge(std::string_view what) {
    if (!service) engine::log::Warn("hub 2: no bridge set; {} not sent", what);
    return service.get();
}

void MainGameManager::OnRolventBtnClick() {
    engine::LoadScene("Loading");
}
void MainGameManager::OnKnifeBtnClick() {
    engine::LoadScene("1.Home");
}
void MainGameManager::OnBlockBtnClick() {
    engine::LoadScene("Block");
}
void MainGameManager::OnSnakeBtnClick() {
    // The switch itself is not read again here; a change to it shows when Start next runs.
    if (Lock && Lock->activeSelf()) {
        if (Service* bridge = Bridge("show_Cm_Dialog")) bridge->CallComment(2);
        return;
    }
    engine::LoadScene("Snake");
}
void MainGameManager::OnJumpBtnClick() {
    engine::LoadScene("2.StartJump");
}
void MainGameManager::OnExchangeBtnClick() {
    if (Service* bridge = Bridge("show_Ex_Dialog")) bridge->CallCdkey();
}
void MainGameManager::OnRewardBtnClick() {
    // BG holds the reward button and both pages, so they disappear while the panel is open.
    Show(Reward, true);
    Show(BG, false);
}
void MainGameManager::OnCloseBtnClick() {
    Show(Reward, false);
    Show(BG, true);
}
void MainGameManager::OnViewGroupViewBtnClick() {
    Show(viewGroup, true);
    Show(view2Group, false);
}
void MainGameManager::OnView2GroupViewBtnClick() {
    Show(viewGroup, false);
    Show(view2Group, true);
}
