/*
 * Covers both directions between the game and its host. Calls go out through the static Host to
 * whichever host is installed, here a RecordingHost. Messages come in through a HostMessageQueue:
 * Post only stores them, and a hook in the frame's HostMessages phase delivers them to the active
 * scene's "Main Camera", where a Listener takes the names it knows.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/host/HostMessageQueue.h"
#include "engine/host/RecordingHost.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Writes down the messages it is sent and handles only the names it is given.
class Listener : public Component {
public:
    explicit Listener(std::vector<std::string> names) : names_(std::move(names)) {}
    bool ReceiveMessage(std::string_view method, std::string_view argument) override {
        // Returning false says the message was not handled, which is what gets an unknown name
        // logged as dropped.
        if (std::find(names_.begin(), names_.end(), method) == names_.end()) return false;
        got.push_back(std::string(method) + ":" + std::string(argument));
        // Called after the message is stored, so a callback that looks at got already counts the
        // current one.
        if (onMessage) onMessage();
        return true;
    }
    std::vector<std::string> got;
    std::function<void()> onMessage;

private:
    std::vector<std::string> names_;
};

struct Bridge : ::testing::Test {
    Engine engine;
    HostMessageQueue queue;
    Listener* camera = nullptr;
    void SetUp() override {
        engine.RegisterScene("Hub", [this](Scene& s) {
            // The builder runs inside LoadSceneNow, so camera is set by the time SetUp returns.
            camera = &s.Create("Main Camera")
                          .AddComponent<Listener>(
                              std::vector<std::string>{"GetUIType", "GetPayCallback"});
        });
        ASSERT_TRUE(engine.LoadSceneNow("Hub"));
        engine.AddHook(FramePhase::HostMessages, [this] { DeliverHostMessages(engine, queue); });
    }
};

}  // namespace

TEST(Host, CallWithoutAHostIsLoggedAndDropped) {
    log::Capture capture;
    Host::Install(nullptr);
    Host::Call("SDKPay", {1, 3});
    EXPECT_TRUE(capture.Contains("SDKPay(1, 3) dropped: no host is installed"));
}

TEST(Host, CallsReachTheInstalledHostUntilItIsUninstalled) {
    RecordingHost host;
    Host::Install(&host);
    Host::Call("showToast", {std::string("金币不足")});
    Host::Call("show_Inter_Ad");
    Host::Install(nullptr);
    // Comes after the host was uninstalled, so the last recorded call is still "show_Inter_Ad".
    Host::Call("gameExit");
    EXPECT_EQ(host.LastCall(), (HostCall{"show_Inter_Ad", {}}));
    EXPECT_EQ(host.TakeCalls(), (std::vector<HostCall>{{"showToast", {std::string("金币不足")}},
                                                       {"show_Inter_Ad", {}}}));
    // TakeCalls handed the list over and left it empty; LastCall then answers with an empty method
    // name.
    EXPECT_TRUE(host.calls().empty());
    EXPECT_EQ(host.LastCall().method, "");
}

TEST_F(Bridge, MessagesWaitForTheNextFrameAndArriveInOrder) {
    queue.Post("GetUIType", "2");
    queue.Post("GetPayCallback", "true");
    EXPECT_TRUE(camera->got.empty());
    engine.Frame(1 / 60.f);
    EXPECT_EQ(camera->got, (std::vector<std::string>{"GetUIType:2", "GetPayCallback:true"}));
    EXPECT_TRUE(queue.empty());
}

TEST_F(Bridge, AnswerPostedWhileHandlingWaitsForTheNextDelivery) {
    camera->onMessage = [this] {
        // Answers only the first message; without the check each answer would post another one,
        // frame after frame.
        if (camera->got.size() == 1) queue.Post("GetUIType", "again");
    };
    queue.Post("GetUIType", "1");
    engine.Frame(1 / 60.f);
    EXPECT_EQ(camera->got.size(), 1u);
    engine.Frame(1 / 60.f);
    EXPECT_EQ(camera->got, (std::vector<std::string>{"GetUIType:1", "GetUIType:again"}));
}

TEST_F(Bridge, UnknownNamesAndMissingCamerasAreLoggedAndChangeNothing) {
    log::Capture capture;
    queue.Post("GetNothing", "1");
    engine.Frame(1 / 60.f);
    EXPECT_TRUE(capture.Contains("\"GetNothing\"(\"1\") dropped: nothing on \"Main Camera\""));

    // An inactive camera counts as none, which gives a different log line from a camera that does
    // not know the name.
    camera->gameObject().SetActive(false);
    queue.Post("GetUIType", "2");
    engine.Frame(1 / 60.f);
    EXPECT_TRUE(capture.Contains("\"GetUIType\"(\"2\") dropped: scene 'Hub' has no active"));
    EXPECT_TRUE(camera->got.empty());
}

TEST_F(Bridge, APersistentCameraOfTheSameNameGetsNothing) {
    GameObject& kept = engine.CreateObject("Main Camera");
    auto& stray = kept.AddComponent<Listener>(std::vector<std::string>{"GetUIType"});
    engine.DontDestroyOnLoad(kept);
    // With the scene's own camera renamed, the persistent object is the only "Main Camera" left.
    // The message is still not given to it, because only the active scene is searched.
    camera->gameObject().setName("Scene Camera");
    queue.Post("GetUIType", "2");
    engine.Frame(1 / 60.f);
    EXPECT_TRUE(stray.got.empty());
    camera->gameObject().setName("Main Camera");
    queue.Post("GetUIType", "1");
    engine.Frame(1 / 60.f);
    EXPECT_EQ(camera->got, (std::vector<std::string>{"GetUIType:1"}));
    EXPECT_TRUE(stray.got.empty());
}
