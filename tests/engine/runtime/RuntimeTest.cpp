/*
 * Drives a whole Runtime a frame at a time and checks what crosses its edges: pointer input and
 * host messages coming in, host calls going out, settings reaching the disk. Each test queues or
 * changes something and then runs Frame, since delivery and commits happen there and not at the
 * call. Small components on scene objects write down what reached them, and the tests read those
 * notes afterwards. Host messages are looked for on an object named "Main Camera", so the tests
 * that expect them put their listener there.
 */
#include "engine/host/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

struct Clickable : Component {
    int downs = 0, clicks = 0;
    bool ReceivesPointer() const override { return true; }
    void OnPointerDown(PointerEventData&) override { ++downs; }
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

// Copies both views into one owned string, since they need not outlive the call. Joining them as
// "op:arg" lets a single comparison check names, arguments, order and count.
struct Bridge : Component {
    std::vector<std::string> got;
    bool ReceiveMessage(std::string_view op, std::string_view arg) override {
        got.push_back(std::string(op) + ":" + std::string(arg));
        return true;
    }
};

}  // namespace

// With an orthographic size of 5, half the screen's height, 960 pixels, shows 5 units, or 192
// pixels a unit. The 2 × 2 sprite therefore reaches 192 pixels each way from (540, 960), while the
// second point lies 360 across and 740 up from there.
TEST(Runtime, WorldSpritesGetPointerEventsThroughTheCamera) {
    Runtime runtime({});
    GameObject& cam = runtime.engine().CreateObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 0, -10});
    auto& camera = cam.AddComponent<Camera>();
    camera.setOrthographic(true);
    camera.setOrthographicSize(5);
    GameObject& hint = runtime.engine().CreateObject("hint");
    hint.AddComponent<SpriteRenderer>().setSprite({"hint", {2, 2}});
    auto& click = hint.AddComponent<Clickable>();
    runtime.Frame(kFrame);
    // The screen centre is the world origin; (900, 1700) is far outside the 2 × 2 sprite.
    for (Vector2 p : {Vector2(540, 960), Vector2(900, 1700)}) {
        runtime.input().QueuePointerDown(p);
        runtime.Frame(kFrame);
        runtime.input().QueuePointerUp(p);
        runtime.Frame(kFrame);
    }
    // Two presses were made, so a count of 1 shows both that the first hit and that the second
    // missed.
    EXPECT_EQ(click.downs, 1);
    EXPECT_EQ(click.clicks, 1);
}

TEST(Runtime, HostAnswersReachMainCameraBeforeTheNextFrame) {
    Runtime runtime({});
    auto& bridge = runtime.engine().CreateObject("Main Camera").AddComponent<Bridge>();
    runtime.hostQueue().Post("GetUIType", "2");
    // Post only queues the message; the listener hears nothing until a frame runs.
    EXPECT_TRUE(bridge.got.empty());
    runtime.Frame(kFrame);
    EXPECT_EQ(bridge.got, (std::vector<std::string>{"GetUIType:2"}));
}

TEST(Runtime, TheMadeHostTakesTheCallsAndAnswersThroughTheQueue) {
    // A host that answers every call with its method name.
    struct EchoHost : RecordingHost {
        explicit EchoHost(HostMessageQueue& q) : queue(q) {}
        void Call(std::string_view method, std::vector<HostArg> args) override {
            // The arguments are moved away here, so nothing below may read them. The method is a
            // view and can still be posted.
            RecordingHost::Call(method, std::move(args));
            queue.Post("Echo", method);
        }
        // Refers to the queue passed to makeHost and does not own it, so the host must not outlive
        // that queue.
        HostMessageQueue& queue;
    };
    RuntimeOptions o;
    o.makeHost = [](HostMessageQueue& queue) { return std::make_unique<EchoHost>(queue); };
    Runtime runtime(o);
    auto& bridge = runtime.engine().CreateObject("Main Camera").AddComponent<Bridge>();
    // The answer is posted while this call is still running, but waits in the queue for the next
    // frame like any other.
    Host::Call("get_UI_Type");
    runtime.Frame(kFrame);
    EXPECT_EQ(bridge.got, (std::vector<std::string>{"Echo:get_UI_Type"}));
    EXPECT_EQ(runtime.hostCalls().back().method, "get_UI_Type");
}

TEST(Runtime, WithoutAHostMakerCallsAreRecordedAndNeverAnswered) {
    Runtime runtime({});
    auto& bridge = runtime.engine().CreateObject("Main Camera").AddComponent<Bridge>();
    Host::Call("get_UI_Type");
    runtime.Frame(kFrame);
    EXPECT_TRUE(bridge.got.empty());
    EXPECT_EQ(runtime.TakeHostCalls(), (std::vector<HostCall>{{"get_UI_Type", {}}}));
}

TEST(Runtime, ChangesOfAFrameAreCommittedWhenItEnds) {
    auto file = std::filesystem::path(ARCADE_TEST_TMP) / "runtime" / "settings.db";
    // Clears what an earlier run left: an old "Coin" in the file would fail the check made before
    // the frame.
    std::filesystem::remove_all(file.parent_path());
    std::filesystem::create_directories(file.parent_path());
    RuntimeOptions o;
    o.prefsFile = file;
    Runtime runtime(o);
    runtime.prefs().SetInt("Coin", 42);
    // A second store opened on the same file sees what has been committed, not the value the
    // runtime still holds in memory.
    EXPECT_FALSE(PrefsStore(file).HasKey("Coin"));
    runtime.Frame(kFrame);
    EXPECT_EQ(PrefsStore(file).GetInt("Coin"), 42);
}
