// Web addresses a host may open, and the stand-in game service's sign-in.
#include "engine/core/Engine.h"
#include "engine/host/GameService.h"
#include "engine/host/Host.h"
#include "engine/host/StandInHost.h"
#include "engine/host/WebAddress.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

TEST(WebAddress, OnlyHttpAndHttpsAddressesWithAHostAndNoBlanksPass) {
    const struct {
        // A std::string and not a plain pointer, so that the case with a zero byte inside keeps
        // its full length: 20 characters of address, the zero and the "x" make 22.
        std::string url;
        bool ok;
    } cases[] = {
        {"https://www.example.com/app?id=1", true},
        {"HTTP://example.com", true},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--flag", false},
        {std::string("https://example.com/\0x", 22), false},
        {"https://example.com/" + std::string(2100, 'a'), false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsWebAddress(c.url), c.ok) << c.url;
}

// Recording and browsing are separate steps: both requests are in calls(), but the file address
// never gets to the browser callback.
TEST(WebAddress, AStandInHostRecordsEveryRequestAndBrowsesOnlyTheCheckedOnes) {
    StandInHost host;
    std::vector<std::string> opened;
    host.setBrowser([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    Host::Install(&host);
    Host::OpenURL("https://example.com/rate");
    Host::OpenURL("file:///home/someone/.ssh/id_rsa");
    // The host is a local object, so it is uninstalled before it goes out of scope.
    Host::Install(nullptr);
    ASSERT_EQ(host.calls().size(), 2u);
    EXPECT_EQ(host.calls()[0].method, "openURL");
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/rate"});
}

TEST(GameService, SignsInOnTheNextFrameOrRefusesWhenTold) {
    // The service's state is static and outlives a test, so it is cleared before, between and
    // after the two sign-ins.
    GameService::Reset();
    Engine engine;
    engine.LoadSceneNow("none");
    int answers = 0;
    bool outcome = false;
    GameService::SignIn([&](bool ok) {
        ++answers;
        outcome = ok;
    });
    EXPECT_EQ(answers, 0) << "the answer comes on the next frame";
    engine.Frame(1.0f / 60);
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(outcome);
    EXPECT_TRUE(GameService::signedIn());

    GameService::Reset();
    // Set after Reset, so the refusal applies to the second sign-in.
    GameService::SetRefuse(true);
    GameService::SignIn([&](bool ok) {
        ++answers;
        outcome = ok;
    });
    engine.Frame(1.0f / 60);
    // Two in total: the first callback was not called again, and a refusal is answered just like a
    // success.
    EXPECT_EQ(answers, 2);
    EXPECT_FALSE(outcome);
    EXPECT_FALSE(GameService::signedIn());
    GameService::Reset();
}
