// Service: the bridge between the games and the phone's host activity, on the object "Main
// Camera" of every scene that talks to the host. Requests go out through engine::Host; the host's
// answers come back as messages by operation name. A request that needs an answer (payment,
// rewarded video, rating) leaves a pending order number; the confirming answer grants what that
// number names and clears it. It also owns the back key's decision (GameExit) and the one rule
// by which every game returns to its hub (ReturnToHub).
#pragma once

#include "engine/core/GameObject.h"

#include <cstdint>
#include <string_view>

class Service : public engine::Component {
public:
    static constexpr int kNoOrder = 99;
    // Pending orders, shared by every scene's bridge and kept across scene loads.
    static inline int order_num = kNoOrder;   // coin-pack payment
    static inline int order_num1 = kNoOrder;  // rewarded video
    static inline int order_num2 = kNoOrder;  // rating dialog
    // Set by a build that runs without a host: the bridge then makes no start-up queries, and
    // hub 1 and the game-over panels skip the host calls they would make on their own.
    static inline bool noHost = false;

    int _Coin = 0;  // the coin balance as this bridge last wrote it
    // Panels the back key looks at, found when the bridge starts in their scenes.
    engine::Ref<engine::GameObject> Menu;            // "Gameplay": Canvas/Menu
    engine::Ref<engine::GameObject> MainMenuGUI;     // "scene": GUIs/MainMenuGUI
    engine::Ref<engine::GameObject> GameOverGUI;     // "scene": GUIs/GameOverGUI
    engine::Ref<engine::GameObject> BackmenuButton;  // "VRDN": MainCanvas/BackmenuButton

    // Reloads the record slots, sets the time scale to 1 and, unless noHost, asks for owed
    // payments (hubs only) and for the video and comment switches.
    void Awake() override;
    void Start() override;
    // The phone's back key (Escape) asks GameExit.
    void Update() override;
    bool ReceiveMessage(std::string_view method, std::string_view argument) override;

    // ---- requests ("SDKPay"(index, order) and the rest)
    void CallPay1(int32_t index);
    void CallPay2(int32_t index);
    void CallPay3(int32_t index);
    void CallPay4(int32_t index);
    void CallPay5(int32_t index);
    void CallPay9(int32_t index);
    void CallVideo(int32_t num);
    void CallComment(int32_t num);
    void CallCdkey();
    void CallUIType();
    void CallVideoAppeared();
    void CallCommentAppeared();
    void CallBudan();
    void CallGetNoTest_BL();
    void CallShowAds();
    void CallShowAdsLevel();
    void CallShowToast(std::string_view str0);
    void CallCheckAgain();
    void CallInMenu();
    void CallInGame();
    void OpenMoreGame();
    // Shows Canvas/Information when the scene has it; no host call.
    void OpenInfo();

    // ---- the host's answers; a text that does not parse is logged and changes nothing
    void GetPayCallback(std::string_view str);
    void GetVideoCallback(std::string_view str);
    void GetCmCallback(std::string_view str);
    void GetValueOfVideoCallback(std::string_view str);
    void GetValueOfCommentCallback(std::string_view str);
    void GetUIType(std::string_view str);
    void GetPercentCallback(std::string_view str);
    void GetShowAdsLevel(std::string_view str);
    void GetEx_ID(std::string_view str);
    void GetBudanCallback(std::string_view str);

    // The back key, by scene and visible panel: returns to the hub, restarts the keeper game,
    // asks the host to leave the app on a hub, or does nothing while a game is being played.
    void GameExit();
    // The bridge on the active scene's "Main Camera", or empty.
    static engine::Ref<Service> OnMainCamera();
    // Opens the hub the stored UI type names: 1 "GameStart1", 2 "GameStart2"; any other value
    // is logged and opens nothing.
    static void ReturnToHub();

private:
    void CallPay(int32_t index, int32_t order);
    void DeliverPayment();  // grants order_num as a confirmed payment, then clears it
    void GrantPayment(int order);
    void GrantVideo(int order);
    void GrantRating(int order);
    void AddCoins(int32_t amount);
};
