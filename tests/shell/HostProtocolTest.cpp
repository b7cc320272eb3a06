// The host protocol's table against the bridge: every call the bridge and the games make has an
// entry whose arguments fit, every entry is a call someone makes, every answer is a message the
// bridge handles, and docs/shell.md shows the table as it is.
#include "ShellApp.h"

#include "engine/host/Host.h"
#include "shell/HostProtocol.h"
#include "shell/Service.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <set>

namespace {

// Every request the bridge can send, each once, and the calls made on the way to it.
std::vector<engine::HostCall> EveryBridgeCall() {
    ShellApp app;
    app.Load("GameStart1");  // the bridge's start-up queries and hub 1's own notice
    Service& s = *Service::OnMainCamera();
    const std::function<void()> requests[] = {
        [&] { s.CallPay1(1); },
        [&] { s.CallPay2(2); },
        [&] { s.CallPay3(3); },
        [&] { s.CallPay4(4); },
        [&] { s.CallPay5(5); },
        [&] { s.CallPay9(9); },
        [&] { s.CallVideo(16); },
        [&] { s.CallComment(2); },
        [&] { s.CallCdkey(); },
        [&] { s.CallUIType(); },
        [&] { s.CallVideoAppeared(); },
        [&] { s.CallCommentAppeared(); },
        [&] { s.CallBudan(); },
        [&] { s.CallGetNoTest_BL(); },
        [&] { s.CallShowAdsLevel(); },
        [&] { s.CallShowAds(); },
        [&] { s.CallShowToast("金币不足"); },
        [&] { s.CallCheckAgain(); },
        [&] { s.CallInMenu(); },
        [&] { s.CallInGame(); },
        [&] { s.OpenMoreGame(); },
        [&] { s.GameExit(); },  // on a hub: asks the host to leave
        // A screen share on a host without a sheet of its own.
        [] { engine::Host::Share({}, "screenshot", "look", "my score"); },
    };
    for (const auto& request : requests) request();
    return app.TakeCalls();
}

}  // namespace

TEST(HostProtocol, EveryCallTheBridgeMakesHasAnEntryItsArgumentsFit) {
    std::set<std::string_view> called;
    for (const engine::HostCall& c : EveryBridgeCall()) {
        const arcade::HostMethod* m = arcade::FindHostMethod(c.method);
        ASSERT_NE(m, nullptr) << "no entry for " << engine::Describe(c);
        EXPECT_TRUE(arcade::ArgsFit(m->args, c.args))
            << engine::Describe(c) << " does not fit " << arcade::Describe(m->args);
        called.insert(m->method);
    }
    for (const arcade::HostMethod& m : arcade::HostProtocol())
        EXPECT_TRUE(called.contains(m.method)) << m.method << " is called by nobody";
}

TEST(HostProtocol, EveryAnswerIsAMessageTheBridgeHandles) {
    ShellApp app;
    app.Load("GameStart1");
    Service& s = *Service::OnMainCamera();
    for (const arcade::HostMethod& m : arcade::HostProtocol()) {
        const bool answers =
            m.reply != arcade::HostReply::None && m.reply != arcade::HostReply::Leave;
        EXPECT_EQ(!m.answer.empty(), answers) << m.method;
        if (answers) {
            EXPECT_TRUE(s.ReceiveMessage(m.answer, "0")) << m.answer;
        }
    }
}

TEST(HostProtocol, ArgumentsFitByKindAndCountExtrasIgnored) {
    using arcade::HostArgs;
    using engine::HostArg;
    const struct {
        HostArgs kind;
        std::vector<HostArg> args;
        bool fits;
    } cases[] = {
        {HostArgs::None, {}, true},
        {HostArgs::None, {1}, true},
        {HostArgs::Order, {16}, true},
        {HostArgs::Order, {}, false},
        {HostArgs::Order, {std::string("16")}, false},
        {HostArgs::IndexOrder, {1, 3}, true},
        {HostArgs::IndexOrder, {1}, false},
        {HostArgs::IndexOrder, {1, std::string("3")}, false},
        {HostArgs::Text, {std::string("hi")}, true},
        {HostArgs::Text, {7}, false},
        {HostArgs::Share, {std::string(), std::string(), std::string()}, true},
        {HostArgs::Share, {std::string(), std::string()}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(arcade::ArgsFit(c.kind, c.args), c.fits)
            << arcade::Describe(c.kind) << " with " << c.args.size() << " arguments";
}

TEST(HostProtocol, TheDocsShowEveryEntryAsItIs) {
    std::ifstream doc(SHELL_DOC);
    ASSERT_TRUE(doc) << SHELL_DOC;
    std::map<std::string, std::string> rows;  // by the method's cell
    for (std::string line; std::getline(doc, line);)
        if (line.rfind("| `", 0) == 0) rows[line.substr(0, line.find(" | "))] = line;
    for (const arcade::HostMethod& m : arcade::HostProtocol()) {
        const std::string key = "| `" + std::string(m.method) + "`";
        ASSERT_TRUE(rows.contains(key)) << m.method << " has no row in docs/shell.md";
        const std::string& row = rows[key];
        const std::string answer =
            m.answer.empty() ? "| — |" : "| `" + std::string(m.answer) + "` |";
        EXPECT_NE(row.find("| " + std::string(arcade::Describe(m.args)) + " |"), std::string::npos)
            << row;
        EXPECT_NE(row.find(answer), std::string::npos) << row;
        EXPECT_TRUE(row.ends_with(m.waits ? "| yes |" : "| no |")) << row;
    }
}
