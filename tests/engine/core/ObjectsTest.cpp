/*
 * Exercises the life of objects and components: creation, lookup, activation, reparenting and
 * destruction, with Ref handles watching from outside. Each test builds its own Engine, changes a
 * small hierarchy and reads the result through lookups, handles or the lines a Recorder leaves in
 * a HookLog. Deferred destruction needs a Frame call before its effect shows, while the immediate
 * kind, activation and reparenting are checked without one.
 */
#include "Recorder.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Objects, DeferredDestroyKeepsTheObjectUntilTheFrameEndsThenHandlesReadEmpty) {
    HookLog log;  // outlives the engine, which still calls hooks when it shuts down
    Engine engine;
    GameObject& parent = engine.CreateObject("SpawnPoint");
    GameObject& knife = parent.CreateChild("Knife");
    knife.AddComponent<Recorder>(log, "k");
    Ref<GameObject> ref(knife);
    Ref<Recorder> comp(knife.GetComponent<Recorder>());
    // The object is still whole after this call: the handle reads as live and the parent still
    // counts its child until Frame has run.
    Destroy(knife);
    EXPECT_TRUE(ref);
    EXPECT_EQ(parent.transform().childCount(), 1);
    engine.Frame(kFrame);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(comp);
    EXPECT_EQ(parent.transform().childCount(), 0);
    // IndexOf gives the log's size for a line that is absent, so a missing OnDisable fails this
    // check as well.
    EXPECT_LT(log.IndexOf("k.OnDisable"), log.IndexOf("k.OnDestroy"));
    // Going through an empty handle with the arrow throws; get() is the way to receive a null
    // pointer instead.
    EXPECT_THROW((void)comp->gameObject(), MissingReferenceError);
}

TEST(Objects, DestroyAfterADelayCountsScaledSeconds) {
    Engine engine;
    Ref<GameObject> ref(engine.CreateObject("effect"));
    Destroy(*ref, 3.0f);
    // 170 frames are about 2.83 s and the 20 that follow make it 3.17 s. The margin on both sides
    // of 3 s keeps rounding in the summed frame times from deciding the result.
    for (int i = 0; i < 170; ++i) engine.Frame(kFrame);
    EXPECT_TRUE(ref);
    for (int i = 0; i < 20; ++i) engine.Frame(kFrame);
    EXPECT_FALSE(ref);
}

TEST(Objects, DestroyImmediateEmptiesHandlesAtOnceAndTakesChildren) {
    Engine engine;
    GameObject& o = engine.CreateObject("manager");
    Ref<GameObject> child(o.CreateChild("part"));
    // No frame runs after this, so the child's handle and the name lookup must already be empty
    // when the call returns.
    DestroyImmediate(o);
    EXPECT_FALSE(child);
    EXPECT_EQ(engine.Find("manager"), nullptr);
}

TEST(Objects, FindSeesActiveObjectsPathsSeeInactiveChildren) {
    Engine engine;
    GameObject& canvas = engine.CreateObject("Canvas");
    GameObject& panel = canvas.CreateChild("Menu");
    panel.CreateChild("Info");
    // Info is not switched off itself but becomes inactive through its parent. The engine's Find
    // then gives nothing for the panel, by name or by path, while Find on the canvas transform
    // still walks down through it.
    panel.SetActive(false);
    EXPECT_EQ(engine.Find("Menu"), nullptr);
    EXPECT_EQ(engine.Find("Canvas/Menu"), nullptr);
    EXPECT_NE(canvas.transform().Find("Menu/Info"), nullptr);
    EXPECT_EQ(engine.FindIncludingInactive("Menu"), &panel);
    panel.SetActive(true);
    EXPECT_EQ(engine.Find("Canvas/Menu/Info")->name(), "Info");
}

TEST(Objects, TagsAndTypesAreFoundInCreationOrderAmongActiveObjects) {
    Engine engine;
    struct Indicator : Component {};
    GameObject& a = engine.CreateObject("a");
    GameObject& b = engine.CreateObject("b");
    GameObject& c = engine.CreateObject("c");
    for (GameObject* o : {&a, &b, &c}) {
        o->setTag("Target");
        o->AddComponent<Indicator>();
    }
    // b keeps its tag and its component, so it drops out of both searches just for being inactive;
    // passing true below brings the count back to three.
    b.SetActive(false);
    auto found = engine.FindGameObjectsWithTag("Target");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], &a);
    EXPECT_EQ(found[1], &c);
    auto indicators = engine.FindObjectsOfType<Indicator>();
    ASSERT_EQ(indicators.size(), 2u);
    EXPECT_EQ(&indicators[0]->gameObject(), &a);
    EXPECT_EQ(engine.FindObjectsOfType<Indicator>(true).size(), 3u);
}

TEST(Objects, ReparentingUnderAnInactiveParentDisablesAndKeepsWorldPose) {
    HookLog log;  // outlives the engine, which still calls hooks when it shuts down
    Engine engine;
    GameObject& holder = engine.CreateObject("holder");
    holder.transform().setPosition({10, 0, 0});
    holder.SetActive(false);
    GameObject& ball = engine.CreateObject("ball");
    ball.AddComponent<Recorder>(log, "ball");
    ball.transform().setPosition({12, 1, 0});
    // The ball keeps its world x of 12 under a holder at 10, which makes the local x 12 - 10 = 2.
    // It also turns inactive through the holder, and OnDisable is logged with no frame in between.
    ball.transform().SetParent(&holder.transform());
    EXPECT_TRUE(log.Has("ball.OnDisable"));
    EXPECT_NEAR(ball.transform().localPosition().x, 2.0f, 1e-5);
    holder.SetActive(true);
    ball.transform().SetParent(nullptr);
    EXPECT_NEAR(ball.transform().position().x, 12.0f, 1e-5);
}

TEST(Objects, ComponentsGetMessagesByName) {
    Engine engine;
    struct Listener : Component {
        std::string got;
        // The return value says whether the message was taken, and SendMessage hands it on to the
        // sender: false for a name the listener doesn't know.
        bool ReceiveMessage(std::string_view m, std::string_view a) override {
            if (m != "ContinuePlay") return false;
            got = std::string(a);
            return true;
        }
    };
    GameObject& o = engine.CreateObject("GamePlayManager");
    auto& l = o.AddComponent<Listener>();
    EXPECT_TRUE(o.SendMessage("ContinuePlay", "x"));
    EXPECT_FALSE(o.SendMessage("Unknown"));
    EXPECT_EQ(l.got, "x");
}

TEST(Objects, GetComponentInChildrenLooksAtItselfFirst) {
    Engine engine;
    struct Body : Component {};
    GameObject& knife = engine.CreateObject("knife");
    GameObject& blade = knife.CreateChild("blade");
    // At first the blade alone has a Body, so the search from the knife has to go down to it; once
    // the knife has its own, that one wins.
    auto& inChild = blade.AddComponent<Body>();
    EXPECT_EQ(knife.GetComponentInChildren<Body>(), &inChild);
    auto& own = knife.AddComponent<Body>();
    EXPECT_EQ(knife.GetComponentInChildren<Body>(), &own);
    // The upward search starts at the object itself too, so the blade's own Body comes before the
    // knife's.
    EXPECT_EQ(blade.GetComponentInParent<Body>(), &inChild);
}

TEST(Objects, OnParentChangedTellsEveryListenerOfEachReparentingAfterActivationFollowed) {
    Engine engine;
    GameObject& disc = engine.CreateObject("Circle");
    GameObject& knife = engine.CreateObject("Knife");
    // With the disc inactive, the state seen inside the callback shows whether the knife's
    // activation was brought up to date before the listeners were told.
    disc.SetActive(false);
    std::vector<std::string> first, second;
    engine.onParentChanged.AddListener([&](GameObject& o) {
        first.push_back(o.name() + (o.activeInHierarchy() ? " active" : " inactive"));
    });
    // The id is kept so that this listener can be removed before the last reparenting; it
    // therefore hears one change where the first hears two.
    auto id =
        engine.onParentChanged.AddListener([&](GameObject& o) { second.push_back(o.name()); });
    knife.transform().SetParent(&disc.transform());
    knife.transform().SetParent(&disc.transform());  // already there: no change, no call
    disc.transform().SetParent(&knife.transform());  // a cycle is refused: no call
    engine.onParentChanged.RemoveListener(id);
    knife.transform().SetParent(nullptr);
    EXPECT_EQ(first, (std::vector<std::string>{"Knife inactive", "Knife active"}));
    EXPECT_EQ(second, std::vector<std::string>{"Knife"});
}

// Slots are reused at once after a destroy; the generation is what keeps an old handle from
// reading whatever lives in its slot next.
TEST(Objects, AReusedSlotIsNotReadThroughAHandleToItsOldObject) {
    HookLog log;  // outlives the engine, which still calls hooks when it shuts down
    Engine engine;
    GameObject& old = engine.CreateObject("enemy");
    Ref<GameObject> oldObject(old);
    Ref<Recorder> oldComponent(&old.AddComponent<Recorder>(log, "old"));
    // Copied before the destroy, since old is a dangling reference afterwards and can't be asked
    // for its id.
    const ObjectId oldId = old.id();
    DestroyImmediate(old);

    GameObject* reused = nullptr;
    // Which slot a new object gets is not taken for granted: up to eight are made, stopping at the
    // first whose index matches the old one.
    for (int i = 0; i < 8 && !reused; ++i) {
        GameObject& o = engine.CreateObject("coin");
        o.AddComponent<Recorder>(log, "new");
        if (o.id().index == oldId.index) reused = &o;
    }
    ASSERT_NE(reused, nullptr) << "the freed slot was never handed out again";
    EXPECT_NE(reused->id().generation, oldId.generation);
    EXPECT_FALSE(oldObject);
    EXPECT_EQ(oldObject.get(), nullptr);
    EXPECT_FALSE(oldComponent);
    // Both handles name the same slot here, so they can differ by generation alone.
    EXPECT_FALSE(oldObject == Ref<GameObject>(reused));
    EXPECT_THROW((void)oldObject->name(), MissingReferenceError);
}
