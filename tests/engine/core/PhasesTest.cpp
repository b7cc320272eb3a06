// The engine visits a phase only for the classes that override its hook; the calls a game sees
// must come in the order one list of every component would give them.
#include "Recorder.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class UpdateOnly : public Component {
public:
    UpdateOnly(HookLog& log, std::string label, int order = 0)
        : log_(log), label_(std::move(label)), order_(order) {}
    void Update() override { log_.Add(label_ + ".Update"); }
    int ExecutionOrder() const override { return order_; }

private:
    HookLog& log_;
    std::string label_;
    int order_;
};

// The hook comes from a base class between Component and the class added.
struct LateBase : Component {
    HookLog* log = nullptr;
    void LateUpdate() override { log->Add(name() + ".LateUpdate"); }
};
struct LateDerived : LateBase {};

// The override is out of reach of the engine's look at the class.
class HiddenFixed : public Component {
public:
    explicit HiddenFixed(HookLog& log) : log_(log) {}

private:
    void FixedUpdate() override { log_.Add(name() + ".FixedUpdate"); }
    HookLog& log_;
};

std::vector<std::string> PhaseCalls(const HookLog& log) {
    std::vector<std::string> out;
    for (const std::string& line : log.lines)
        if (line.ends_with("Update")) out.push_back(line);
    return out;
}

}  // namespace

TEST(Phases, OnlyOverriddenHooksAreCalledInTheOrderOfOneListOfEveryComponent) {
    HookLog log;  // outlives the engine, which still calls hooks when it shuts down
    Engine engine;
    engine.CreateObject("a").AddComponent<Recorder>(log, "a");
    engine.CreateObject("u").AddComponent<UpdateOnly>(log, "u");
    engine.CreateObject("b").AddComponent<Recorder>(log, "b", -5);
    engine.CreateObject("v").AddComponent<UpdateOnly>(log, "v", 10);
    engine.CreateObject("l").AddComponent<LateDerived>().log = &log;
    engine.CreateObject("h").AddComponent<HiddenFixed>(log);

    engine.Frame(0.02f);  // one fixed step
    EXPECT_EQ(PhaseCalls(log),
              (std::vector<std::string>{"b.FixedUpdate", "a.FixedUpdate", "h.FixedUpdate",
                                        "b.Update", "a.Update", "u.Update", "v.Update",
                                        "b.LateUpdate", "a.LateUpdate", "l.LateUpdate"}));

    // Added between frames with an earlier order: they join ahead of those already listed.
    log.lines.clear();
    engine.CreateObject("w").AddComponent<UpdateOnly>(log, "w", -10);
    engine.CreateObject("c").AddComponent<Recorder>(log, "c", -10);
    engine.Frame(0.01f);  // no fixed step
    EXPECT_EQ(PhaseCalls(log),
              (std::vector<std::string>{"w.Update", "c.Update", "b.Update", "a.Update", "u.Update",
                                        "v.Update", "c.LateUpdate", "b.LateUpdate", "a.LateUpdate",
                                        "l.LateUpdate"}));
}

TEST(Phases, AComponentAddedByAHookJoinsItsPhasesFromTheNextFrame) {
    HookLog log;  // outlives the engine, which still calls hooks when it shuts down
    Engine engine;
    struct Spawner : Component {
        HookLog* log = nullptr;
        bool spawned = false;
        void Update() override {
            if (spawned) return;
            spawned = true;
            engine::Engine::Current().CreateObject("s").AddComponent<UpdateOnly>(*log, "s", -1);
        }
    };
    engine.CreateObject("a").AddComponent<Recorder>(log, "a");
    engine.CreateObject("spawner").AddComponent<Spawner>().log = &log;
    engine.Frame(0.004f);  // too short for a fixed step
    EXPECT_EQ(PhaseCalls(log), (std::vector<std::string>{"a.Update", "a.LateUpdate"}));
    log.lines.clear();
    engine.Frame(0.004f);  // too short for a fixed step
    EXPECT_EQ(PhaseCalls(log), (std::vector<std::string>{"s.Update", "a.Update", "a.LateUpdate"}));
}
