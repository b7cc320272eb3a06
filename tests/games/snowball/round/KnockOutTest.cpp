// Knock-outs: a bot out credits its last hitter; the player out uses a revive or loses.
#include "engine/core/Engine.h"
#include "games/snowball/AIBehaviour.h"
#include "games/snowball/KGlobal.h"
#include "games/snowball/OurPlayerMovement.h"
#include "tests/games/snowball/round/RoundFixture.h"

#include <algorithm>

namespace {

using engine::GameObject;

class KnockOut : public RoundFixture {
protected:
    // True when the method occurs at least once; how often and in what order are not looked at.
    bool Called(const std::string& method) {
        const auto methods = app.TakeMethods();
        return std::find(methods.begin(), methods.end(), method) != methods.end();
    }
};

TEST_F(KnockOut, ABotKnockedOutByABotCreditsThatBot) {
    // The last hitter is set by hand, so the credit can be tested without a real hit.
    Ai(2).WhoShootedMe = &Bot(3);
    Drop(Bot(2));
    app.Frames(1);
    EXPECT_FALSE(Bot(2).activeSelf());
    EXPECT_EQ(KGlobal::KillsNumber, 1);
    EXPECT_EQ(Ai(3).killnumber, 1);
    // Bots and the player are counted apart: addnum1 goes up for a bot's knock-out, while addnum
    // and PlayerKillsNumber stay at 0.
    EXPECT_EQ(KGlobal::addnum1, 1);
    EXPECT_EQ(KGlobal::PlayerKillsNumber, 0);
    EXPECT_EQ(KGlobal::addnum, 0);
    // The growth is given half a second to finish; bot 3 then stands at 1.5 times its size and the
    // player is unchanged.
    app.Seconds(0.5f);
    EXPECT_NEAR(Bot(3).transform().localScale().x, 1.5f, 1e-3f);
    EXPECT_FLOAT_EQ(Player().transform().localScale().x, 1);
}

TEST_F(KnockOut, AFallWithRevivesLeftPutsThePlayerBack) {
    KGlobal::revivenum = 2;
    Drop(Player());
    app.Frames(1);
    const engine::Vector3 at = Player().transform().position();
    EXPECT_FLOAT_EQ(at.x, 25);
    EXPECT_FLOAT_EQ(at.z, 0);
    EXPECT_NEAR(at.y, 0.55f, 0.05f);
    // One fall costs one revive, 2 to 1, and neither the lose screen nor the ad call may follow
    // while a revive was there to use.
    EXPECT_EQ(KGlobal::revivenum, 1);
    EXPECT_TRUE(Player().activeSelf());
    EXPECT_TRUE(Movement().sizeUp1->activeSelf());
    EXPECT_FALSE(Movement().lose->activeSelf());
    EXPECT_FALSE(Called("show_Inter_Ad"));
    app.Seconds(5.1f);
    EXPECT_FALSE(Movement().sizeUp1->activeSelf());
    EXPECT_TRUE(Player().activeSelf());  // it landed on the arena
}

TEST_F(KnockOut, AFallWithNoReviveLosesTheRoundNamingTheLastHitter) {
    for (const bool hit : {false, true}) {
        SCOPED_TRACE(hit ? "hit by bot 4" : "nobody hit the player");
        // Loads the arena afresh for each pass, since the fall in the first one leaves the player
        // inactive.
        SetUp();
        // Takes out the calls made so far, so the ad call found below belongs to this fall.
        app.TakeCalls();
        std::string hitter = "自己";
        if (hit) {
            Movement().WhoShootedMe = &Bot(4);
            // The hitter is named after the bot's first child object and not after the bot's own
            // "AI4". With no hitter the expected name stays 自己.
            hitter = Bot(4).transform().GetChild(0).gameObject().name();
        }
        Drop(Player());
        app.Frames(1);
        EXPECT_FALSE(Player().activeSelf());
        EXPECT_EQ(KGlobal::ByKillName, hitter);
        EXPECT_TRUE(Called("show_Inter_Ad"));
        ASSERT_TRUE(Movement().lose);
        EXPECT_TRUE(Movement().lose->activeInHierarchy());
        EXPECT_EQ(KGlobal::revivenum, 0);
    }
}

}  // namespace
