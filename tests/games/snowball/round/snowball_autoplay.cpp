// snowball_autoplay: a measuring tool, not a test. A simple good player plays rounds of the
// arenas "s1" to "s7" headless through the real stick — press at the stick's rest point, drag
// toward where it wants to go, release to shoot — and the tool prints, per arena, the wins,
// losses, bots out and how long the rounds took. With --idle the player never touches the stick,
// which shows how long a new player survives while still looking for it.
//
//   snowball_autoplay [--idle] [--seeds N] [--seconds S] [--arena K]
#include "engine/core/Engine.h"
#include "engine/input/InputState.h"
#include "games/snowball/ArenaContent.h"
#include "games/snowball/KGlobal.h"
#include "tests/support/Headless.h"

#include <spdlog/spdlog.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::testing::Headless;

constexpr Vector2 kStickRest{540, 380};  // where the stick waits, canvas pixels
constexpr float kStickRadius = 130;      // a drag this far is full speed
constexpr float kEdgeLook = 6;           // metres of floor the player wants ahead of it
constexpr float kFleeDistance = 10;  // a bigger ball this near (plus twice its size) is run from
constexpr float kWins = 1.3f;        // our ball this much bigger wins the meeting clearly
constexpr float kThreat = 1.1f;      // a ball this much bigger than ours is run from
constexpr float kShootRange = 14;
constexpr float kShootAlign = 0.985f;  // cos of the largest miss angle for a shot
constexpr float kShootScale = 1.2f;    // a smaller ball is kept to push with rather than shot
constexpr int kDirections = 24;

struct Options {
    bool idle = false;
    int seeds = 8;
    float seconds = 120;
    int arena = 0;  // 1..7, or 0 for all
};

struct Outcome {
    enum Kind { kWin, kLoss, kTimeout } kind = kTimeout;
    float seconds = 0;
    int botsOut = 0;
    int byPlayer = 0;
};

Vector2 Xz(const engine::Vector3& v) {
    return {v.x, v.z};
}

// The held ball's local scale, which is what two meeting balls compare; 0 when none is held.
float BallScale(GameObject& holder) {
    for (engine::Transform* child : holder.transform().children())
        if (child->gameObject().name() == "Sphere" && !child->gameObject().destroyPending())
            return child->localScale().x;
    return 0;
}

// Metres of floor along `dir` from `from`, up to `limit`.
float FloorAhead(const arena::Layout& layout, Vector2 from, Vector2 dir, float limit) {
    for (float d = 0.5f; d <= limit; d += 0.5f)
        if (!arena::OnFloor(layout, from + dir * d)) return d;
    return limit;
}

Vector2 Direction(int k) {
    const float a = 2 * engine::math::kPi * static_cast<float>(k) / kDirections;
    return {std::cos(a), std::sin(a)};
}

struct Bot {
    GameObject* object;
    Vector2 at;
    float ball;
};

class Player {
public:
    Player(Headless& app, const arena::Layout& layout) : app_(app), layout_(layout) {}

    void Step(GameObject& me, const std::vector<Bot>& bots) {
        const Vector2 at = Xz(me.transform().position());
        const float mine = BallScale(me);
        const Bot* prey = nullptr;
        float preyDistance = 1e9f;
        Vector2 away{0, 0};  // the pull away from every bigger ball near, the nearer the stronger
        for (const Bot& b : bots) {
            const Vector2 to = b.at - at;
            const float d = std::max(glm::length(to), 0.1f);
            if (b.ball > mine * kThreat) {
                if (d < kFleeDistance + 2 * b.ball) away -= to / (d * d);
            } else if (b.ball * kWins < mine && d < preyDistance) {
                prey = &b;
                preyDistance = d;
            }
        }
        Vector2 want;
        const bool fleeing = glm::length(away) > 0;
        if (fleeing)
            want = glm::normalize(away);
        else if (prey)
            want = glm::normalize(prey->at - at);
        else
            want = Wander(at);  // keep moving: the ball grows only while its holder does
        want = Safe(at, want);
        const Vector2 facing = Xz(me.transform().forward());
        const bool aligned = prey && !fleeing && glm::dot(facing, want) > kShootAlign &&
                             preyDistance < kShootRange && mine > kShootScale;
        Drive(want, aligned);
    }

private:
    // `want` when it has floor ahead; else, of the directions round the compass, the one nearest
    // `want` with enough floor ahead, or the one with the most floor when none has enough.
    Vector2 Safe(Vector2 at, Vector2 want) const {
        if (FloorAhead(layout_, at, want, kEdgeLook) >= kEdgeLook) return want;
        Vector2 best = want;
        float bestScore = -1e9f;
        for (int k = 0; k < kDirections; ++k) {
            const Vector2 d = Direction(k);
            const float floor = FloorAhead(layout_, at, d, 3 * kEdgeLook);
            const float score = (floor >= kEdgeLook ? 100 : 0) + floor + 4 * glm::dot(d, want);
            if (score > bestScore) {
                bestScore = score;
                best = d;
            }
        }
        return best;
    }

    // With nobody to chase or run from: circle, turning a little every step, on open floor.
    Vector2 Wander(Vector2 at) {
        heading_ += 0.01f;
        const Vector2 d{std::cos(heading_), std::sin(heading_)};
        const bool open = FloorAhead(layout_, at, d, 2 * kEdgeLook) >= 2 * kEdgeLook;
        // Otherwise toward the middle; Safe turns it aside where the middle is a hole (the ring).
        return open || glm::length(at) < 1 ? d : -glm::normalize(at);
    }

    void Drive(Vector2 dir, bool shoot) {
        const Vector2 to = kStickRest + dir * kStickRadius;
        if (shoot && held_) {
            app_.input().QueuePointerUp(to);
            held_ = false;
            return;
        }
        if (!held_) {
            app_.input().QueuePointerDown(kStickRest);
            held_ = true;
            return;
        }
        app_.input().QueuePointerMove(to);
    }

    Headless& app_;
    const arena::Layout& layout_;
    bool held_ = false;
    float heading_ = 0;
};

Outcome Play(int arenaIndex, uint64_t seed, const Options& options) {
    KGlobal::revivenum = 0;
    KGlobal::levelnum = 1;
    Headless::Options o;
    o.seed = seed;
    Headless app(o);
    std::string scene = "s";
    scene += std::to_string(arenaIndex + 1);
    app.Load(scene);
    const arena::Layout& layout = arena::Layouts()[static_cast<size_t>(arenaIndex)];
    GameObject* me = app.Find("Player");
    GameObject* lose = app.Find("lose");
    std::vector<GameObject*> bots;
    for (int k = 1; k <= 10; ++k) {
        std::string name = "AI";
        name += std::to_string(k);
        if (GameObject* b = app.Find(name)) bots.push_back(b);
    }
    if (!me || !lose || bots.size() != 10) {
        std::fprintf(stderr, "s%d: the scene lacks the player, the lose panel or a bot\n",
                     arenaIndex + 1);
        std::exit(1);
    }
    Player player(app, layout);
    Outcome out;
    for (float t = 0; t < options.seconds; t += Headless::kDt) {
        if (!options.idle && me->activeSelf()) {
            std::vector<Bot> in;
            for (GameObject* b : bots)
                if (b->activeSelf())
                    in.push_back({b, Xz(b->transform().position()), BallScale(*b)});
            player.Step(*me, in);
        }
        app.Frames(1);
        out.seconds = t;
        out.botsOut = KGlobal::KillsNumber;
        out.byPlayer = KGlobal::PlayerKillsNumber;
        if (lose->activeSelf() || !me->activeSelf()) {
            out.kind = Outcome::kLoss;
            break;
        }
        if (KGlobal::KillsNumber >= static_cast<int>(bots.size())) {
            out.kind = Outcome::kWin;
            break;
        }
    }
    return out;
}

std::optional<Options> Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--idle")
            o.idle = true;
        else if (a == "--seeds" && hasValue)
            o.seeds = std::atoi(argv[++i]);
        else if (a == "--seconds" && hasValue)
            o.seconds = static_cast<float>(std::atof(argv[++i]));
        else if (a == "--arena" && hasValue)
            o.arena = std::atoi(argv[++i]);
        else
            return std::nullopt;
    }
    if (o.seeds < 1 || o.seconds <= 0 || o.arena < 0 || o.arena > 7) return std::nullopt;
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = Parse(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "usage: snowball_autoplay [--idle] [--seeds N] [--seconds S] [--arena 1-7]\n");
        return 2;
    }
    spdlog::set_level(spdlog::level::warn);  // the round's hit lines would drown the figures
    std::printf("%-6s %-11s %4s %4s %4s %9s %9s %8s %8s\n", "arena", "shape", "win", "loss", "open",
                "win s", "loss s", "out", "by me");
    for (int a = 0; a < 7; ++a) {
        if (options->arena != 0 && options->arena != a + 1) continue;
        int wins = 0, losses = 0, open = 0, out = 0, mine = 0;
        float winSeconds = 0, lossSeconds = 0;
        std::string each;
        for (int s = 1; s <= options->seeds; ++s) {
            const Outcome o = Play(a, static_cast<uint64_t>(s), *options);
            out += o.botsOut;
            mine += o.byPlayer;
            const char* mark = o.kind == Outcome::kWin ? "W" : o.kind == Outcome::kLoss ? "L" : "-";
            char one[16];
            std::snprintf(one, sizeof one, " %s%d", mark, static_cast<int>(o.seconds));
            each += one;
            if (o.kind == Outcome::kWin) {
                ++wins;
                winSeconds += o.seconds;
            } else if (o.kind == Outcome::kLoss) {
                ++losses;
                lossSeconds += o.seconds;
            } else {
                ++open;
            }
        }
        const float n = static_cast<float>(options->seeds);
        std::printf("s%-5d %-11s %4d %4d %4d %9.1f %9.1f %8.1f %8.1f  %s\n", a + 1,
                    arena::Layouts()[static_cast<size_t>(a)].name.c_str(), wins, losses, open,
                    wins ? winSeconds / static_cast<float>(wins) : 0.0f,
                    losses ? lossSeconds / static_cast<float>(losses) : 0.0f,
                    static_cast<float>(out) / n, static_cast<float>(mine) / n, each.c_str());
        std::fflush(stdout);
    }
    return 0;
}
