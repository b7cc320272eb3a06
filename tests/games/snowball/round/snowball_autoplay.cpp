// snowball_autoplay: a measuring tool, not a test. A good player (Player below, described in
// docs/snowball.md) plays rounds of the arenas "s1" to "s7" headless through the real stick — press
// at the stick's rest point, drag toward where it wants to go, release to shoot — and the tool
// prints, per arena, the wins, losses, bots out and how long the rounds took. With --idle the
// player never touches the stick, which shows how long a new player survives while still looking
// for it.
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
constexpr float kWins = 1.3f;      // our ball this much bigger wins a meeting of balls clearly
constexpr float kArmed = 1.5f;     // a smaller ball is grown, not fought with: it pushes too little
constexpr float kKeepClear = 4;    // metres kept between our ball and one not clearly smaller
constexpr float kEvenClear = 1;    // metres kept between our ball and one about as big
constexpr float kDeadly = 1.1f;    // a ball this much bigger than ours is kept well away from
constexpr float kBodyClear = 2;    // metres kept between our body and any grown ball
constexpr float kSweep = 0.3f;     // metres of berth per metre a bot's ball rides ahead of it
constexpr float kHarmless = 0.6f;  // a ball this small barely pushes whom it strikes
constexpr float kShootable = 0.4f;  // a held ball this small or smaller is not shot
constexpr float kShotTarget = 2;    // a smaller ball hides too little of its holder to shoot at
constexpr float kShootRange = 14;   // metres between the balls' surfaces
constexpr float kShotSpeed = 14;    // m/s on average over the shot's way
constexpr float kShotAim = 0.6f;    // share of the two balls' radii a shot may miss by
constexpr float kShotClear = 8;     // metres of room round us before we give our ball away
constexpr float kShotFirst = 10;    // metres a shot is preferred by over a push
constexpr float kMargin = 0.5f;     // metres to spare when our ball passes another to a body
constexpr float kLookAhead = 1;     // seconds ahead the player looks for meetings
constexpr float kPlayerSpeed = arena::kPlayerSpeed;
constexpr float kBotSpeed = arena::kBotWanderSpeed;
constexpr float kLinedUp = 0.8f;  // cos: this near the line of its push it goes straight in
constexpr float kFlight = 4;      // metres a push flings a bot per unit of ball × holder scale
constexpr int kDirections = 32;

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

Vector2 Unit(Vector2 v) {
    const float l = glm::length(v);
    return l > 1e-4f ? v / l : Vector2{0, 0};
}

// The held ball of a character: the one that is not bursting this frame.
engine::Transform* HeldBall(GameObject& holder) {
    for (engine::Transform* child : holder.transform().children())
        if (child->gameObject().name() == "Sphere" && !child->gameObject().destroyPending())
            return child;
    return nullptr;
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

// What the player sees of a character: where it stands and faces, and its held ball (the local
// scale two meeting balls compare, 0 when none is held; where the ball is and how wide).
struct Seen {
    GameObject* object = nullptr;
    Vector2 at{0, 0};
    Vector2 facing{0, 1};
    float size = 1;  // the character's own scale
    float ball = 0;
    Vector2 ballAt{0, 0};
    float ballY = 0;  // the ball centre's height above the feet
    float ahead = 0;  // how far ahead of the feet the ball rides
    float reach = 0;  // the ball's world radius

    static Seen Of(GameObject& o) {
        Seen s;
        s.object = &o;
        const engine::Vector3 feet = o.transform().position();
        s.at = Xz(feet);
        s.facing = Unit(Xz(o.transform().forward()));
        s.size = o.transform().localScale().x;
        s.ballAt = s.at;
        if (engine::Transform* b = HeldBall(o)) {
            s.ball = b->localScale().x;
            s.ballAt = Xz(b->position());
            s.ballY = b->position().y - feet.y;
            s.ahead = glm::length(s.ballAt - s.at);
            s.reach = 0.5f * b->lossyScale().x;
        }
        return s;
    }
    // Where the ball would be with its holder at `feet` facing `way`: the holder turns at once.
    Vector2 BallFor(Vector2 feet, Vector2 way) const { return feet + way * ahead; }
};

// The gap between a ball (centre `c` at height `y`, radius `r`) and a character's capsule
// standing at `feet`: negative once they touch.
float BodyGap(Vector2 c, float y, float r, Vector2 feet, float size) {
    const float height = arena::kCharacterHeight * size;
    const float radius = arena::kCharacterRadius * size;
    const float up = std::clamp(y, radius, height - radius);  // nearest point of the capsule's axis
    return glm::length(engine::Vector3(c - feet, y - up)) - r - radius;
}

// The gap between two balls, negative once they touch.
float BallGap(Vector2 a, float ay, float ar, Vector2 b, float by, float br) {
    return glm::length(engine::Vector3(a - b, ay - by)) - ar - br;
}

// A player who picks its fights: it grows its ball before fighting, keeps its body clear of grown
// balls and its ball clear of any it cannot beat (an even meeting bursts both and leaves it with
// a new small ball), shoots once its shot outweighs the ball it meets, pushes bots with clearly
// smaller balls toward the nearest edge, takes bigger ones from behind (a ball that strikes a
// body stays held and flings it along its own way) when that way leads off the arena, and keeps
// floor ahead of itself.
class Player {
public:
    Player(Headless& app, const arena::Layout& layout) : app_(app), layout_(layout) {}

    void Step(GameObject& self, const std::vector<Seen>& bots) {
        const Seen me = Seen::Of(self);
        if (ShotAt(me, bots)) {
            Release();
            return;
        }
        const std::optional<Fight> fight =
            me.ball * me.size > kArmed ? Attack(me, bots) : std::nullopt;
        // Without a fight: keep moving, as the ball grows only while its holder does.
        const Vector2 pull = fight ? fight->way : Wander(me.at);
        // Lined up behind its target, that target's ball is on the far side and moves away.
        const GameObject* ignore = fight && fight->fromBehind ? fight->target : nullptr;
        // The ball we mean to shoot at may come close: its meeting ours would cost us no more
        // than the shot does.
        const GameObject* mark = fight && fight->shot ? fight->target : nullptr;
        Drive(Choose(me, pull, bots, ignore, mark));
    }

private:
    // Whether our shot would beat the ball it meets: a released ball compares its world scale
    // (ours times its own) with the held ball it meets, so a grown player's shot beats a held
    // ball of its own local size.
    static bool Outshoots(const Seen& me, const Seen& b) {
        return b.ball >= kShotTarget && me.ball * me.size > kWins * b.ball;
    }

    // The bot a shot now would knock away, or nothing. The shot leaves us a new small ball, so
    // we shoot only with no other grown ball near our body.
    static const Seen* ShotAt(const Seen& me, const std::vector<Seen>& bots) {
        if (me.ball <= kShootable) return nullptr;
        const Seen* mark = nullptr;
        for (const Seen& b : bots) {
            if (!Outshoots(me, b)) continue;
            // The shot leaves from our ball, on the line ahead of our feet.
            const Vector2 to = b.ballAt - me.at;
            const float along = glm::dot(to, me.facing);
            if (along <= 0 || along > me.ahead + kShootRange + me.reach + b.reach) continue;
            // Where its ball will be when ours gets there.
            const Vector2 lead = to + b.facing * (kBotSpeed * along / kShotSpeed);
            const float aside = std::abs(lead.x * me.facing.y - lead.y * me.facing.x);
            if (aside < kShotAim * (me.reach + b.reach)) {
                mark = &b;
                break;
            }
        }
        if (!mark) return nullptr;
        for (const Seen& b : bots)
            if (&b != mark && b.ball >= kHarmless &&
                BodyGap(b.ballAt, b.ballY, b.reach, me.at, me.size) < kShotClear)
                return nullptr;
        return mark;
    }

    // How far inside its safety margin our side comes over the next second (0 when it stays
    // out), going along `dir` at full stick while every bot walks straight on. Any ball that
    // strikes our body pushes us, so the body keeps clear of every grown ball; our own ball
    // keeps clear of those that are not clearly smaller than it.
    float Intrusion(const Seen& me, Vector2 dir, const std::vector<Seen>& bots,
                    const GameObject* ignore, const GameObject* mark) const {
        float worst = 0;
        for (const Seen& b : bots) {
            if (b.object == ignore || b.ball < kHarmless) continue;
            // A ball more than a little bigger than ours knocks us away when they meet; one about
            // as big bursts ours, which we keep only a short berth from (none from the ball we
            // mean to shoot at).
            const bool deadly = b.ball > kDeadly * me.ball;
            const float berth = deadly                     ? kKeepClear
                                : b.ball * kWins < me.ball ? -1e9f
                                : b.object == mark         ? 0.0f
                                                           : kEvenClear;
            for (float t = kLookAhead / 5; t <= kLookAhead + 1e-3f; t += kLookAhead / 5) {
                const Vector2 feet = me.at + dir * (kPlayerSpeed * t);
                const Vector2 theirs = b.ballAt + b.facing * (kBotSpeed * t);
                const float body = BodyGap(theirs, b.ballY, b.reach, feet, me.size);
                // A bot turns without warning and sweeps its ball round: the further ahead it
                // rides, the wider the berth.
                const float sweep = kSweep * b.ahead;
                worst = std::max(worst, kBodyClear + sweep - body);
                const float ball =
                    BallGap(me.BallFor(feet, dir), me.ballY, me.reach, theirs, b.ballY, b.reach);
                worst = std::max(worst, berth + (deadly ? sweep : 0) - ball);
            }
        }
        return worst;
    }

    // The way to drive: of `want` and the directions round the compass, the one that keeps
    // floor ahead and clear of dangerous balls and, among those, turns least from `want`.
    Vector2 Choose(const Seen& me, Vector2 want, const std::vector<Seen>& bots,
                   const GameObject* ignore, const GameObject* mark) const {
        Vector2 best = want;
        float bestScore = -1e9f;
        for (int k = -1; k < kDirections; ++k) {
            const Vector2 d = k < 0 ? want : Direction(k);
            const float floor = FloorAhead(layout_, me.at, d, 3 * kEdgeLook);
            const float score = (floor >= kEdgeLook ? 0 : -100 + floor) -
                                10 * Intrusion(me, d, bots, ignore, mark) + 4 * glm::dot(d, want) +
                                (k < 0 ? 0.5f : 0);
            if (score > bestScore) {
                bestScore = score;
                best = d;
            }
        }
        return best;
    }

    struct Fight {
        Vector2 way;
        const GameObject* target;
        bool fromBehind;    // lined up behind a bot whose ball is not clearly smaller
        bool shot = false;  // heading to shoot at its ball
    };

    // Where to go for the best fight in reach, or nothing when none is worth it.
    std::optional<Fight> Attack(const Seen& me, const std::vector<Seen>& bots) const {
        std::optional<Fight> best;
        float bestCost = 1e9f;
        const float throwOf = kFlight * me.ball * me.size;
        for (const Seen& b : bots) {
            if (Outshoots(me, b)) {
                // In range and in line the shot goes off; until then head for its ball.
                const float cost = glm::length(b.ballAt - me.at) - kShotFirst;
                if (cost < bestCost) {
                    bestCost = cost;
                    best = Fight{Unit(b.ballAt - me.at), b.object, false, true};
                }
                continue;
            }
            const bool prey = b.ball * kWins < me.ball;
            // A clearly smaller ball: our ball meets it and its holder flies along our way, so we
            // come from the side away from its nearest edge. Otherwise only its back is open, and
            // it flies along its own way.
            Vector2 push = b.facing;
            if (prey) {
                float nearest = 1e9f;
                for (int k = 0; k < kDirections; ++k) {
                    const float floor = FloorAhead(layout_, b.at, Direction(k), 40);
                    if (floor < nearest) {
                        nearest = floor;
                        push = Direction(k);
                    }
                }
            }
            const float floor = FloorAhead(layout_, b.at, push, 40);
            if (floor > throwOf) continue;  // it would land on the arena again
            const Vector2 start = b.at - push * (me.reach * 2 + 2.5f);
            const Vector2 toBot = b.at - me.at;
            const bool lined =
                glm::dot(Unit(toBot), push) > kLinedUp && (prey || BodyFirst(me, b, Unit(toBot)));
            const float cost = glm::length(lined ? toBot : start - me.at) + floor;
            if (cost < bestCost) {
                bestCost = cost;
                best = Fight{Unit(lined ? toBot : start - me.at), b.object, lined && !prey};
            }
        }
        return best;
    }

    // Whether our ball, driven straight along `way`, strikes the bot's body before its ball.
    // From behind a ball as big as its own reaches the body first only on a line close to the
    // bot's way, and the higher our ball rides the sooner it meets the ball beyond.
    static bool BodyFirst(const Seen& me, const Seen& b, Vector2 way) {
        const float distance = glm::length(b.at - me.at) + b.ahead + b.reach;
        for (float x = 0; x < distance; x += 0.2f) {
            const Vector2 ours = me.BallFor(me.at + way * x, way);
            if (BallGap(ours, me.ballY, me.reach, b.ballAt, b.ballY, b.reach) < kMargin)
                return false;
            if (BodyGap(ours, me.ballY, me.reach, b.at, b.size) < 0) return true;
        }
        return false;
    }

    // With no fight worth it: circle, turning a little every step, on open floor.
    Vector2 Wander(Vector2 at) {
        heading_ += 0.01f;
        const Vector2 d{std::cos(heading_), std::sin(heading_)};
        const bool open = FloorAhead(layout_, at, d, 2 * kEdgeLook) >= 2 * kEdgeLook;
        // Otherwise toward the middle; Choose turns it aside where the middle is a hole (the ring).
        return open || glm::length(at) < 1 ? d : -Unit(at);
    }

    // Lets go of the stick: the round shoots the held ball.
    void Release() {
        if (held_) app_.input().QueuePointerUp(last_);
        held_ = false;
    }

    // Holds the stick and drags it along `dir`.
    void Drive(Vector2 dir) {
        if (!held_) {
            app_.input().QueuePointerDown(kStickRest);
            held_ = true;
            return;
        }
        last_ = kStickRest + dir * kStickRadius;
        app_.input().QueuePointerMove(last_);
    }

    Headless& app_;
    const arena::Layout& layout_;
    bool held_ = false;
    Vector2 last_ = kStickRest;  // where the finger is
    float heading_ = 0;
};

Outcome Play(int arenaIndex, uint64_t seed, const Options& options) {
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
            std::vector<Seen> in;
            for (GameObject* b : bots)
                if (b->activeSelf()) in.push_back(Seen::Of(*b));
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
