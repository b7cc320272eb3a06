// The host-message fuzz: in every registered scene, seeded random requests (payments, videos,
// ratings) and random host messages — known and unknown names, texts of every form — are
// delivered to the bridge, and each delivery is checked against a model of the reward tables:
// every stored balance and switch is what the model says (no grant without its confirming
// answer, none twice, no negative or wrapped balance), the pending orders agree, and no log line
// repeats a rejected text whole. ARCADE_FUZZ_MESSAGES sets how many messages (`make fuzz`: 10^6).
#include "Probe.h"

#include "engine/core/Log.h"
#include "engine/host/HostMessageQueue.h"
#include "engine/prefs/Prefs.h"
#include "shell/GlobalValue.h"
#include "shell/HostText.h"
#include "shell/PrefsExtend.h"
#include "shell/SaturatingAdd.h"
#include "shell/Service.h"
#include "tests/support/Headless.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

namespace {

using reliability::Noise;

constexpr std::array<std::string_view, 10> kMessages{
    "GetPayCallback",          "GetVideoCallback",          "GetCmCallback",
    "GetValueOfVideoCallback", "GetValueOfCommentCallback", "GetUIType",
    "GetPercentCallback",      "GetShowAdsLevel",           "GetEx_ID",
    "GetBudanCallback"};

// The stored values a host message may change, by key.
constexpr std::array<std::string_view, 10> kTracked{
    "Coin",        "apple",         "NumberTime",   "SPECIALPOINTS", "followNum",
    "videoAppear", "commentAppear", "uiTpyeAppear", "getNoTest_BL",  "getShowAdsLevel"};
constexpr std::string_view kRecordSlots = "TheRecordNumber";

// What the bridge should hold: the stored values and the three pending orders.
struct Model {
    std::map<std::string, int32_t, std::less<>> stored;
    int32_t slot0 = 0, slot6 = 0;
    int pay = Service::kNoOrder, video = Service::kNoOrder, rating = Service::kNoOrder;
    long grants = 0;  // deliveries that changed a stored value: the fuzz reaches the tables

    static Model Read() {
        Model m;
        for (std::string_view key : kTracked)
            m.stored[std::string(key)] = engine::Prefs::GetInt(key, 0);
        const std::vector<int32_t> slots = PrefsExtend::GetIntArray(kRecordSlots, 0, 10);
        m.slot0 = slots.size() > 0 ? slots[0] : 0;
        m.slot6 = slots.size() > 6 ? slots[6] : 0;
        m.pay = Service::order_num;
        m.video = Service::order_num1;
        m.rating = Service::order_num2;
        return m;
    }
    bool operator==(const Model& o) const {
        return stored == o.stored && slot0 == o.slot0 && slot6 == o.slot6 && pay == o.pay &&
               video == o.video && rating == o.rating;
    }

    void Add(std::string_view key, int32_t amount) {
        int32_t& v = stored.find(key)->second;
        v = SaturatingAdd(v, amount);
        ++grants;
    }
    void GrantPay(int order) {
        static const std::map<int, int32_t> kCoins{
            {1, 500}, {2, 1000}, {3, 5000}, {4, 10000}, {5, 20000}};
        if (auto it = kCoins.find(order); it != kCoins.end()) Add("Coin", it->second);
        if (order == 1) slot0 = 1;
    }
    void GrantVideo(int order) {
        if (order == 1) Add("Coin", 500);
        if (order == 5) Add("NumberTime", 4);
        if (order == 15) Add("SPECIALPOINTS", 5);
        if (order == 17) Add("apple", 50);
        // 3, 7, 9 and 16 go to the game in play and change no stored value here.
    }
    void GrantRating(int order) {
        if (order == 1) Add("Coin", 5000);
        if (order == 2) slot6 = 1;
    }

    // The effect of one message on a bridge, by the reward tables.
    void Deliver(std::string_view message, std::string_view text) {
        const auto yes = ParseHostBool(text);
        const auto number = ParseHostInt(text);
        if (message == "GetPayCallback" && yes && *yes) {
            GrantPay(pay);
            pay = Service::kNoOrder;
        } else if (message == "GetBudanCallback" && number && *number != 0) {
            GrantPay(*number);
            pay = Service::kNoOrder;
        } else if (message == "GetVideoCallback" && yes && *yes) {
            GrantVideo(video);
            video = Service::kNoOrder;
        } else if (message == "GetCmCallback" && yes && *yes) {
            GrantRating(rating);
            rating = Service::kNoOrder;
        } else if (message == "GetEx_ID" && number && *number >= 1 && *number <= 10) {
            Add("followNum", *number);
        } else if (number) {
            static const std::map<std::string_view, std::string_view> kSwitches{
                {"GetValueOfVideoCallback", "videoAppear"},
                {"GetValueOfCommentCallback", "commentAppear"},
                {"GetUIType", "uiTpyeAppear"},
                {"GetPercentCallback", "getNoTest_BL"},
                {"GetShowAdsLevel", "getShowAdsLevel"}};
            if (auto it = kSwitches.find(message); it != kSwitches.end())
                stored.find(it->second)->second = *number;
        }
    }
};

std::ostream& operator<<(std::ostream& out, const Model& m) {
    for (auto& [key, value] : m.stored) out << key << "=" << value << " ";
    return out << "slot0=" << m.slot0 << " slot6=" << m.slot6 << " orders " << m.pay << "/"
               << m.video << "/" << m.rating;
}

// A message name: mostly the bridge's own, sometimes one it does not know.
std::string MessageName(Noise& noise) {
    if (!noise.Chance(0.1)) return std::string(kMessages[noise.Below(kMessages.size())]);
    static const std::array<std::string_view, 4> kOthers{"getpaycallback", "GetNothing", "",
                                                         std::string_view("GetPayCallback\0x", 16)};
    return noise.Chance(0.8) ? std::string(kOthers[noise.Below(kOthers.size())]) : noise.HostText();
}

// A request as a game makes it, leaving a pending order (the model's too).
void Request(Service& bridge, Model& model, Noise& noise) {
    static const std::array<int32_t, 12> kOrders{1, 2, 3, 4, 5, 7, 9, 15, 16, 17, 0, 42};
    const int32_t order = kOrders[noise.Below(kOrders.size())];
    switch (noise.Below(8)) {
        case 0:
            bridge.CallPay1(0);
            model.pay = 1;
            break;
        case 1:
            bridge.CallPay2(1);
            model.pay = 2;
            break;
        case 2:
            bridge.CallPay3(2);
            model.pay = 3;
            break;
        case 3:
            bridge.CallPay4(3);
            model.pay = 4;
            break;
        case 4:
            bridge.CallPay5(4);
            model.pay = 5;
            break;
        case 5:
            bridge.CallPay9(5);
            model.pay = 9;
            break;
        case 6:
            bridge.CallVideo(order);
            model.video = order;
            break;
        default:
            bridge.CallComment(order);
            model.rating = order;
            break;
    }
}

}  // namespace

TEST(HostFuzz, EveryGrantFollowsTheRewardTablesInEveryScene) {
    const uint64_t seed = reliability::Seed("host fuzz");
    const long total = reliability::Size("ARCADE_FUZZ_MESSAGES", 20000);
    Noise noise(seed);
    const reliability::QuietStderr quiet;
    const std::vector<std::string> scenes = reliability::AllScenes();
    ASSERT_FALSE(scenes.empty());
    const long perScene = std::max(1L, total / static_cast<long>(scenes.size()));
    long delivered = 0, grants = 0;
    for (const std::string& scene : scenes) {
        SCOPED_TRACE("scene " + scene);
        engine::testing::Headless app;
        // Balances start anywhere a player may have them, the top of 32 bits included.
        static const std::array<int32_t, 4> kStarts{0, 1234, INT32_MAX - 700, INT32_MAX};
        engine::Prefs::SetInt("Coin", kStarts[noise.Below(4)]);
        engine::Prefs::SetInt("apple", kStarts[noise.Below(4)]);
        app.Load(scene);
        for (long sent = 0; sent < perScene;) {
            Model model = Model::Read();
            const engine::Ref<Service> bridge = Service::OnMainCamera();
            engine::log::Capture captured;
            // Requests go out at once and the answers come at the next delivery, so the
            // requests of a round come first.
            for (size_t i = 0, n = bridge ? noise.Below(3) : 0; i < n; ++i)
                Request(*bridge, model, noise);
            for (int i = 0; i < 16 && sent < perScene; ++i, ++sent) {
                const std::string message = MessageName(noise);
                const std::string text = noise.HostText();
                app.Post(message, text);
                if (bridge) model.Deliver(message, text);
            }
            // Only the bridge runs here: no frame, so no game changes a value meanwhile.
            engine::DeliverHostMessages(app.engine(), app.runtime().hostQueue());
            grants += model.grants;
            const Model now = Model::Read();
            ASSERT_EQ(now, model) << "after the messages of seed " << seed << "\nexpected " << model
                                  << "\nstored   " << now;
            for (std::string_view key : {"Coin", "apple"})
                ASSERT_GE(now.stored.find(key)->second, 0) << key;
            for (const std::string& line : captured.lines())
                ASSERT_LT(line.size(), 4 * engine::log::kExcerptBytes + 400) << line.substr(0, 300);
            app.Frames(1);  // the scene goes on between deliveries, as between frames
        }
        delivered += perScene;
    }
    std::cout << "host fuzz: " << delivered << " messages over " << scenes.size() << " scenes, "
              << grants << " grants" << std::endl;
    EXPECT_GT(grants, 0);
}
