// Eliminations: the 16-second grace, equal trails, trails handed over in creation order, the
// player's end, and a victim met twice in one step.
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "games/minibot/ControlScript.h"
#include "games/minibot/EliminationTextBehaviour.h"
#include "games/minibot/FollowTheCollidedPlayer.h"
#include "games/minibot/Global.h"
#include "games/minibot/KillEvent.h"
#include "games/minibot/TimeBehaviour.h"
#include "games/minibot/Winner.h"
#include "tests/games/minibot/round/ArenaFixture.h"

namespace {

// Each test stages its trails first and lowers the clock afterwards, so the feeding happens while
// nobody can be eliminated yet.
class Elimination : public ArenaFixture {
protected:
    // The player and the listed bots, apart on the floor, round started, trails fed.
    void Stage(std::initializer_list<std::pair<int, int>> trails) {
        std::vector<int> keep;
        for (auto [k, n] : trails) keep.push_back(k);
        for (int k = 0; k < 11; ++k)
            if (std::find(keep.begin(), keep.end(), k) == keep.end()) Character(k).SetActive(false);
        StartRound();
        float x = -30;
        for (auto [k, n] : trails) {
            // Characters stand 15 apart in list order, at x -30, -15, 0 and so on. Put comes
            // before Feed because Feed drops the mini-bots where the character stands at that
            // moment.
            Put(k, x, -30);
            x += 15;
            if (n > 0) Feed(k, n);
        }
    }
    bool Gone(int k) {
        // An eliminated bot is no longer found by name. The player stays findable but inactive, so
        // the tests check its end with activeSelf.
        return app.Find(k == 0 ? "OurPlayer" : "AI" + std::to_string(k)) == nullptr;
    }
};

TEST_F(Elimination, TheGraceEndsAt104SecondsLeftAndTheVictimsTrailJoinsAtTheNextSlots) {
    Stage({{0, 6}, {1, 5}});
    // Taken before the touch, because the bot's ControlScript can't be looked up once the bot is
    // gone.
    const std::vector<FollowTheCollidedPlayer*> taken = TrailOf(1);
    ASSERT_EQ(taken.size(), 5u);

    // The round starts at 120, so 104 left means 16 seconds played; 105 is still inside the grace.
    TimeBehaviour::timer = 105;
    Touch(0, 1);
    EXPECT_FALSE(Gone(1));
    EXPECT_EQ(EliminationTextBehaviour::elimination, 0);

    // The two are parted and frames run before the clock drops, so the second Touch is a fresh
    // contact and not the old one continuing.
    Put(0, -30, -30);
    app.Frames(2);
    TimeBehaviour::timer = 104;
    Touch(0, 1);
    app.Frames(1);
    EXPECT_TRUE(Gone(1));
    EXPECT_EQ(EliminationTextBehaviour::elimination, 1);
    ControlScript& player = Control(0);
    EXPECT_EQ(player.NextSlot, 11);
    // Slots 6 to 10, in the mini-bots' creation order, with the player's look.
    std::vector<FollowTheCollidedPlayer*> sorted = taken;
    std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->serial < b->serial; });
    // The player held slots 0 to 5, so the oldest mini-bot gets slot 6 and the fifth gets slot 10.
    for (int i = 0; i < 5; ++i) {
        FollowTheCollidedPlayer& bot = *sorted[static_cast<size_t>(i)];
        EXPECT_EQ(bot.CurrentOffset, player.OffsetOf(6 + i));
        EXPECT_EQ(bot.target.get(), &Character(0));
        EXPECT_EQ(bot.Myrend->sharedMaterial(), player.texture);
    }
    EXPECT_EQ(TrailOf(0).size(), 11u);
    EXPECT_TRUE(std::is_sorted(player.trail.begin(), player.trail.end(),
                               [](auto& a, auto& b) { return a->serial < b->serial; }));
}

TEST_F(Elimination, ABotsSensingRingIsNoTouch) {
    Stage({{0, 2}, {1, 8}});
    TimeBehaviour::timer = 90;
    // Inside the bot's 5 m ring but out of its kill zone's reach.
    const engine::Vector3 at = Character(1).transform().position();
    Put(0, at.x + 3.5f, at.z);
    app.Frames(5);
    EXPECT_TRUE(Character(0).activeSelf());
    EXPECT_EQ(Control(1).NextSlot, 8);
    // One step closer it is a touch.
    Put(0, at.x + 1.5f, at.z);
    app.Frames(3);
    EXPECT_FALSE(Character(0).activeSelf());
}

TEST_F(Elimination, EqualTrailsPassThroughEachOther) {
    Stage({{0, 4}, {1, 4}});
    TimeBehaviour::timer = 90;
    Touch(0, 1);
    // Contact is made from both sides, since either character could be the attacker.
    Touch(1, 0);
    EXPECT_FALSE(Gone(1));
    EXPECT_TRUE(Character(0).activeSelf());
    EXPECT_EQ(EliminationTextBehaviour::elimination, 0);
}

TEST_F(Elimination, ABotEliminatedByABotCountsAndOnlyThePlayerGrowsFromWhatItTakes) {
    Stage({{1, 39}, {2, 3}});
    TimeBehaviour::timer = 90;
    const float scale = Character(1).transform().Find("KillZone")->localScale().x;
    Touch(1, 2);
    // Longer than the 0.6 seconds a growth step takes, so a wrongly started growth would show in
    // the scale.
    app.Seconds(0.7f);
    EXPECT_TRUE(Gone(2));
    EXPECT_EQ(EliminationTextBehaviour::elimination, 1);
    EXPECT_EQ(Control(1).NextSlot, 42);  // crossed 40 without growing
    EXPECT_FLOAT_EQ(Character(1).transform().Find("KillZone")->localScale().x, scale);
}

TEST_F(Elimination, TwoThresholdsInOneAbsorptionGrowThePlayerTwice) {
    Stage({{0, 0}, {1, 45}});
    // 45 mini-bots taken at 38 cross both 40 and 80; the bot's count is set below the player's
    // so that the meeting goes the player's way.
    Control(0).NextSlot = 38;
    // Only the count changes; the trail still holds 45 mini-bots. The count decides who wins, 38
    // against 37, but the trail is what gets handed over, giving 83.
    Control(1).NextSlot = 37;
    TimeBehaviour::timer = 90;
    engine::Transform& zone = *Character(0).transform().Find("KillZone");
    const float scale = zone.localScale().x;
    Touch(0, 1);
    app.Seconds(0.7f);
    ASSERT_TRUE(Gone(1));
    EXPECT_EQ(Control(0).NextSlot, 38 + 45);
    // Both growth steps multiply, so the zone ends at 1.44 times its scale.
    EXPECT_NEAR(zone.localScale().x, scale * 1.2f * 1.2f, 1e-3f);
}

TEST_F(Elimination, AVictimMetByTwoAttackersInOneStepFallsOnce) {
    Stage({{1, 6}, {2, 6}, {3, 2}});
    TimeBehaviour::timer = 90;
    const engine::Vector3 at = Character(3).transform().position();
    // Either side of it, out of each other's reach.
    Put(1, at.x + 1.5f, at.z);
    // The attackers end up 3 apart. They must not meet, because whichever absorbs the victim has 8
    // against 6 and could eliminate the other.
    Put(2, at.x - 1.5f, at.z);
    app.Frames(3);
    EXPECT_TRUE(Gone(3));
    EXPECT_EQ(EliminationTextBehaviour::elimination, 1);
    // Which attacker gets the two mini-bots is left open, so only the sum is checked. A victim
    // handed over twice would give 16.
    EXPECT_EQ(Control(1).NextSlot + Control(2).NextSlot, 6 + 6 + 2);
}

TEST_F(Elimination, ThePlayerOutLeavesItsTrailStandingAndEndsTheRoundEarly) {
    // One mini-bot more is enough for the bot to win the meeting.
    Stage({{0, 30}, {1, 31}});
    TimeBehaviour::timer = 80;
    const std::vector<FollowTheCollidedPlayer*> trail = TrailOf(0);
    ASSERT_EQ(trail.size(), 30u);
    // Drops the calls recorded so far, so the check at the end sees only what the end of the round
    // sends.
    app.TakeCalls();
    Touch(1, 0);
    EXPECT_FALSE(Character(0).activeSelf());
    EXPECT_FALSE(Global::gamestart);
    // Recorded after Touch has run its frames, so any movement before the player fell doesn't
    // count.
    std::vector<engine::Vector3> where;
    for (auto* bot : trail) {
        EXPECT_FALSE(bot->follow);
        where.push_back(bot->transform().position());
    }
    // Every mini-bot is open to a touch again.
    for (auto* bot : app.engine().FindObjectsOfType<FollowTheCollidedPlayer>())
        EXPECT_TRUE(bot->GetComponent<engine::BoxCollider>()->enabled());
    app.Frames(30);
    for (size_t i = 0; i < trail.size(); ++i) {
        // Only x and z must hold still; the height is left unchecked.
        EXPECT_NEAR(trail[i]->transform().position().x, where[i].x, 1e-4f);
        EXPECT_NEAR(trail[i]->transform().position().z, where[i].z, 1e-4f);
    }
    EXPECT_TRUE(app.Find("TheWinner")->activeSelf());
    EXPECT_TRUE(app.Find("ContinueButton")->activeSelf());
    EXPECT_TRUE(Winner::isgameover);
    EXPECT_FALSE(KillEvent::isend);  // the end has shown
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // Time left on the clock shows that the player's fall ended the round, not a time-out.
    EXPECT_GT(TimeBehaviour::timer, 0);
    EXPECT_EQ(app.TakeMethods(), std::vector<std::string>{"show_Inter_Ad"});
}

}  // namespace
