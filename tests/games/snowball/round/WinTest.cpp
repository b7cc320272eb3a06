// The win check: the bots are counted after half a second; once every counted bot is out the
// bots are ranked by knock-outs, the interstitial is asked for and the win panel shows.
#include "engine/core/Engine.h"
#include "games/snowball/AIBehaviour.h"
#include "games/snowball/KGlobal.h"
#include "tests/games/snowball/round/RoundFixture.h"

#include <algorithm>
#include <vector>

namespace {

using engine::GameObject;

class Win : public RoundFixture {};

TEST_F(Win, TheRoundCountsItsBotsAfterHalfASecond) {
    app.Load("s2");
    EXPECT_EQ(KGlobal::NumberOfPlayer, 0);
    EXPECT_TRUE(app.engine().FindObjectOfType<KGlobal>()->Done);
    app.Seconds(0.5f);
    EXPECT_EQ(KGlobal::NumberOfPlayer, 10);
    EXPECT_FALSE(app.engine().FindObjectOfType<KGlobal>()->Done);
}

TEST_F(Win, EveryBotOutRanksThemKeepingTiesInOrderAndShowsThePanel) {
    KGlobal& global = *app.engine().FindObjectOfType<KGlobal>();
    ASSERT_EQ(global.AI.size(), 10u);
    // Two leading bots tied at 2 ahead of a 1: a sort exchanging distant pairs would turn them.
    const int kills[] = {2, 2, 1, 0, 3, 1, 0, 2, 0, 1};
    std::vector<GameObject*> expected;
    for (int k = 0; k < 10; ++k) {
        GameObject* bot = global.AI[static_cast<size_t>(k)].get();
        bot->GetComponent<AIBehaviour>()->killnumber = kills[k];
        expected.push_back(bot);
    }
    std::stable_sort(expected.begin(), expected.end(), [](GameObject* a, GameObject* b) {
        return a->GetComponent<AIBehaviour>()->killnumber <
               b->GetComponent<AIBehaviour>()->killnumber;
    });
    app.TakeCalls();
    for (int k = 1; k <= 10; ++k) {
        Ai(k).WhoShootedMe = &Player();
        Drop(Bot(k));
        if (k == 9) {
            app.Frames(1);
            EXPECT_FALSE(global.Done);  // one bot still in
            EXPECT_FALSE(global.WinGameUI->activeSelf());
        }
    }
    app.Frames(1);
    EXPECT_EQ(KGlobal::KillsNumber, 10);
    EXPECT_TRUE(global.Done);
    std::vector<GameObject*> ranked;
    for (const auto& bot : global.AI) ranked.push_back(bot.get());
    EXPECT_EQ(ranked, expected);
    const auto methods = app.TakeMethods();
    EXPECT_EQ(std::count(methods.begin(), methods.end(), "show_Inter_Ad"), 1);
    EXPECT_TRUE(global.WinGameUI->activeInHierarchy());
}

}  // namespace
