// The host's answers to the bridge and the reward tables they grant by pending order number.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "shell/GameHooks.h"
#include "shell/GlobalValue.h"
#include "shell/HostText.h"
#include "shell/SaturatingAdd.h"
#include "shell/SceneLookup.h"
#include "shell/Service.h"
#include "shell/protectballonMainmenu.h"

#include <array>
#include <utility>

namespace {

using Handler = void (Service::*)(std::string_view);

// Maps the host's operation names to handlers. Keep the size equal to the number of entries: too
// small does not compile, and too large leaves entries with an empty name and a null handler.
constexpr std::array<std::pair<std::string_view, Handler>, 10> kMessages{{
    {"GetPayCallback", &Service::GetPayCallback},
    {"GetVideoCallback", &Service::GetVideoCallback},
    {"GetCmCallback", &Service::GetCmCallback},
    {"GetValueOfVideoCallback", &Service::GetValueOfVideoCallback},
    {"GetValueOfCommentCallback", &Service::GetValueOfCommentCallback},
    {"GetUIType", &Service::GetUIType},
    {"GetPercentCallback", &Service::GetPercentCallback},
    {"GetShowAdsLevel", &Service::GetShowAdsLevel},
    {"GetEx_ID", &Service::GetEx_ID},
    {"GetBudanCallback", &Service::GetBudanCallback},
}};

// Child path below "Canvas" to the button that payment order 1 hides. It must match the object
// names in the scene exactly, "(Clone)" included.
constexpr std::string_view kFirstPackButton =
    "MainMenuBackground/Shop/MainMenuShop(Clone)/Commodity1/Buy1";

// An empty result means the text did not parse and has been logged; false is a valid answer, so
// callers test both.
std::optional<bool> ReadBool(std::string_view message, std::string_view text) {
    auto value = ParseHostBool(text);
    if (!value)
        engine::log::Warn("host message {}({}) ignored: not true or false", message,
                          engine::log::Excerpt(text));
    return value;
}

std::optional<int32_t> ReadInt(std::string_view message, std::string_view text) {
    auto value = ParseHostInt(text);
    if (!value)
        engine::log::Warn("host message {}({}) ignored: not a 32-bit integer", message,
                          engine::log::Excerpt(text));
    return value;
}

// A missing key counts as 0, and the sum stops at the 32-bit limits: adding 4 to 2147483646 stores
// 2147483647.
void AddStored(std::string_view key, int32_t amount) {
    engine::Prefs::SetInt(key, SaturatingAdd(engine::Prefs::GetInt(key, 0), amount));
}

// Sends `message` to the active object `name` when the scene has it.
void Notify(std::string_view name, std::string_view message, int order) {
    // A missing object and an object that does not take the message end in the same warning;
    // `order` serves only that log line.
    engine::GameObject* target = engine::Find(name);
    if (!target || !target->SendMessage(message))
        engine::log::Warn("video order {}: no \"{}\" here to take {}", order, name, message);
}

void RunGameHook(GameHook hook, int order) {
    if (!GameHooks::Run(hook))
        engine::log::Warn("video order {}: its game is not here to take the reward", order);
}

}  // namespace

// Returns true once a handler is found, even if that handler then ignores an unreadable argument;
// false means that the name is not in the table.
bool Service::ReceiveMessage(std::string_view method, std::string_view argument) {
    for (const auto& [name, handler] : kMessages) {
        if (name != method) continue;
        (this->*handler)(argument);
        return true;
    }
    return false;
}

void Service::AddCoins(int32_t amount) {
    // Starts from the stored balance rather than _Coin, which holds only what this bridge last
    // wrote and may be out of date.
    _Coin = SaturatingAdd(GlobalValue::Coin(), amount);
    GlobalValue::Coin(_Coin);
}

// ---- payments

void Service::GetPayCallback(std::string_view str) {
    // A false or unreadable answer leaves order_num pending.
    if (auto paid = ReadBool("GetPayCallback", str); paid && *paid) DeliverPayment();
}

// Here the host names the owed order itself, so it replaces whatever was pending; this works even
// after a restart has set order_num back to kNoOrder. An answer of 2 grants 1000 coins, and 0
// means nothing is owed.
void Service::GetBudanCallback(std::string_view str) {
    auto owed = ReadInt("GetBudanCallback", str);
    if (!owed || *owed == 0) return;
    order_num = *owed;
    DeliverPayment();
}

// The order of steps matters: the grant comes first so that the menu shows the new balance, and
// the order is cleared last. After that, a repeated "true" finds kNoOrder, which GrantPayment
// ignores.
void Service::DeliverPayment() {
    GrantPayment(order_num);
    if (auto* menu = GetComponent<protectballonMainmenu>()) menu->ShowCoins(GlobalValue::Coin());
    order_num = kNoOrder;
}

void Service::GrantPayment(int order) {
    switch (order) {
        case 1:
            AddCoins(500);
            GlobalValue::SetRecordSlot(0, 1);
            // The coins and the record slot are granted in any scene; the button is hidden only
            // where the current scene has it.
            if (engine::GameObject* buy1 = FindUnder("Canvas", kFirstPackButton))
                buy1->SetActive(false);
            break;
        case 2:
            AddCoins(1000);
            break;
        case 3:
            AddCoins(5000);
            break;
        case 4:
            AddCoins(10000);
            break;
        case 5:
            AddCoins(20000);
            break;
        default:
            break;  // 9 and unknown orders grant nothing
    }
}

// ---- rewarded videos

void Service::GetVideoCallback(std::string_view str) {
    // Only a "true" uses up the pending video order; otherwise it stays for a later answer.
    auto watched = ReadBool("GetVideoCallback", str);
    if (!watched || !*watched) return;
    GrantVideo(order_num1);
    order_num1 = kNoOrder;
}

// Rewards take three routes: some are written to the stored values here, some are handed to a game
// through its hook, and some are sent as a message to a named object. Numbers without a case,
// kNoOrder among them, grant nothing.
void Service::GrantVideo(int order) {
    switch (order) {
        case 1:
            AddCoins(500);
            break;
        case 3:
            RunGameHook(GameHook::CrowdFollowers, order);
            break;
        case 5:
            // Adds to what is stored, so 3 becomes 7.
            AddStored("NumberTime", 4);
            break;
        case 7:
            RunGameHook(GameHook::SnowballRevive, order);
            break;
        case 9:
            RunGameHook(GameHook::DashCoins, order);
            break;
        case 15:
            // The keeper's score handler stores its points itself; without one, store them here.
            if (!GameHooks::Run(GameHook::KeeperSpecialPoints)) AddStored("SPECIALPOINTS", 5);
            break;
        case 16:
            Notify("GamePlayManager", "ContinuePlay", order);
            break;
        case 17:
            // Stored before the message goes out, so the receiver can read the new count; without
            // a receiver the apples are still kept.
            GlobalValue::Apple(SaturatingAdd(GlobalValue::Apple(), 50));
            Notify("GeneralFunction", "UpdateApple", order);
            break;
        default:
            break;
    }
}

// ---- rating

void Service::GetCmCallback(std::string_view str) {
    auto rated = ReadBool("GetCmCallback", str);
    if (!rated || !*rated) return;
    GrantRating(order_num2);
    order_num2 = kNoOrder;
    CallCommentAppeared();  // the host reports the switch off once the app is rated
}

void Service::GrantRating(int order) {
    if (order == 1) {
        AddCoins(5000);
    } else if (order == 2) {
        // The lock is hidden only if the menu sits on this same object and has one. The record
        // slot below is set either way, so the unlock does not depend on the scene.
        if (auto* menu = GetComponent<protectballonMainmenu>(); menu && menu->Game5Lock)
            menu->Game5Lock->SetActive(false);
        GlobalValue::SetRecordSlot(6, 1);
    }
}

// ---- switches and codes

void Service::GetValueOfVideoCallback(std::string_view str) {
    // GlobalValue's functions read when called without an argument and write when given one.
    // Unreadable text never reaches the write, so the earlier value stays.
    if (auto v = ReadInt("GetValueOfVideoCallback", str)) GlobalValue::VideoAppear(*v);
}
void Service::GetValueOfCommentCallback(std::string_view str) {
    if (auto v = ReadInt("GetValueOfCommentCallback", str)) GlobalValue::CommentAppear(*v);
}
void Service::GetUIType(std::string_view str) {
    if (auto v = ReadInt("GetUIType", str)) GlobalValue::UITpyeAppear(*v);
}
void Service::GetPercentCallback(std::string_view str) {
    if (auto v = ReadInt("GetPercentCallback", str)) GlobalValue::GetNoTest_BL(*v);
}
void Service::GetShowAdsLevel(std::string_view str) {
    if (auto v = ReadInt("GetShowAdsLevel", str)) GlobalValue::GetShowAdsLevel(*v);
}

void Service::GetEx_ID(std::string_view str) {
    auto code = ReadInt("GetEx_ID", str);
    // Both ends count: 1 and 10 are accepted, while 0 and 11 are dropped without a log line. The
    // number is added to the stored one, so 5 on top of 3 gives 8.
    if (code && *code >= 1 && *code <= 10) AddStored("followNum", *code);
}
