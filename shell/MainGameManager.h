// MainGameManager: hub 2. Two pages of game buttons (only the knife game belongs to this app; the
// others open scenes by name), the coin text, a reward panel over the background, and a lock over
// the snake game that asks for a rating while the host wants one.
#pragma once

#include "shell/Service.h"

class MainGameManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> Lock;  // over the snake game's button
    engine::Ref<Service> service;          // set by the scene
    engine::Ref<engine::GameObject> BG;
    engine::Ref<engine::GameObject> Reward;
    engine::Ref<engine::GameObject> cointext;  // carries the coin Text
    engine::Ref<engine::GameObject> viewGroup;
    engine::Ref<engine::GameObject> view2Group;

    // Shows the stored coins.
    void Awake() override;
    // The lock follows the comment switch as it is when the hub starts; the first page shows.
    void Start() override;

    void OnRolventBtnClick();   // "Loading"
    void OnKnifeBtnClick();     // "1.Home"
    void OnBlockBtnClick();     // "Block"
    void OnSnakeBtnClick();     // the rating dialog (order 2) while locked, else "Snake"
    void OnJumpBtnClick();      // "2.StartJump"
    void OnExchangeBtnClick();  // the exchange-code dialog
    void OnRewardBtnClick();    // the reward panel replaces the background
    void OnCloseBtnClick();     // and back
    void OnViewGroupViewBtnClick();
    void OnView2GroupViewBtnClick();

private:
    static void Show(const engine::Ref<engine::GameObject>& object, bool shown);
    Service* Bridge(std::string_view what);
};
