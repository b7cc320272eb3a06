/*
 * Stages a crowd round on one headless app: SetUp loads the scene, Play starts the round and runs
 * a frame, and the other helpers look up, add or move what the scene holds. Group lookups go
 * through Manager(), so they need a loaded scene; LeaderOf goes by object name.
 */
#include "tests/games/crowd/CrowdFixture.h"

#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/ui/Text.h"
#include "games/crowd/Follower.h"
#include "games/crowd/GameManager.h"

void CrowdFixture::SetUp() {
    app.Load("Gameplay");
}

GameManager& CrowdFixture::Manager() {
    GameManager* gm = GameManager::Instance.get();
    // ASSERT_NE would not compile here: gtest's fatal assertions need a function that returns
    // void.
    EXPECT_NE(gm, nullptr);
    return *gm;
}

GroupData& CrowdFixture::Group(int k) {
    return *Manager().data.at(static_cast<size_t>(k));
}

engine::GameObject& CrowdFixture::Player() {
    engine::GameObject* p = app.Find("Player");
    EXPECT_NE(p, nullptr);
    return *p;
}

engine::GameObject& CrowdFixture::LeaderOf(int k) {
    engine::GameObject* l = app.Find("Leader " + std::to_string(k));
    EXPECT_NE(l, nullptr) << k;
    return *l;
}

void CrowdFixture::Play() {
    app.Press("PlayBtnPress");
    app.Frames(1);
}

void CrowdFixture::Quiet() {
    // Every total from 0 up is more than -1, so the limit refuses each spawn.
    Manager().globalFollowersLimit = -1;
    for (Follower* f : engine::FindObjectsOfType<Follower>()) f->gameObject().SetActive(false);
}

Follower& CrowdFixture::Make(engine::Vector3 at) {
    engine::GameObject& o =
        engine::Instantiate(Manager().FollowerTemplate, at, engine::math::Euler(0, 0, 0));
    app.Frames(1);
    auto* f = o.GetComponent<Follower>();
    f->setEnabled(false);
    return *f;
}

void CrowdFixture::Join(Follower& f, int k, int count) {
    f.ConvertTo(Manager().data.at(static_cast<size_t>(k)));
    // Set after ConvertTo, so a count changed by the conversion is overwritten.
    Group(k).GroupCount = count;
}

void CrowdFixture::Touch(engine::GameObject& mover, engine::GameObject& target, int frames) {
    const engine::Vector3 at = target.transform().position();
    if (auto* agent = mover.GetComponent<engine::NavMeshAgent>())
        agent->Warp(at);
    else
        mover.transform().setPosition(at);
    app.Frames(frames);
}

std::string CrowdFixture::TextAt(std::string_view path) {
    engine::GameObject* o = app.FindPath(path);
    // Distinct marker strings let a failed comparison tell a missing object from one without a
    // Text.
    if (!o) return "<missing>";
    auto* t = o->GetComponent<engine::Text>();
    return t ? t->text() : "<no text>";
}
