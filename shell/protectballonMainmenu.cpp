/*
 * Start prepares the records, the bridge and the coin text before it notifies the host, and the
 * button handlers then send requests or load scenes. Requests go through Bridge, which turns a
 * missing bridge into a warning, so the scene handlers still work without one.
 */
#include "shell/protectballonMainmenu.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "shell/GlobalValue.h"

void protectballonMainmenu::Start() {
    GlobalValue::ReloadRecordNumber();
    // This must come before the first use of Bridge, which only hands out what is found here.
    service = Service::OnMainCamera();
    _Coin = GlobalValue::Coin();
    ShowCoins(_Coin);
    // With noHost set, Bridge is not called either, so no warning is logged for the skipped
    // notice.
    if (!Service::noHost)
        if (Service* bridge = Bridge("checkSendFlag_Again")) bridge->CallCheckAgain();
}

void protectballonMainmenu::Update() {
    if (Game5Lock) Game5Lock->SetActive(Game5Locked());
}

bool protectballonMainmenu::Game5Locked() const {
    // With a comment value of 1 and slot 6 at 0 the game is locked; a change in either value opens
    // it at the next check.
    return GlobalValue::CommentAppear() == 1 && GlobalValue::RecordSlot(6) == 0;
}

void protectballonMainmenu::ShowCoins(int32_t coins) {
    if (CoinShowText) CoinShowText->setText(std::to_string(coins));
}

Service* protectballonMainmenu::Bridge(std::string_view what) {
    if (!service) engine::log::Warn("hub 1: no bridge on \"Main Camera\"; {} not sent", what);
    return service.get();
}

void protectballonMainmenu::OnGame1() {
    if (Service* bridge = Bridge("get_UI_Type")) bridge->CallUIType();
    engine::LoadScene("Gameplay");
}
void protectballonMainmenu::OnGame2() {
    engine::LoadScene("QMTB");
}
void protectballonMainmenu::OnGame3() {
    engine::LoadScene("EnterName");
}
void protectballonMainmenu::OnGame4() {
    engine::LoadScene("VRDN");
}
void protectballonMainmenu::OnGame5() {
    // Asked again at the click, so the choice does not depend on the lock picture being set or up
    // to date.
    if (!Game5Locked()) {
        engine::LoadScene("scene");
        return;
    }
    if (Service* bridge = Bridge("show_Cm_Dialog")) bridge->CallComment(2);
}
void protectballonMainmenu::OnGame6() {
    engine::LoadScene("1.Home");
}
void protectballonMainmenu::Cdkey() {
    if (Service* bridge = Bridge("show_Ex_Dialog")) bridge->CallCdkey();
}
