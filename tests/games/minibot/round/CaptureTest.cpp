// Mini-bots joining characters: slots, growth, the cap, the look, and a touch while trailing.
#include "engine/core/Engine.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "games/minibot/ControlScript.h"
#include "games/minibot/FollowTheCollidedPlayer.h"
#include "games/minibot/LCameraFollow.h"
#include "games/minibot/MinibotContent.h"
#include "tests/games/minibot/round/ArenaFixture.h"

#include <glm/geometric.hpp>

namespace {

class Capture : public ArenaFixture {
protected:
    engine::Transform& Zone(int k) { return *Character(k).transform().Find("KillZone"); }
};

TEST_F(Capture, AJoiningMiniBotTakesTheNextSlotAndTheLeadersLookAndTrailsIt) {
    Only({0});
    StartRound();
    Feed(0, 3);
    const std::vector<FollowTheCollidedPlayer*> trail = TrailOf(0);
    ASSERT_EQ(trail.size(), 3u);
    ControlScript& player = Control(0);
    EXPECT_EQ(player.NextSlot, 3);
    for (int i = 0; i < 3; ++i) {
        FollowTheCollidedPlayer& bot = *trail[static_cast<size_t>(i)];
        EXPECT_TRUE(bot.follow);
        EXPECT_EQ(bot.target.get(), &Character(0));
        EXPECT_EQ(bot.Myrend->sharedMaterial(), player.texture);
        EXPECT_FALSE(bot.GetComponent<engine::BoxCollider>()->enabled());
    }
    // The slots are the first three, taken in the order the mini-bots touched.
    std::vector<engine::Vector2> offsets;
    for (auto* bot : trail) offsets.push_back(bot->CurrentOffset);
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_NE(std::find(offsets.begin(), offsets.end(), player.OffsetOf(slot)), offsets.end());
    // They trail in world axes: where the leader stands plus the slot, whatever its facing.
    app.Seconds(1.5f);
    const engine::Vector3 lead = Character(0).transform().position();
    for (auto* bot : trail) {
        const engine::Vector3 p = bot->transform().position();
        EXPECT_NEAR(p.x, lead.x + bot->CurrentOffset.x, 0.05f);
        EXPECT_NEAR(p.z, lead.z + bot->CurrentOffset.y, 0.05f);
    }
}

TEST_F(Capture, TheCharacterGrowsAtEachFortiethAndTheCapDropsTheSurplusAfterOneSecond) {
    struct Case {
        int before;     // NextSlot when the mini-bot touches
        bool grows;     // × 1.2 over 0.6 s
        bool vanishes;  // gone one second (real time) after joining
    };
    const Case cases[] = {{39, true, false},   {40, false, false},  {199, true, false},
                          {200, false, false}, {201, false, false}, {202, false, true},
                          {250, false, true}};
    Only({0});
    StartRound();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        ControlScript& player = Control(0);
        player.NextSlot = c.before;
        engine::Transform& zone = Zone(0);
        const float scale = zone.localScale().x;
        const float yBefore = LCameraFollow::newyoffset;
        Feed(0, 1);
        EXPECT_EQ(player.NextSlot, c.before + 1);
        FollowTheCollidedPlayer* bot = TrailOf(0).back();
        const engine::Ref<FollowTheCollidedPlayer> ref(*bot);
        const engine::Vector2 offset = bot->CurrentOffset;
        app.Seconds(0.7f);
        EXPECT_NEAR(zone.localScale().x, c.grows ? scale * 1.2f : scale, 1e-3f);
        EXPECT_NEAR(LCameraFollow::newyoffset, c.grows ? yBefore * 1.15f : yBefore, 1e-3f);
        app.Seconds(0.4f);
        EXPECT_EQ(!ref, c.vanishes);
        // A surplus mini-bot trails for its second at one of the slots 4 to 24.
        bool early = false;
        for (int s = 4; s <= 24; ++s) early = early || player.OffsetOf(s) == offset;
        EXPECT_EQ(early, c.vanishes);
    }
    // With the surplus gone, the trail is still in creation order for the next hand-over.
    Feed(0, 3);
    std::vector<uint64_t> serials;
    for (auto* bot : TrailOf(0)) serials.push_back(bot->serial);
    EXPECT_TRUE(std::is_sorted(serials.begin(), serials.end()));
}

TEST_F(Capture, ATrailingMiniBotTouchedAgainKeepsItsLeader) {
    Only({0, 1});
    StartRound();
    Put(0, -30, -30);
    Put(1, 30, -30);
    Feed(0, 1);
    FollowTheCollidedPlayer& bot = *TrailOf(0).front();
    // Its trigger comes back on (as when the player is out), and another character touches it.
    bot.SetTrigger(true);
    const engine::Vector3 at = bot.transform().position();
    Put(1, at.x + 0.3f, at.z);
    app.Frames(3);
    EXPECT_EQ(bot.target.get(), &Character(0));
    EXPECT_EQ(bot.owner.get(), &Control(0));
    EXPECT_EQ(Control(1).NextSlot, 0);
    EXPECT_FALSE(bot.GetComponent<engine::BoxCollider>()->enabled());
}

TEST_F(Capture, SlotsPastTheListComeFromTheSpiralRule) {
    Only({0});
    StartRound();
    ControlScript& player = Control(0);
    player.PlayerOffsetList.resize(2);
    Feed(0, 4);
    EXPECT_EQ(player.OffsetOf(3), minibot::SlotOffset(3));
    // The rule winds outwards: no two slots of a long trail share a place.
    for (int i = 0; i < 300; ++i)
        EXPECT_GT(glm::length(minibot::SlotOffset(i + 1) - minibot::SlotOffset(i)), 0.3f) << i;
}

TEST_F(Capture, TheSceneHoldsEnoughFreeMiniBotsAndASlotForEach) {
    EXPECT_GE(FreeMiniBots().size(), 1500u);
    EXPECT_GE(Control(0).PlayerOffsetList.size(), FreeMiniBots().size());
    for (int k = 0; k < minibot::kCharacters; ++k) EXPECT_EQ(Control(k).NextSlot, 0);
}

TEST_F(Capture, FreeMiniBotsHopBetweenTheirTwoHeights) {
    FollowTheCollidedPlayer& bot = *FreeMiniBots().front();
    float highest = -100;
    for (int f = 0; f < 5 * 60; ++f) {
        app.Frames(1);
        highest = std::max(highest, bot.transform().position().y);
    }
    EXPECT_NEAR(highest, minibot::kHopHigh, 0.05f);
    EXPECT_NEAR(bot.transform().position().y, minibot::kHopLow, 0.3f);
}

}  // namespace
