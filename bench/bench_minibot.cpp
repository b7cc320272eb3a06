// The mini-bot arena at its heaviest: a frame of a round past its 16 s grace with eleven
// characters trailed by N mini-bots and the scene's own free ones hopping, ten agents, the HUD
// and the tags; an elimination handing a trail of 200 over in arenas of 1000 and 4000; the
// continue (the arena loaded over itself, navigation mesh included); and a round past its grace
// steered by the player, drawn frame by frame by the software renderer at the default window's
// size.
#include <benchmark/benchmark.h>

#include "bench/BenchApp.h"
#include "bench/DrawTiming.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdl/Offscreen.h"
#include "games/minibot/ControlScript.h"
#include "games/minibot/FollowTheCollidedPlayer.h"
#include "games/minibot/Global.h"
#include "games/minibot/KillEvent.h"
#include "games/minibot/MinibotScenes.h"
#include "games/minibot/TapToStart.h"
#include "games/minibot/TimeBehaviour.h"
#include "games/minibot/Winner.h"

#include <array>
#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kGraceFrames = 16 * 60 + 30;  // past the 16 s in which nobody is eliminated
constexpr int kFramesPerRound = 600;
// The drawn round's steering: a press at kStick held kSteer points towards the next corner of
// a lap round open ground near the start (120 m, about 14 s at the player's speed).
constexpr engine::Vector2 kStick{540, 600};
constexpr float kSteer = 110;
constexpr std::array<engine::Vector2, 4> kLap{engine::Vector2{-20, -28}, engine::Vector2{20, -28},
                                              engine::Vector2{20, -8}, engine::Vector2{-20, -8}};
constexpr float kCornerReached = 2.5f;  // metres

std::string Arena(engine::Engine& engine, int extra) {
    std::string name = "QMTB+" + std::to_string(extra);
    if (!engine.HasScene(name))
        engine.RegisterScene(name, [extra](engine::Scene& s) { BuildQmtb(s, extra); });
    return name;
}

// What a capture does, without the cap a single character's captures stop at: a trail of any
// length, as absorptions make them.
void Hand(FollowTheCollidedPlayer& bot, ControlScript& leader) {
    bot.target = &leader.gameObject();
    bot.CurrentOffset = leader.OffsetOf(leader.NextSlot++);
    bot.owner = leader;
    bot.follow = true;
    bot.SetTrigger(false);
    if (engine::MeshRenderer* look = bot.Myrend.get()) look->setSharedMaterial(leader.texture);
    leader.Join(bot);
}

std::vector<ControlScript*> Characters() {
    std::vector<ControlScript*> out;
    for (const auto& c : Global::instance->OurPlayers)
        if (engine::GameObject* o = c.get()) out.push_back(o->GetComponent<ControlScript>());
    return out;
}

// Loads the arena with `trailed` more mini-bots, hands them out evenly (the player's share a
// little larger, so that no bot ends the round by eliminating it) and plays past the grace.
void StartRound(engine::Runtime& runtime, int trailed) {
    engine::Engine& engine = runtime.engine();
    engine.LoadSceneNow(Arena(engine, trailed));
    runtime.Frame(kFrame);
    std::vector<ControlScript*> characters = Characters();
    std::vector<FollowTheCollidedPlayer*> bots =
        engine.FindObjectsOfType<FollowTheCollidedPlayer>();
    const size_t from = bots.size() - static_cast<size_t>(trailed);
    for (size_t i = from; i < bots.size(); ++i)
        Hand(*bots[i], *characters[(i - from) % characters.size()]);
    characters.front()->NextSlot += 1000;
    engine.FindObjectOfType<TapToStart>()->StartGame();
    for (int i = 0; i < kGraceFrames; ++i) runtime.Frame(kFrame);
}

void RoundFrame(benchmark::State& state) {
    const int trailed = static_cast<int>(state.range(0));
    engine::Runtime runtime(bench::AppOptions());
    StartRound(runtime, trailed);
    int frames = 0;
    for (auto _ : state) {
        runtime.Frame(kFrame);
        if (++frames == kFramesPerRound || Winner::isgameover) {
            state.PauseTiming();
            StartRound(runtime, trailed);
            frames = 0;
            state.ResumeTiming();
        }
    }
    // Seconds a frame divided by the count: the per-mini-bot share of a frame.
    state.counters["per_minibot"] = benchmark::Counter(
        static_cast<double>(trailed),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(RoundFrame)
    ->Name("frame/minibot_round")
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMicrosecond);

// A bot holding 200 mini-bots eliminated by the player: the hand-over alone, in an arena of N.
void Elimination(benchmark::State& state) {
    const int arena = static_cast<int>(state.range(0));
    engine::Runtime runtime(bench::AppOptions());
    engine::Engine& engine = runtime.engine();
    for (auto _ : state) {
        state.PauseTiming();
        engine.LoadSceneNow(Arena(engine, arena));
        runtime.Frame(kFrame);
        std::vector<ControlScript*> characters = Characters();
        ControlScript& player = *characters.front();
        ControlScript& victim = *characters[1];
        std::vector<FollowTheCollidedPlayer*> bots =
            engine.FindObjectsOfType<FollowTheCollidedPlayer>();
        for (int i = 0; i < 200; ++i) Hand(*bots[bots.size() - 1 - static_cast<size_t>(i)], victim);
        player.NextSlot = 300;
        TimeBehaviour::timer = 100;
        KillEvent& zone =
            *player.transform().Find("KillZone")->gameObject().GetComponent<KillEvent>();
        engine::Collider& touched =
            *victim.transform().Find("KillZone")->gameObject().GetComponent<engine::Collider>();
        state.ResumeTiming();
        zone.OnTriggerEnter(touched);
        benchmark::DoNotOptimize(player.NextSlot);
    }
}
BENCHMARK(Elimination)
    ->Name("minibot/elimination")
    ->Arg(1000)
    ->Arg(4000)
    ->Iterations(40)
    ->Unit(benchmark::kMicrosecond);

// The continue: the arena with N mini-bots loaded over itself and its first frame.
void Reload(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Runtime runtime(bench::AppOptions());
    engine::Engine& engine = runtime.engine();
    const std::string name = Arena(engine, count);
    engine.LoadSceneNow(name);
    runtime.Frame(kFrame);
    for (auto _ : state) {
        engine.LoadSceneNow(name);
        runtime.Frame(kFrame);
    }
}
BENCHMARK(Reload)
    ->Name("scene/minibot_reload")
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond);

// A round past its grace as the player plays it: a press held, the stick turned towards each
// corner of the lap in turn, so the camera pans across the field, the trail swings behind the
// player, and the bots it meets are eliminated.
void DrawRound(benchmark::State& state) {
    const int trailed = static_cast<int>(state.range(0));
    engine::Runtime runtime(bench::AppOptions());
    size_t corner = 0;
    const auto start = [&] {
        StartRound(runtime, trailed);
        runtime.input().QueuePointerDown(kStick);
        runtime.Frame(kFrame);  // the stick is made where the press went down
        corner = 0;
    };
    start();
    bench::TimePlayedDraws(state, runtime, [&](int) {
        if (Winner::isgameover) {
            start();
            return true;
        }
        const engine::GameObject* player = runtime.engine().FindWithTag("Player");
        if (!player) return false;
        const engine::Vector3 at = player->transform().position();
        engine::Vector2 to = kLap[corner] - engine::Vector2{at.x, at.z};
        if (glm::length(to) < kCornerReached) {
            corner = (corner + 1) % kLap.size();
            to = kLap[corner] - engine::Vector2{at.x, at.z};
        }
        runtime.input().QueuePointerMove(kStick + kSteer * glm::normalize(to));
        return false;
    });
}
BENCHMARK(DrawRound)
    ->Name("draw/minibot_round")
    ->Arg(2000)
    ->UseManualTime()
    ->Iterations(bench::kDrawnFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace
