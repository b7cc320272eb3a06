// The rule of every "current" module (CurrentInstance) and of the engine itself: which instance
// is current, what a second Attach does, and what happens when the engine or the module dies
// first.
#include "engine/core/CurrentInstance.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The smallest module: counts the frames it ran in.
class Probe : public CurrentInstance<Probe> {
public:
    explicit Probe(int& runs) : runs_(runs) {}
    void Attach(Engine& engine) {
        AttachTo(
            engine, FramePhase::Tweens, [this] { ++runs_; }, "the probe");
    }

private:
    int& runs_;
};

enum class Step { Attach1, Attach2, Frame1, Frame2, EndEngine1, EndModule };

struct Case {
    const char* rule;
    std::vector<Step> steps;
    int runs;       // frames the module ran in
    bool attached;  // at the end (a module that died is not)
    bool warned;    // a refused Attach was logged
};

}  // namespace

TEST(CurrentInstance, EveryModuleFollowsOneRuleForAttachAndForWhoDiesFirst) {
    using enum Step;
    const Case cases[] = {
        {"a second Attach to the same engine is refused",
         {Attach1, Attach1, Frame1},
         1,
         true,
         true},
        {"a second Attach to another engine is refused",
         {Attach1, Attach2, Frame1, Frame2},
         1,
         true,
         true},
        {"the engine dying first leaves the module detached",
         {Attach1, Frame1, EndEngine1},
         1,
         false,
         false},
        {"a module whose engine died attaches to another",
         {Attach1, EndEngine1, Attach2, Frame2},
         1,
         true,
         false},
        {"the module dying first takes its hook out",
         {Attach1, EndModule, Frame1, Frame1},
         0,
         false,
         false},
    };
    for (const Case& c : cases) {
        log::Capture capture;
        int runs = 0;
        std::optional<Engine> first, second;
        std::optional<Probe> probe(std::in_place, runs);
        auto engine1 = [&]() -> Engine& { return first ? *first : first.emplace(); };
        auto engine2 = [&]() -> Engine& { return second ? *second : second.emplace(); };
        for (Step s : c.steps) {
            switch (s) {
                case Attach1:
                    probe->Attach(engine1());
                    break;
                case Attach2:
                    probe->Attach(engine2());
                    break;
                case Frame1:
                    engine1().Frame(kFrame);
                    break;
                case Frame2:
                    engine2().Frame(kFrame);
                    break;
                case EndEngine1:
                    first.reset();
                    break;
                case EndModule:
                    probe.reset();
                    break;
            }
        }
        EXPECT_EQ(runs, c.runs) << c.rule;
        EXPECT_EQ(probe && probe->attached(), c.attached) << c.rule;
        EXPECT_EQ(capture.Contains("second Attach is ignored"), c.warned) << c.rule;
        probe.reset();  // before the engines, as most modules go
        second.reset();
    }
}

TEST(CurrentInstance, TheNewestLiveInstanceIsCurrentAndTheOneBeforeItTakesOver) {
    int runs = 0;
    EXPECT_FALSE(Probe::HasCurrent());
    std::optional<Probe> older(std::in_place, runs);
    {
        Probe newer(runs);
        EXPECT_EQ(Probe::Latest(), &newer);
        older.reset();  // an older one going changes nothing
        EXPECT_EQ(Probe::Latest(), &newer);
        older.emplace(runs);
        EXPECT_EQ(Probe::Latest(), &*older);
    }
    EXPECT_EQ(Probe::Latest(), &*older);
    older.reset();
    EXPECT_EQ(Probe::Latest(), nullptr);
}

// The engine (and the routine scheduler it carries) follows the same rule, so tests that keep
// a second engine beside their fixture's, or that end them in any order, never leave Current
// at a dead engine.
TEST(CurrentEngine, TheNewestLiveEngineIsCurrentWhateverOrderEnginesDieIn) {
    struct Step {
        const char* op;       // "+A" makes engine A, "-A" destroys it
        const char* current;  // the current engine afterwards; "" for none
    };
    struct Case {
        const char* rule;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"the newer dies first", {{"+A", "A"}, {"+B", "B"}, {"-B", "A"}, {"-A", ""}}},
        {"the older dies while the newer lives",
         {{"+A", "A"}, {"+B", "B"}, {"-A", "B"}, {"-B", ""}}},
        {"the middle one dies",
         {{"+A", "A"}, {"+B", "B"}, {"+C", "C"}, {"-B", "C"}, {"-C", "A"}, {"-A", ""}}},
        {"the oldest dies, then the newest",
         {{"+A", "A"}, {"+B", "B"}, {"+C", "C"}, {"-A", "C"}, {"-C", "B"}, {"-B", ""}}},
        {"one made after an older one died",
         {{"+A", "A"}, {"+B", "B"}, {"-A", "B"}, {"+C", "C"}, {"-C", "B"}, {"-B", ""}}},
    };
    for (const Case& c : cases) {
        std::map<char, std::unique_ptr<Engine>> engines;
        for (const Step& s : c.steps) {
            const std::string where = std::string(c.rule) + ", after " + s.op;
            if (s.op[0] == '+')
                engines[s.op[1]] = std::make_unique<Engine>();
            else
                engines.erase(s.op[1]);
            if (*s.current == '\0') {
                EXPECT_FALSE(Engine::HasCurrent()) << where;
                EXPECT_THROW(Engine::Current(), std::logic_error) << where;
                continue;
            }
            Engine& expected = *engines.at(*s.current);
            ASSERT_TRUE(Engine::HasCurrent()) << where;
            EXPECT_EQ(&Engine::Current(), &expected) << where;
            EXPECT_EQ(&Scheduler::Current(), &expected.scheduler()) << where;
        }
    }
}
