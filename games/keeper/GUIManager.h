// GUIManager: the keeper scene's panels and the flow between them, and the host buttons of the
// main menu and the shop (rewarded video, rating), wired when it starts.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class GameOverGUI;
class InGameGUI;
class MainMenuGUI;
class OneMoreChanceGUI;
class PauseGUI;
class Service;
class ShopGUI;
class TutorialGUI;

class GUIManager : public engine::Component {
public:
    static inline engine::Ref<GUIManager> instance;

    engine::Ref<TutorialGUI> tutorialGUI;
    engine::Ref<PauseGUI> pauseGUI;
    engine::Ref<ShopGUI> shopGUI;
    engine::Ref<GameOverGUI> gameOverGUI;
    engine::Ref<MainMenuGUI> mainMenuGUI;
    engine::Ref<OneMoreChanceGUI> oneMoreChanceGUI;
    engine::Ref<InGameGUI> inGameGUI;
    engine::Ref<Service> service;
    engine::Ref<engine::Button> VideoBtn;
    engine::Ref<engine::Button> CommentBtn;
    engine::Ref<engine::GameObject> ShopVideoBtn;

    void Awake() override { instance = this; }
    void Start() override;

    void ShowInGameGUI();
    // The interstitial advert (unless there is no host), then the game-over panel.
    void ShowGameOverGUI();
    void ShowMainMenuGUI();
    void HideMainMenuGUI();
    void ShowShopGUI();
    void ShowPauseGUI();
    void ShowTutorialGUI();
    void HideOneMoreChanceGUI();

    // The rewarded video of the main menu, and the shop's, which grants 5 special points.
    static constexpr int kMenuVideoOrder = 1;
    static constexpr int kCommentOrder = 1;
    static constexpr int kSpecialPointsVideoOrder = 15;
};
