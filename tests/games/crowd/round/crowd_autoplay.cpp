// crowd_autoplay: a measuring tool, not a test. It plays crowd rounds headless through the real
// steering pad and prints, for each seed, how the round ended, the player's place and count, and
// the leaders killed. The good player (--good, the default) runs for the nearest person it can
// take — a free one or a member of a smaller group — and away from a bigger group's people when
// its own group is small; the idle one (--idle) never touches the pad.
//
//   crowd_autoplay [--idle] [--seeds N] [--stored N]
#include "engine/core/Engine.h"
#include "engine/input/InputState.h"
#include "engine/prefs/Prefs.h"
#include "games/crowd/Follower.h"
#include "games/crowd/GameManager.h"
#include "games/crowd/PlayerController.h"
#include "tests/support/Headless.h"

#include <spdlog/spdlog.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr Vector2 kPad{540, 700};  // where the pad is held, screen pixels
constexpr float kReach = 28;       // pixels of drag for a full turn
constexpr float kDanger = 7;       // metres from a bigger group's member worth running from

struct Outcome {
    bool killed = false;
    int place = 0;  // in the final ranking, 1 = first
    int count = 0;
    int kills = 0;
    int leadersDead = 0;
    int best = 0;  // the biggest other group's count
    float seconds = 0;
};

Vector3 Aim(const GroupData& own, const Vector3& at) {
    Vector3 best{0};
    float bestDistance = 1e9f;
    Vector3 away{0};
    for (Follower* f : engine::FindObjectsOfType<Follower>()) {
        const Vector3 d = f->transform().position() - at;
        const float distance = glm::length(Vector2(d.x, d.z));
        const bool takeable =
            !f->data || (f->data->groupId != own.groupId && f->data->GroupCount < own.GroupCount);
        const bool threat =
            f->data && f->data->groupId != own.groupId && f->data->GroupCount >= own.GroupCount;
        if (threat && own.GroupCount < 3 && distance < kDanger) away -= d / (distance + 0.1f);
        if (takeable && distance < bestDistance) {
            bestDistance = distance;
            best = d;
        }
    }
    if (glm::length(away) > 0) return away;
    return best;
}

Outcome Play(uint64_t seed, bool idle, int stored) {
    engine::testing::Headless::Options options;
    options.seed = seed;
    engine::testing::Headless app(options);
    engine::Prefs::SetInt("followNum", stored);
    app.Load("Gameplay");
    app.Press("PlayBtnPress");
    GameManager& gm = *GameManager::Instance;
    GroupData& own = *gm.data[0];
    bool held = false;
    float t = 0;
    while (!GameManager::isGameEnded && t < 70) {
        if (!idle) {
            const Vector3 at = own.groupLeader->transform().position();
            const Vector3 aim = Aim(own, at);
            if (glm::length(aim) > 0.1f) {
                const Vector2 d = glm::normalize(Vector2(aim.x, aim.z)) * kReach;
                if (!held) app.input().QueuePointerDown(kPad);
                held = true;
                app.input().QueuePointerMove(kPad + d);
            }
        }
        app.Frames(6);
        t += 0.1f;
    }
    Outcome out;
    out.seconds = t;
    out.killed = own.isDead;
    out.count = own.GroupCount;
    out.kills = own.KillCount;
    const auto ranking = gm.getFinalRakings();
    for (size_t k = 0; k < ranking.size(); ++k)
        if (ranking[k].get() == &own) out.place = static_cast<int>(k) + 1;
    for (size_t k = 1; k < gm.data.size(); ++k) {
        out.leadersDead += gm.data[k]->isDead ? 1 : 0;
        out.best = std::max(out.best, gm.data[k]->GroupCount);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    spdlog::set_level(spdlog::level::warn);
    bool idle = false;
    int seeds = 8, stored = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--idle") idle = true;
        if (a == "--seeds" && i + 1 < argc) seeds = std::atoi(argv[++i]);
        if (a == "--stored" && i + 1 < argc) stored = std::atoi(argv[++i]);
    }
    int wins = 0, deaths = 0;
    for (int s = 1; s <= seeds; ++s) {
        const Outcome o = Play(static_cast<uint64_t>(s), idle, stored);
        wins += !o.killed && o.place == 1;
        deaths += o.killed;
        std::printf(
            "seed %d: %s after %.0f s, place %d, %d people (best rival %d), %d kills, %d leaders "
            "dead\n",
            s, o.killed ? "killed" : "time", o.seconds, o.place, o.count, o.best, o.kills,
            o.leadersDead);
    }
    std::printf("%s player: %d of %d won, %d killed\n", idle ? "idle" : "good", wins, seeds,
                deaths);
    return 0;
}
