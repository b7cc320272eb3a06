/*
 * Plays the host's side against the bridge, the Service on the main camera. A request sends a host
 * call and, for payments, videos and ratings, notes a static pending order; a true answer grants
 * by that order and resets it to kNoOrder. Posted answers take effect as a frame runs, so the
 * tests run one before they look. Results are read from the stored values, the recorded calls, the
 * scene's objects and the captured log.
 */
#include "ShellApp.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "shell/GameHooks.h"
#include "shell/GlobalValue.h"
#include "shell/SceneKit.h"
#include "shell/Service.h"

#include <gtest/gtest.h>

using engine::HostCall;
using engine::Prefs;

namespace {

// Writes down the messages its object is sent.
class Inbox : public engine::Component {
public:
    // Returning true reports the message as taken. The argument is dropped, so tests compare
    // method names and their order alone.
    bool ReceiveMessage(std::string_view method, std::string_view) override {
        got.emplace_back(method);
        return true;
    }
    std::vector<std::string> got;
};

// "Round": a game scene with the knife game's two receivers, and "Bare": a bridge and nothing.
void RoundScenes(engine::Engine& e) {
    // The object names matter: video orders 16 and 17 address their messages to them by name.
    e.RegisterScene("Round", [](engine::Scene& s) {
        MakeMainCamera(s);
        s.Create("GamePlayManager").AddComponent<Inbox>();
        s.Create("GeneralFunction").AddComponent<Inbox>();
    });
    e.RegisterScene("Bare", [](engine::Scene& s) { MakeMainCamera(s); });
}

// Both helpers look their object up at each call, so they stay right after a load has replaced the
// scene. They need a loaded scene that holds the object, since the result is dereferenced
// unchecked.
struct Bridge : ::testing::Test {
    ShellApp app{RoundScenes};
    Service& service() { return *Service::OnMainCamera(); }
    std::vector<std::string> Received(const char* name) {
        return app.Find(name)->GetComponent<Inbox>()->got;
    }
};

}  // namespace

TEST_F(Bridge, EveryRequestSendsItsHostMethodAndArguments) {
    app.Load("Bare");
    // Loading the scene already asks the host for the switches; those calls must go before single
    // requests are compared.
    app.TakeCalls();
    Service& s = service();
    struct Case {
        std::function<void()> call;
        HostCall expected;
    };
    // For payments the caller's number goes first and the method's own number second: CallPay3(0)
    // sends {0, 3}.
    const std::vector<Case> cases = {
        {[&] { s.CallPay1(1); }, {"SDKPay", {1, 1}}},
        {[&] { s.CallPay2(2); }, {"SDKPay", {2, 2}}},
        {[&] { s.CallPay3(0); }, {"SDKPay", {0, 3}}},
        {[&] { s.CallPay4(4); }, {"SDKPay", {4, 4}}},
        {[&] { s.CallPay5(5); }, {"SDKPay", {5, 5}}},
        {[&] { s.CallPay9(6); }, {"SDKPay", {6, 9}}},
        {[&] { s.CallVideo(16); }, {"show_Inter_Video_Ad", {16}}},
        {[&] { s.CallComment(2); }, {"show_Cm_Dialog", {2}}},
        {[&] { s.CallCdkey(); }, {"show_Ex_Dialog", {}}},
        {[&] { s.CallUIType(); }, {"get_UI_Type", {}}},
        {[&] { s.CallVideoAppeared(); }, {"get_Show_Video_Button", {}}},
        {[&] { s.CallCommentAppeared(); }, {"get_Show_Cm_Button", {}}},
        {[&] { s.CallBudan(); }, {"check_Budan_Now", {}}},
        {[&] { s.CallGetNoTest_BL(); }, {"get_NoTest_BL", {}}},
        {[&] { s.CallShowAdsLevel(); }, {"get_Show_Ad_Level", {}}},
        {[&] { s.CallShowAds(); }, {"show_Inter_Ad", {}}},
        {[&] { s.CallShowToast("金币不足"); }, {"showToast", {std::string("金币不足")}}},
        {[&] { s.CallCheckAgain(); }, {"checkSendFlag_Again", {}}},
        {[&] { s.CallInMenu(); }, {"in_Maps_Screen", {}}},
        {[&] { s.CallInGame(); }, {"in_Game_Screen", {}}},
        {[&] { s.OpenMoreGame(); }, {"QV_MoreGame", {}}},
    };
    // The whole list of calls is compared, so a request that sent a second call would fail as
    // well.
    for (const Case& c : cases) {
        c.call();
        EXPECT_EQ(app.TakeCalls(), std::vector<HostCall>{c.expected}) << c.expected.method;
    }
    // The last payment was CallPay9(6), and the pending order is 9: the method's number counts,
    // not the argument. Videos and ratings keep the argument itself, and each kind has its own
    // pending order.
    EXPECT_EQ(Service::order_num, 9);
    EXPECT_EQ(Service::order_num1, 16);
    EXPECT_EQ(Service::order_num2, 2);
}

TEST_F(Bridge, ABridgeAsksForTheSwitchesAndOnHubsForOwedPayments) {
    // A stopped clock stands for a game left while paused; loading a scene with a bridge must set
    // it running again.
    engine::Time::setTimeScale(0);
    app.Load("Bare");
    EXPECT_EQ(app.TakeMethods(),
              (std::vector<std::string>{"get_Show_Video_Button", "get_Show_Cm_Button"}));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(GlobalValue::TheRecordNumber, std::vector<int32_t>(10, 0));

    // On a hub the question about owed payments comes before the two switches, and the order is
    // part of the check.
    app.Load("GameStart2");
    EXPECT_EQ(app.TakeMethods(),
              (std::vector<std::string>{"check_Budan_Now", "get_Show_Video_Button",
                                        "get_Show_Cm_Button"}));
    Service::noHost = true;
    app.Load("GameStart1");
    EXPECT_TRUE(app.TakeMethods().empty());  // hub 1 skips checkSendFlag_Again too
}

TEST_F(Bridge, PaymentsGrantByTheirPendingOrder) {
    app.Load("Bare");
    for (auto [order, coins] : std::vector<std::pair<int, int>>{
             {1, 500}, {2, 1000}, {3, 5000}, {4, 10000}, {5, 20000}, {9, 0}, {42, 0}}) {
        // The balance goes back to 100 for each order so that grants do not add up: order 3 must
        // give 5100 whatever ran before. Orders 9 and 42 grant no coins, yet they are cleared like
        // the rest.
        GlobalValue::Coin(100);
        Service::order_num = order;
        app.Post("GetPayCallback", "true");
        app.Frames(1);
        EXPECT_EQ(GlobalValue::Coin(), 100 + coins) << "order " << order;
        EXPECT_EQ(Service::order_num, Service::kNoOrder);
    }
    EXPECT_EQ(Prefs::GetString("TheRecordNumber"), "1|0|0|0|0|0|0|0|0|0");  // only pack 1 records
}

TEST_F(Bridge, AConfirmedPaymentShowsTheNewBalanceOnHub1Once) {
    // Stored before the hub loads, so the grant has something to add to: 20 + 5000 = 5020. The
    // stored balance, the bridge's _Coin and the text on screen must all agree.
    GlobalValue::Coin(20);
    app.Load("GameStart1");
    Service::order_num = 3;
    app.Post("GetPayCallback", "True");
    app.Frames(1);
    EXPECT_EQ(GlobalValue::Coin(), 5020);
    EXPECT_EQ(service()._Coin, 5020);
    EXPECT_EQ(app.Find("CoinShowText")->GetComponent<engine::Text>()->text(), "5020");
    EXPECT_EQ(Service::order_num, Service::kNoOrder);
    // The first answer reset the order to kNoOrder, so a repeated one finds nothing to grant.
    app.Post("GetPayCallback", "True");
    app.Frames(1);
    EXPECT_EQ(GlobalValue::Coin(), 5020);
}

TEST_F(Bridge, AnOwedFirstPackArrivesUnaskedAndHidesItsButton) {
    app.Load("GameStart1");
    const char* buy1 = "Canvas/MainMenuBackground/Shop/MainMenuShop(Clone)/Commodity1/Buy1";
    ASSERT_NE(app.FindPath(buy1), nullptr);
    EXPECT_TRUE(app.FindPath(buy1)->activeSelf());

    // An answer of 0 means nothing is owed: no coins arrive and the record array is not even
    // written.
    app.Post("GetBudanCallback", "0");
    app.Frames(1);
    EXPECT_EQ(GlobalValue::Coin(), 0);
    EXPECT_FALSE(Prefs::HasKey("TheRecordNumber"));

    // No order is pending here. The answer 1 itself grants the first pack's 500 coins and sets
    // slot 0 of the record.
    app.Post("GetBudanCallback", "1");
    app.Frames(1);
    EXPECT_EQ(GlobalValue::Coin(), 500);
    EXPECT_EQ(GlobalValue::RecordSlot(0), 1);
    EXPECT_EQ(Prefs::GetString("TheRecordNumber"), "1|0|0|0|0|0|0|0|0|0");
    // The path still finds the button after it is hidden, so its active flag can be read.
    EXPECT_FALSE(app.FindPath(buy1)->activeSelf());
    EXPECT_EQ(app.Find("CoinShowText")->GetComponent<engine::Text>()->text(), "500");
    EXPECT_EQ(Service::order_num, Service::kNoOrder);
}

TEST_F(Bridge, VideosGrantByTheirPendingOrder) {
    app.Load("Round");
    struct Case {
        int order;
        std::function<void()> check;
    };
    // The cases share one app and must keep their order: the last one, order 2, expects the 500
    // coins that order 1 granted. Order 15 writes SPECIALPOINTS itself here because no keeper hook
    // is registered.
    const std::vector<Case> cases = {
        {1, [] { EXPECT_EQ(GlobalValue::Coin(), 500); }},
        {5, [] { EXPECT_EQ(Prefs::GetInt("NumberTime"), 4); }},
        {15, [] { EXPECT_EQ(Prefs::GetInt("SPECIALPOINTS"), 5); }},
        {16,
         [&] { EXPECT_EQ(Received("GamePlayManager"), std::vector<std::string>{"ContinuePlay"}); }},
        {17,
         [&] {
             EXPECT_EQ(GlobalValue::Apple(), 50);
             EXPECT_EQ(Received("GeneralFunction"), std::vector<std::string>{"UpdateApple"});
         }},
        {2, [] { EXPECT_EQ(GlobalValue::Coin(), 500); }},  // no grant: the coins stay
    };
    for (const Case& c : cases) {
        service().CallVideo(c.order);
        app.Post("GetVideoCallback", "true");
        app.Frames(1);
        c.check();
        EXPECT_EQ(Service::order_num1, Service::kNoOrder) << c.order;
    }
}

TEST_F(Bridge, VideoGrantsInsideGamesGoThroughTheirHooks) {
    app.Load("Bare");
    std::vector<std::string> ran;
    // The comma expression notes the call and then returns true, which tells the bridge that the
    // game has handled the grant.
    GameHooks::Register(GameHook::CrowdFollowers, [&] { return ran.emplace_back("crowd"), true; });
    GameHooks::Register(GameHook::SnowballRevive, [&] { return ran.emplace_back("revive"), true; });
    GameHooks::Register(GameHook::DashCoins, [&] { return ran.emplace_back("dash"), true; });
    GameHooks::Register(GameHook::KeeperSpecialPoints,
                        [&] { return ran.emplace_back("keeper"), true; });
    // Orders 3, 7, 9 and 15 reach the crowd, revive, dash and keeper hooks in turn, so the list
    // below checks the mapping as well as the sequence.
    for (int order : {3, 7, 9, 15}) {
        service().CallVideo(order);
        app.Post("GetVideoCallback", "TRUE");
        app.Frames(1);
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"crowd", "revive", "dash", "keeper"}));
    EXPECT_FALSE(Prefs::HasKey("SPECIALPOINTS"));  // the live keeper handler stored them

    engine::log::Capture capture;
    // With its hook gone, order 3 has nobody to grant it. The bridge logs that and still clears
    // the order, so a later answer does not find it pending.
    GameHooks::Unregister(GameHook::CrowdFollowers);
    service().CallVideo(3);
    app.Post("GetVideoCallback", "true");
    app.Frames(1);
    EXPECT_TRUE(capture.Contains("video order 3: its game is not here"));
    EXPECT_EQ(Service::order_num1, Service::kNoOrder);
}

TEST_F(Bridge, KnifeGrantsOutsideTheRoundStillStoreTheirApples) {
    app.Load("Bare");
    engine::log::Capture capture;
    // Neither receiver exists in "Bare". Order 16 then leaves just a log line, while order 17
    // stores its 50 apples whether or not anyone takes UpdateApple.
    service().CallVideo(16);
    app.Post("GetVideoCallback", "true");
    app.Frames(1);
    service().CallVideo(17);
    app.Post("GetVideoCallback", "true");
    app.Frames(1);
    EXPECT_EQ(GlobalValue::Apple(), 50);
    EXPECT_TRUE(capture.Contains("no \"GamePlayManager\" here to take ContinuePlay"));
    EXPECT_TRUE(capture.Contains("no \"GeneralFunction\" here to take UpdateApple"));
}

TEST_F(Bridge, AFalseAnswerKeepsTheOrderForALateTrueOne) {
    app.Load("Bare");
    service().CallVideo(17);
    app.Post("GetVideoCallback", "false");
    app.Frames(1);
    // A false answer grants nothing and leaves the order pending, unlike a true one.
    EXPECT_EQ(GlobalValue::Apple(), 0);
    EXPECT_EQ(Service::order_num1, 17);
    // The idle frames show that a pending order does not lapse meanwhile. The late answer also has
    // blanks and a capital letter, which the parser accepts.
    app.Frames(30);
    app.Post("GetVideoCallback", " True ");
    app.Frames(1);
    EXPECT_EQ(GlobalValue::Apple(), 50);
    EXPECT_EQ(Service::order_num1, Service::kNoOrder);
}

TEST_F(Bridge, ALaterRequestOverwritesThePendingOrder) {
    app.Load("Bare");
    service().CallPay2(2);
    // There is one pending payment, not a queue: 4 replaces 2, so the single answer grants 10000
    // coins, neither 1000 nor 11000.
    service().CallPay4(4);
    app.Post("GetPayCallback", "true");
    app.Frames(1);
    EXPECT_EQ(GlobalValue::Coin(), 10000);
}

TEST_F(Bridge, RatingsGrantByTheirPendingOrderAndAskForTheSwitchAgain) {
    app.Load("Bare");
    service().CallComment(1);
    app.TakeCalls();
    app.Post("GetCmCallback", "true");
    app.Frames(1);
    EXPECT_EQ(GlobalValue::Coin(), 5000);
    // A confirmed rating can change the host's comment switch, so the bridge asks for it anew
    // after the grant.
    EXPECT_EQ(app.TakeMethods(), std::vector<std::string>{"get_Show_Cm_Button"});
    EXPECT_EQ(Service::order_num2, Service::kNoOrder);
}

TEST_F(Bridge, ARatingConfirmedInHub2StillUnlocksGame5) {
    // With the comment switch on, the snake button asks for a rating, order 2, instead of opening
    // the game, so the scene below is still the hub.
    GlobalValue::CommentAppear(1);
    app.Load("GameStart2");
    app.Press("OnView2GroupViewBtnClick");
    app.Press("OnSnakeBtnClick");
    EXPECT_EQ(Service::order_num2, 2);
    EXPECT_EQ(app.scene(), "GameStart2");
    app.Post("GetCmCallback", "true");
    app.Frames(1);
    // Rating order 2 sets slot 6, the seventh piece, and leaves the other nine at 0.
    EXPECT_EQ(Prefs::GetString("TheRecordNumber"), "0|0|0|0|0|0|1|0|0|0");

    // Hub 1 is loaded after the grant, so an open lock shows that the unlock was stored and not
    // merely kept by hub 2.
    app.Load("GameStart1");
    EXPECT_FALSE(app.Find("Game5Lock")->activeSelf());
    app.Press("OnGame5");
    EXPECT_EQ(app.scene(), "scene");
}

TEST_F(Bridge, SwitchesAndCodesAreStoredFromIntegerAnswers) {
    app.Load("Bare");
    struct Case {
        const char* message;
        const char* text;
        const char* key;
        int32_t stored;
    };
    // Blanks around a number and a leading plus are accepted. The GetEx_ID rows build on each
    // other and must keep their order: 10 is stored, 1 brings it to 11, and 11, 0 and -5 then
    // leave it at 11.
    const std::vector<Case> cases = {
        {"GetValueOfVideoCallback", "1", "videoAppear", 1},
        {"GetValueOfCommentCallback", " 1 ", "commentAppear", 1},
        {"GetUIType", "+2", "uiTpyeAppear", 2},
        {"GetPercentCallback", "-3", "getNoTest_BL", -3},
        {"GetShowAdsLevel", "7", "getShowAdsLevel", 7},
        {"GetEx_ID", "10", "followNum", 10},
        {"GetEx_ID", "1", "followNum", 11},
        {"GetEx_ID", "11", "followNum", 11},
        {"GetEx_ID", "0", "followNum", 11},
        {"GetEx_ID", "-5", "followNum", 11},
    };
    for (const Case& c : cases) {
        app.Post(c.message, c.text);
        app.Frames(1);
        // The fallback -99 is none of the expected values, so a missing key cannot pass for a
        // stored one.
        EXPECT_EQ(Prefs::GetInt(c.key, -99), c.stored) << c.message << " " << c.text;
    }
}

TEST_F(Bridge, TextsThatDoNotParseChangeNothing) {
    app.Load("Bare");
    GlobalValue::UITpyeAppear(1);
    GlobalValue::VideoAppear(0);
    // With orders pending in all three kinds, a text wrongly read as true would grant something
    // and clear its order.
    Service::order_num = 3;
    Service::order_num1 = 1;
    Service::order_num2 = 1;
    const std::vector<const char*> booleans = {"GetPayCallback", "GetVideoCallback",
                                               "GetCmCallback"};
    const std::vector<const char*> integers = {
        "GetValueOfVideoCallback", "GetValueOfCommentCallback", "GetUIType",
        "GetPercentCallback",      "GetShowAdsLevel",           "GetEx_ID",
        "GetBudanCallback"};
    engine::log::Capture capture;
    // The two kinds of message parse differently: "1" is no boolean and "true" is no integer. All
    // 50 posts, 15 here and 35 below, are then delivered in one frame.
    for (const char* message : booleans)
        for (const char* text : {"yes", "", "1", "1.5", "truee"}) app.Post(message, text);
    for (const char* message : integers)
        for (const char* text : {"yes", "", "1.5", "99999999999", "true"}) app.Post(message, text);
    app.Frames(1);
    EXPECT_EQ(GlobalValue::Coin(), 0);
    EXPECT_EQ(Service::order_num, 3);
    EXPECT_EQ(Service::order_num1, 1);
    EXPECT_EQ(Service::order_num2, 1);
    EXPECT_EQ(GlobalValue::UITpyeAppear(), 1);
    EXPECT_EQ(GlobalValue::VideoAppear(), 0);
    // The keys must be absent, not just zero: a rejected text writes nothing at all.
    EXPECT_FALSE(Prefs::HasKey("getNoTest_BL") || Prefs::HasKey("followNum") ||
                 Prefs::HasKey("getShowAdsLevel") || Prefs::HasKey("commentAppear"));
    EXPECT_TRUE(capture.Contains("GetPayCallback(\"yes\") ignored: not true or false"));
    EXPECT_TRUE(capture.Contains("GetUIType(\"99999999999\") ignored: not a 32-bit integer"));
    EXPECT_TRUE(capture.Contains("GetEx_ID(\"1.5\") ignored"));
}

// A host can send megabytes: the log repeats an escaped cut of a rejected text with its length,
// and a NUL in it no longer hides the rest.
TEST_F(Bridge, ARejectedTextIsLoggedAsAnEscapedCut) {
    app.Load("Bare");
    engine::log::Capture capture;
    // The explicit length 2 keeps the NUL; built from the bare literal, the string would end after
    // "1". The size is 2 + 1048576 = 1048578 bytes, the number the log must give.
    const std::string huge = std::string("1\0", 2) + std::string(1 << 20, 'x');
    app.Post("GetPayCallback", huge);
    // An unknown message name is cut in the same way: 13 letters + 1048576 = 1048589 bytes.
    app.Post("NoSuchMessage" + std::string(1 << 20, 'y'), "1");
    app.Frames(1);
    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_TRUE(capture.Contains("GetPayCallback(\"1\\x00xxx"));
    EXPECT_TRUE(capture.Contains("…\" (1048578 bytes)) ignored: not true or false"));
    EXPECT_TRUE(capture.Contains("yyy…\" (1048589 bytes)"));
    for (const std::string& line : capture.lines()) EXPECT_LT(line.size(), 600u);
}

TEST_F(Bridge, GrantsStopAtTheLargestBalance) {
    app.Load("Bare");
    // Pack 5 is worth 20000 coins and only 100 fit below the 32-bit limit, so a plain addition
    // would overflow; the balance stops at 2147483647.
    GlobalValue::Coin(2147483647 - 100);
    service().CallPay5(5);
    app.Post("GetPayCallback", "true");
    app.Frames(1);
    EXPECT_EQ(GlobalValue::Coin(), 2147483647);
}

TEST_F(Bridge, AMalformedRecordArrayReadsAsZerosAndTheStartUpGoesOn) {
    // Stored before the load because the bridge reads the array as it starts. Only the broken
    // piece "x" becomes 0; the 1 in slot 6 survives.
    Prefs::SetString("TheRecordNumber", "0|x|0|0|0|0|1|0|0|0");
    engine::log::Capture capture;
    app.Load("Bare");
    EXPECT_TRUE(capture.Contains("stored array \"TheRecordNumber\": 1 of its 10 pieces"));
    EXPECT_EQ(GlobalValue::TheRecordNumber, (std::vector<int32_t>{0, 0, 0, 0, 0, 0, 1, 0, 0, 0}));
    // The switch requests still go out, so the bad array did not cut the bridge's start short.
    EXPECT_EQ(app.TakeMethods(),
              (std::vector<std::string>{"get_Show_Video_Button", "get_Show_Cm_Button"}));
}
