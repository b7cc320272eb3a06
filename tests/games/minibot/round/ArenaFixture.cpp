/*
 * Stages arena situations by moving real scene objects and letting the running app react, so
 * captures and contacts come out of the game's own code. Touch builds on Put and Put on Hold,
 * while Feed draws on FreeMiniBots. Feed and Touch run the frames in which the game reacts; Put
 * runs none, so its caller must.
 */
#include "tests/games/minibot/round/ArenaFixture.h"

#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/ui/Text.h"
#include "games/minibot/AiBehaviour.h"
#include "games/minibot/ControlScript.h"
#include "games/minibot/FollowTheCollidedPlayer.h"
#include "games/minibot/MinibotContent.h"

void ArenaFixture::SetUp() {
    app.Load("QMTB");
}

engine::GameObject& ArenaFixture::Character(int k) {
    const std::string name = k == 0 ? "OurPlayer" : "AI" + std::to_string(k);
    engine::GameObject* c = app.Find(name);
    EXPECT_NE(c, nullptr) << name;
    return *c;
}

ControlScript& ArenaFixture::Control(int k) {
    return *Character(k).GetComponent<ControlScript>();
}

void ArenaFixture::Hold(int k) {
    engine::GameObject& c = Character(k);
    if (auto* ai = c.GetComponent<AiBehaviour>()) ai->setEnabled(false);
    if (auto* agent = c.GetComponent<engine::NavMeshAgent>()) {
        // With speed 0, the high acceleration lets an agent that is already moving brake almost at
        // once instead of coasting off its spot.
        agent->setSpeed(0);
        agent->setAcceleration(1000);
    }
}

void ArenaFixture::Put(int k, float x, float z) {
    Hold(k);
    // A clear spot: what happens there is the test's, not a patch's.
    for (FollowTheCollidedPlayer* bot : FreeMiniBots()) {
        const engine::Vector3 p = bot->transform().position();
        // The cleared area is a square reaching just under 4 units each way on x and z. Only free
        // mini-bots go; trailing ones stay.
        if (std::abs(p.x - x) < 4 && std::abs(p.z - z) < 4) app.engine().Destroy(bot->gameObject());
    }
    engine::GameObject& c = Character(k);
    const engine::Vector3 at{x, minibot::kFloorY, z};
    if (auto* agent = c.GetComponent<engine::NavMeshAgent>()) {
        agent->Warp(at);
    } else if (auto* body = c.GetComponent<engine::Rigidbody>()) {
        body->setPosition(at);
        body->setVelocity({0, 0, 0});
    }
    // Set for every character, so a position read before the next frame, as in Feed, already gives
    // the new place.
    c.transform().setPosition(at);
}

void ArenaFixture::Only(std::initializer_list<int> keep) {
    // Empty corners of the floor, away from every patch's reach.
    for (int k = 0; k < minibot::kCharacters; ++k)
        if (std::find(keep.begin(), keep.end(), k) == keep.end()) Character(k).SetActive(false);
}

void ArenaFixture::StartRound() {
    app.Press("StartGame");
    app.Frames(1);
}

std::vector<FollowTheCollidedPlayer*> ArenaFixture::FreeMiniBots() {
    std::vector<FollowTheCollidedPlayer*> out;
    for (auto* bot : app.engine().FindObjectsOfType<FollowTheCollidedPlayer>())
        if (!bot->follow && !bot->owner) out.push_back(bot);
    return out;
}

std::vector<FollowTheCollidedPlayer*> ArenaFixture::TrailOf(int k) {
    std::vector<FollowTheCollidedPlayer*> out;
    // An entry whose mini-bot is gone gives null and is skipped, so the result can be shorter than
    // the trail list.
    for (auto& ref : Control(k).trail)
        if (FollowTheCollidedPlayer* bot = ref.get()) out.push_back(bot);
    return out;
}

void ArenaFixture::Feed(int k, int n) {
    ControlScript& c = Control(k);
    // Counted from the current slot: with NextSlot 39 and n 1, the wait below ends at 40.
    const int want = c.NextSlot + n;
    std::vector<FollowTheCollidedPlayer*> free = FreeMiniBots();
    ASSERT_GE(static_cast<int>(free.size()), n);
    const engine::Vector3 at = Character(k).transform().position();
    for (int i = 0; i < n; ++i)
        free[static_cast<size_t>(i)]->transform().setPosition({at.x, minibot::kHopLow, at.z});
    // A failed ASSERT leaves only Feed; the calling test carries on.
    ASSERT_TRUE(app.RunUntil([&] { return c.NextSlot >= want; }, 2)) << c.NextSlot;
}

void ArenaFixture::Touch(int a, int b) {
    const engine::Vector3 at = Character(b).transform().position();
    // Put also clears free mini-bots around the spot, so stray captures are less likely to change
    // the counts being compared.
    Put(a, at.x + 0.5f, at.z);
    app.Frames(3);
}

std::string ArenaFixture::Text(const std::string& name) {
    engine::GameObject* o =
        name.find('/') == std::string::npos ? app.Find(name) : app.FindPath(name);
    if (!o) return "<missing " + name + ">";
    auto* t = o->GetComponent<engine::Text>();
    return t ? t->text() : "<no text>";
}
