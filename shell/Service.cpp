/*
 * Prepares the bridge when a scene opens and sends the requests to the host. A payment, video or
 * comment request first records its order number in a static field, which the answer handlers read
 * later to choose the reward. There is one field for each of these three kinds, so a new request
 * replaces the pending one of its kind. The other requests leave no order behind.
 */
#include "shell/Service.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "shell/GlobalValue.h"
#include "shell/SceneLookup.h"

void Service::Awake() {
    GlobalValue::ReloadRecordNumber();
    engine::Time::setTimeScale(1);
    // Comes after the reload and the time scale, which a build without a host needs as well.
    if (noHost) return;
    const std::string& scene = gameObject().scene().name();
    if (scene == "GameStart1" || scene == "GameStart2") CallBudan();
    CallVideoAppeared();
    CallCommentAppeared();
}

void Service::Start() {
    const std::string& scene = gameObject().scene().name();
    if (scene == "Gameplay") {
        // FindUnder also finds inactive children, so a panel that starts hidden is still picked
        // up. In other scenes these references stay empty, which GameExit treats as not visible.
        Menu = FindUnder("Canvas", "Menu");
    } else if (scene == "scene") {
        MainMenuGUI = FindUnder("GUIs", "MainMenuGUI");
        GameOverGUI = FindUnder("GUIs", "GameOverGUI");
    } else if (scene == "VRDN") {
        BackmenuButton = FindUnder("MainCanvas", "BackmenuButton");
    }
}

void Service::CallPay(int32_t index, int32_t order) {
    // Stored before the call, so an answer that arrives during it already finds the order.
    // CallPay2(7) stores 2 and sends SDKPay(7, 2).
    order_num = order;
    engine::Host::Call("SDKPay", {index, order});
}

void Service::CallPay1(int32_t index) {
    CallPay(index, 1);
}
void Service::CallPay2(int32_t index) {
    CallPay(index, 2);
}
void Service::CallPay3(int32_t index) {
    CallPay(index, 3);
}
void Service::CallPay4(int32_t index) {
    CallPay(index, 4);
}
void Service::CallPay5(int32_t index) {
    CallPay(index, 5);
}
// Order 9 has no case in GrantPayment, so a confirmed payment adds no coins and just clears the
// pending order.
void Service::CallPay9(int32_t index) {
    CallPay(index, 9);
}

void Service::CallVideo(int32_t num) {
    order_num1 = num;
    engine::Host::Call("show_Inter_Video_Ad", {num});
}

void Service::CallComment(int32_t num) {
    order_num2 = num;
    engine::Host::Call("show_Cm_Dialog", {num});
}

void Service::CallCdkey() {
    engine::Host::Call("show_Ex_Dialog");
}
void Service::CallUIType() {
    engine::Host::Call("get_UI_Type");
}
void Service::CallVideoAppeared() {
    engine::Host::Call("get_Show_Video_Button");
}
void Service::CallCommentAppeared() {
    engine::Host::Call("get_Show_Cm_Button");
}
void Service::CallBudan() {
    engine::Host::Call("check_Budan_Now");
}
void Service::CallGetNoTest_BL() {
    engine::Host::Call("get_NoTest_BL");
}
void Service::CallShowAds() {
    engine::Host::Call("show_Inter_Ad");
}
void Service::CallShowAdsLevel() {
    engine::Host::Call("get_Show_Ad_Level");
}
void Service::CallShowToast(std::string_view str0) {
    engine::Host::Call("showToast", {std::string(str0)});
}
void Service::CallCheckAgain() {
    engine::Host::Call("checkSendFlag_Again");
}
void Service::CallInMenu() {
    engine::Host::Call("in_Maps_Screen");
}
void Service::CallInGame() {
    engine::Host::Call("in_Game_Screen");
}
void Service::OpenMoreGame() {
    engine::Host::Call("QV_MoreGame");
}

void Service::OpenInfo() {
    if (engine::GameObject* info = FindUnder("Canvas", "Information")) info->SetActive(true);
}

// Applies the same root test as FindUnder, so an inactive or persistent "Main Camera" is passed
// over.
engine::Ref<Service> Service::OnMainCamera() {
    engine::Engine& engine = engine::Engine::Current();
    for (engine::GameObject* o : engine.AllObjects())
        if (&o->scene() == &engine.activeScene() && o->activeInHierarchy() &&
            o->name() == "Main Camera")
            return o->GetComponent<Service>();
    return nullptr;
}

// The type is the one GetUIType stored from the host's answer.
void Service::ReturnToHub() {
    int32_t type = GlobalValue::UITpyeAppear();
    if (type == 1)
        engine::LoadScene("GameStart1");
    else if (type == 2)
        engine::LoadScene("GameStart2");
    else
        engine::log::Warn("UI type {} names no hub; staying in '{}'", type,
                          engine::ActiveSceneName());
}
