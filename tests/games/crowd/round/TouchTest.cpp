// The touch rules as one table: who meets whom (a follower of a group, a bot leader, the
// player), how long the one touched has been in place, the two groups' counts, and what comes
// of it — a conversion either way, nothing, or a death with its credit.
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "games/crowd/Follower.h"
#include "games/crowd/GameManager.h"
#include "games/crowd/Indicator.h"
#include "games/crowd/Leader.h"
#include "games/crowd/PlayerController.h"
#include "tests/games/crowd/CrowdFixture.h"

namespace {

// Decides which object is touched and which group it belongs to: group 0 for the player, group 1
// for the other two.
enum class Target { Member, Leader, Player };
// Told from the mover's side. TargetJoinsMover fits only a Member row, as its check needs the
// follower made for the target.
enum class Outcome { MoverJoins, Nothing, TargetJoinsMover, TargetDies };

struct TouchCase {
    const char* name;
    Target target;
    float settled;    // seconds the one touched has been in its group (a leader: alive)
    int targetCount;  // the touched one's group count before the touch
    int moverCount;   // the mover's group count; -1: the mover is free
    Outcome outcome;
};

// Ages sit on both sides of a limit: 0.5 and 1.5 s for a member, 4 and 6 s for a leader. Equal
// counts are listed for each target because they differ: a member or a leader is left alone, while
// the player with no followers dies. Player rows leave the age at 0, which is not read for them.
constexpr TouchCase kCases[] = {
    {"MemberJustJoinedLeavesAFreeOneBe", Target::Member, 0.5f, 3, -1, Outcome::Nothing},
    {"MemberSettledTakesAFreeOne", Target::Member, 1.5f, 3, -1, Outcome::MoverJoins},
    {"MemberTakesOneOfASmallerGroup", Target::Member, 1.5f, 3, 2, Outcome::MoverJoins},
    {"EqualGroupsTakeNothing", Target::Member, 1.5f, 3, 3, Outcome::Nothing},
    {"MemberOfABiggerGroupTakesTheSmaller", Target::Member, 1.5f, 3, 4, Outcome::TargetJoinsMover},
    {"NewLeaderTakesNoOne", Target::Leader, 4, 0, -1, Outcome::Nothing},
    {"LeaderTakesAFreeOne", Target::Leader, 6, 0, -1, Outcome::MoverJoins},
    {"LeaderTakesOneOfASmallerGroup", Target::Leader, 6, 3, 2, Outcome::MoverJoins},
    {"LeaderWithOneFollowerLives", Target::Leader, 6, 1, 4, Outcome::Nothing},
    {"LeaderWithNoneDiesToABiggerGroup", Target::Leader, 6, 0, 4, Outcome::TargetDies},
    {"LeaderWithNoneLivesBesideAnEqualGroup", Target::Leader, 6, 0, 0, Outcome::Nothing},
    {"PlayerTakesAFreeOne", Target::Player, 0, 0, -1, Outcome::MoverJoins},
    {"PlayerAloneDiesToABiggerGroup", Target::Player, 0, 0, 3, Outcome::TargetDies},
    {"PlayerAloneDiesToAnEqualGroup", Target::Player, 0, 0, 0, Outcome::TargetDies},
    {"PlayerWithOneFollowerLives", Target::Player, 0, 1, 3, Outcome::Nothing},
    {"PlayerTakesOneOfASmallerGroup", Target::Player, 0, 2, 1, Outcome::MoverJoins},
};

// WithParamInterface rather than TestWithParam, because CrowdFixture already derives from
// testing::Test and a second Test base would clash.
class TouchRules : public CrowdFixture, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(TouchRules, FollowTheTable) {
    const TouchCase& c = GetParam();
    Play();
    // Comes before any Make, since it deactivates all the followers it finds.
    Quiet();
    auto& player = *Player().GetComponent<PlayerController>();
    player.stopPlayer();
    const int touched = c.target == Target::Player ? 0 : 1;
    constexpr int kMoverGroup = 2;
    // Everyone else out of the way: the other leaders off, the touched one held still.
    for (int k = 1; k < 10; ++k)
        if (k != touched) LeaderOf(k).SetActive(false);
    // Taken once, while several frames still run before the touch. An age of 0.5 s has grown by a
    // few hundredths by then, still well short of 1.5.
    const float now = engine::Time::timeSinceLevelLoad();

    const engine::Vector3 spot{40, 0, -65};  // the ring road, away from the plaza
    engine::GameObject* target = &Player();
    Follower* member = nullptr;
    if (c.target == Target::Member) {
        member = &Make(spot);
        Join(*member, touched, c.targetCount);
        // Backdated after Join, so that a time set by the conversion cannot replace it.
        member->timeSinceGotLeader = now - c.settled;
        target = &member->gameObject();
    } else if (c.target == Target::Leader) {
        target = &LeaderOf(touched);
        auto* leader = target->GetComponent<Leader>();
        leader->setEnabled(false);
        leader->TimeStarted = now - c.settled;
        Touch(*target, Player(), 0);  // any quiet place will do
        // Setting the transform moves the object, and touching itself then warps its agent, if it
        // has one, to the same spot, so the two agree before the frames run.
        target->transform().setPosition(spot);
        Touch(*target, *target, 2);
        // Set after those frames, so nothing that happened in them alters the count the row asks
        // for.
        Group(touched).GroupCount = c.targetCount;
    } else {
        Group(0).GroupCount = c.targetCount;
    }

    // Made 6 metres off, because Make runs a frame of its own and the two must not meet before
    // Touch.
    Follower& mover = Make(target->transform().position() + engine::Vector3(6, 0, 0));
    // A count of 0 still puts the mover in group 2; only -1 leaves it free, with no data.
    if (c.moverCount >= 0) {
        Join(mover, kMoverGroup, c.moverCount);
        // Ten seconds is longer than any age in the table, so the mover never counts as newly
        // joined.
        mover.timeSinceGotLeader = now - 10;
    }
    const int moverGroupBefore = c.moverCount;
    Touch(mover.gameObject(), *target);

    switch (c.outcome) {
        case Outcome::MoverJoins:
            ASSERT_TRUE(mover.data);
            EXPECT_EQ(mover.data->groupId, touched);
            // One touch moves one person, though contact may last three frames: with counts 3 and
            // 2 the touched group ends at 4 and the mover's at 1.
            EXPECT_EQ(Group(touched).GroupCount, c.targetCount + 1);
            if (moverGroupBefore >= 0) {
                EXPECT_EQ(Group(kMoverGroup).GroupCount, c.moverCount - 1);
            }
            EXPECT_EQ(mover.gameObject().layer(), Group(touched).PhysicsLayerID);
            break;
        case Outcome::Nothing:
            // Nothing means that both sides stay as they were: a free mover is still free, a
            // grouped one keeps its group, and the touched group keeps its count.
            if (moverGroupBefore < 0) {
                EXPECT_FALSE(mover.data);
            } else {
                EXPECT_EQ(mover.data->groupId, kMoverGroup);
            }
            if (member) {
                EXPECT_EQ(member->data->groupId, touched);
            }
            EXPECT_EQ(Group(touched).GroupCount, c.targetCount);
            EXPECT_FALSE(Group(touched).isDead);
            EXPECT_TRUE(target->activeSelf());
            EXPECT_FALSE(GameManager::isGameEnded);
            break;
        case Outcome::TargetJoinsMover:
            ASSERT_NE(member, nullptr);
            EXPECT_EQ(member->data->groupId, kMoverGroup);
            EXPECT_EQ(Group(kMoverGroup).GroupCount, c.moverCount + 1);
            EXPECT_EQ(Group(touched).GroupCount, c.targetCount - 1);
            break;
        case Outcome::TargetDies:
            EXPECT_TRUE(Group(touched).isDead);
            // A bot leader's death adds one kill to the mover's group. The player's adds none
            // there: the killer's name is kept in killedBy and shown on the panel, and the round
            // ends.
            EXPECT_EQ(Group(kMoverGroup).KillCount, c.target == Target::Leader ? 1 : 0);
            if (c.target == Target::Leader) {
                EXPECT_FALSE(target->activeSelf());
                ASSERT_TRUE(Group(touched).indicatorInstance);
                EXPECT_FALSE(Group(touched).indicatorInstance->gameObject().activeSelf());
            } else {
                EXPECT_EQ(PlayerController::killedBy, Group(kMoverGroup).LeaderName);
                EXPECT_TRUE(GameManager::isGameEnded);
                EXPECT_TRUE(app.FindPath("Canvas/KilledBy")->activeSelf());
                EXPECT_EQ(TextAt("Canvas/KilledBy/KillerName"), Group(kMoverGroup).LeaderName);
            }
            break;
    }
}

// gtest puts this name into the test's own, so each row's name must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Crowd, TouchRules, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
