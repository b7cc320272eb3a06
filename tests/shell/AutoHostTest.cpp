/*
 * Calls the automatic host directly, with no scene running, and reads its answers from the message
 * queue it was given. An answer is in the queue as soon as Call returns, so no frame has to pass.
 * The host also records its calls, and that record is separate from the queue.
 */
#include "shell/AutoHost.h"

#include <gtest/gtest.h>

#include <filesystem>

using arcade::AutoHost;
using engine::HostArg;
using engine::HostCall;
using engine::HostMessage;
using engine::HostMessageQueue;

TEST(AutoHost, AnswersEveryRequestWithItsMessage) {
    struct Case {
        const char* method;
        std::vector<HostArg> args;
        std::vector<HostMessage> answer;
    };
    // An empty answer list is a check too: the queue must stay empty, though the call is still
    // recorded.
    const std::vector<Case> cases = {
        {"SDKPay", {0, 3}, {{"GetPayCallback", "true"}}},
        {"show_Inter_Video_Ad", {16}, {{"GetVideoCallback", "true"}}},
        {"show_Cm_Dialog", {2}, {{"GetCmCallback", "true"}}},
        {"show_Ex_Dialog", {}, {{"GetEx_ID", "7"}}},
        {"get_UI_Type", {}, {{"GetUIType", "2"}}},
        {"get_Show_Video_Button", {}, {{"GetValueOfVideoCallback", "1"}}},
        {"check_Budan_Now", {}, {{"GetBudanCallback", "0"}}},
        {"get_NoTest_BL", {}, {{"GetPercentCallback", "100"}}},
        {"get_Show_Ad_Level", {}, {{"GetShowAdsLevel", "0"}}},
        {"show_Inter_Ad", {}, {}},
        {"showToast", {std::string("金币不足")}, {}},
        {"in_Game_Screen", {}, {}},
        {"QV_MoreGame", {}, {}},
        {"show_Secret_Dialog", {}, {}},  // no such method: logged, never answered
    };
    // Each case gets a new queue and host, so a switch changed by one call cannot alter the next
    // answer.
    for (const Case& c : cases) {
        HostMessageQueue queue;
        AutoHost host(queue, {.uiType = 2, .video = 1, .comment = 1}, "7");
        host.Call(c.method, c.args);
        EXPECT_EQ(queue.TakeAll(), c.answer) << c.method;
        EXPECT_EQ(host.LastCall(), (HostCall{c.method, c.args})) << c.method;
        EXPECT_FALSE(host.exitRequested()) << c.method;
    }
}

TEST(AutoHost, ARatedAppReportsTheCommentSwitchOff) {
    HostMessageQueue queue;
    AutoHost host(queue, {.comment = 1});
    host.Call("get_Show_Cm_Button", {});
    // The confirmed rating turns the switch off inside the host, so the same question yields "1"
    // before it and "0" after it.
    host.Call("show_Cm_Dialog", {2});
    host.Call("get_Show_Cm_Button", {});
    EXPECT_EQ(queue.TakeAll(), (std::vector<HostMessage>{{"GetValueOfCommentCallback", "1"},
                                                         {"GetCmCallback", "true"},
                                                         {"GetValueOfCommentCallback", "0"}}));
}

TEST(AutoHost, GameExitRaisesTheQuitFlag) {
    HostMessageQueue queue;
    AutoHost host(queue);
    host.Call("show_Ex_Dialog", {});
    EXPECT_FALSE(host.exitRequested());
    host.Call("gameExit", {});
    EXPECT_TRUE(host.exitRequested());
    // Without a third constructor argument the exchange code is "1"; gameExit adds no message of
    // its own.
    EXPECT_EQ(queue.TakeAll(), (std::vector<HostMessage>{{"GetEx_ID", "1"}}));
    EXPECT_EQ(host.calls().size(), 2u);
}

TEST(AutoHost, AShareIsSavedAndToastedButNeverAnswered) {
    const auto pictures = std::filesystem::path(ARCADE_TEST_TMP) / "auto-host-share";
    // A folder left by an earlier run would otherwise be there before the share.
    std::filesystem::remove_all(pictures);
    HostMessageQueue queue;
    AutoHost host(queue);
    host.shareSheet().SetPicturesFolder(pictures);
    host.Share({2, 3, {0x89, 'P', 'N', 'G'}}, "screenshot", "", "");
    const std::vector<HostCall> calls = host.TakeCalls();
    // One Share leaves two records, the share and then its toast. The assertion guards the
    // indexing below.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, "share");
    EXPECT_EQ(calls[1].method, "showToast");
    EXPECT_TRUE(queue.empty());  // the share sheet sends the game no answer
}
