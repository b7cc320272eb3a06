// The knife round "1.Game" played headless through taps and host answers.
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/knife/Circle.h"
#include "games/knife/DiscContent.h"
#include "games/knife/Game2Manager.h"
#include "games/knife/GamePlayManager.h"
#include "games/knife/Knife.h"
#include "games/knife/KnifeCounter.h"
#include "shell/GlobalValue.h"
#include "tests/support/Headless.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace {

using engine::testing::Headless;

// The first normal disc with its knives, turn and one layout replaced.
engine::Template TestDisc(int knives, std::vector<RotationVariation> turn, LevelVariation layout) {
    const engine::Template base = DiscTemplates().front();
    return {"TestDisc", [=](engine::GameObject& root) {
                base.build(root);
                Circle& circle = *root.GetComponent<Circle>();
                circle.totalKnife = knives;
                circle.RandomRotation = turn;
                circle.RandomLevels = {layout};
            }};
}

std::vector<RotationVariation> Spin(float degreesPerSecond) {
    return {{1, degreesPerSecond, {}}};
}

class KnifeRound : public ::testing::Test {
protected:
    Headless app;

    GamePlayManager& round() { return *GamePlayManager::instance; }

    // Opens the round; `tune` adjusts the fresh controller before it starts.
    void Open(const std::function<void(GamePlayManager&)>& tune = {}) {
        app.engine().LoadSceneNow("1.Game");
        if (tune) tune(*GamePlayManager::instance);
        app.Frames(1);
    }
    // Every level plays `disc`.
    void OpenWith(const engine::Template& disc) {
        Open([&](GamePlayManager& m) { m.circleTemplates.assign(55, disc); });
    }

    bool KnifeReady() {
        Knife* k = round().currentKnife.get();
        return k && !k->isFire && k->transform().localPosition().y > -1e-3f;
    }
    // Waits for the next knife to be in place and taps as a player would.
    void Throw() {
        ASSERT_TRUE(app.RunUntil([&] { return KnifeReady(); }, 4)) << "no knife to throw";
        app.Tap({540, 300});
    }
    bool Shown(std::string_view name) {
        engine::GameObject* o = app.Find(name);
        return o && o->activeInHierarchy();
    }
    std::string TextOf(std::string_view name) {
        engine::GameObject* o = app.Find(name);
        return o ? o->GetComponent<engine::Text>()->text() : "<missing>";
    }
    bool Called(const std::vector<engine::HostCall>& calls, std::string_view method) {
        return std::any_of(calls.begin(), calls.end(),
                           [&](const engine::HostCall& c) { return c.method == method; });
    }
};

TEST_F(KnifeRound, KnivesThatStickScoreAndTheLastOneBurstsTheDiscIntoTheNextLevel) {
    OpenWith(TestDisc(3, Spin(240), {0, {}, {}}));
    for (int i = 1; i <= 3; ++i) {
        Throw();
        ASSERT_TRUE(app.RunUntil([&] { return Game2Manager::score() == i; }, 1)) << "throw " << i;
        EXPECT_EQ(TextOf("lblScore"), std::to_string(i));
    }
    Circle& cleared = *round().currentCircle;
    EXPECT_EQ(cleared.hitedKnife.size(), 3u);
    for (const auto& k : cleared.hitedKnife)
        EXPECT_EQ(k->transform().parent(), &cleared.transform());
    // The burst, then 1.5 s and 0.3 s later the next disc.
    ASSERT_TRUE(app.RunUntil([] { return Game2Manager::Stage() == 2; }, 2.5f));
    EXPECT_EQ(TextOf("lblStage"), "关卡 2");
    ASSERT_TRUE(app.RunUntil([&] { return KnifeReady(); }, 1));
    EXPECT_EQ(round().currentCircle->hitedKnife.size(), 0u);
    EXPECT_EQ(round().totalSpawnKnife, 1);
    EXPECT_EQ(KnifeCounter::intance->iconList.size(), 3u);
    EXPECT_FALSE(Game2Manager::isGameOver);
}

// How far the knife sits from the disc's centre, in world units.
float Reach(const Knife& knife, const Circle& disc) {
    engine::Vector3 out = knife.transform().position() - disc.transform().position();
    out.z = 0;
    return glm::length(out);
}

TEST_F(KnifeRound, AKnifeThatLandsWhileTheDiscGrowsInSitsAsDeepAsOneThatLandsLater) {
    OpenWith(TestDisc(5, Spin(240), {0, {}, {}}));
    Throw();  // at once: the disc takes 0.3 s to grow in
    ASSERT_TRUE(app.RunUntil([] { return Game2Manager::score() == 1; }, 1));
    Circle& disc = *round().currentCircle;
    Knife& early = *disc.hitedKnife.at(0);
    app.Seconds(0.5f);  // the bob is over and the first knife has gone round out of the way
    const float earlyReach = Reach(early, disc);
    Throw();
    ASSERT_TRUE(app.RunUntil([] { return Game2Manager::score() == 2; }, 1));
    app.Seconds(0.2f);
    EXPECT_NEAR(earlyReach, Reach(*disc.hitedKnife.at(1), disc), 0.02f);
    // Both stop with the tip of the blade well inside the painted wood's edge (0.485 of the
    // disc's width): the knife is a unit long and its centre halfway along it.
    const float edge = 0.485f * disc.transform().lossyScale().x;
    EXPECT_LT(earlyReach - 0.5f, edge - 0.1f);
}

TEST_F(KnifeRound, AThrownKnifeMovesOnEveryFrameOfItsFlightAndTheHomeGetsItsStepBack) {
    OpenWith(TestDisc(8, Spin(300), {0, {}, {}}));
    app.Seconds(0.4f);  // the disc has grown in
    // Throws a frame later each time, so the flights start at every phase of the physics steps.
    for (int wait = 0; wait < 6; ++wait) {
        SCOPED_TRACE(wait);
        ASSERT_TRUE(app.RunUntil([&] { return KnifeReady(); }, 4));
        app.Frames(wait);
        Knife& knife = *round().currentKnife;
        float last = knife.transform().position().y;
        app.Tap({540, 300});
        int frames = 2;  // the tap's
        while (!knife.isHitted && frames < 30) {
            const float y = knife.transform().position().y;
            EXPECT_GT(y, last) << "frame " << frames << " of the flight";
            last = y;
            app.Frames(1);
            ++frames;
        }
        EXPECT_TRUE(knife.isHitted);
        EXPECT_LE(frames, 7);
    }
    // The home's wheel turns by the physics step each frame: leaving the round gives back the
    // engine's own step.
    app.engine().LoadSceneNow("1.Home");
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), app.engine().config().fixedDeltaTime);
}

TEST_F(KnifeRound, AKnifeOnAKnifeEndsTheRoundAndAnUnansweredOfferEndsOnTheGameOverPanel) {
    OpenWith(TestDisc(5, {}, {0, {}, {90}}));  // a knife already in at the bottom
    app.TakeCalls();
    Throw();
    ASSERT_TRUE(app.RunUntil([] { return Game2Manager::isGameOver; }, 1));
    EXPECT_EQ(Game2Manager::score(), 0);
    EXPECT_FALSE(Shown("adsShowView"));  // the offer comes half a second later
    ASSERT_TRUE(app.RunUntil([&] { return Shown("adsShowView"); }, 0.6f));
    // Nothing answered: the countdown runs out after about 3.4 s.
    app.Seconds(3.3f);
    EXPECT_TRUE(Shown("adsShowView"));
    ASSERT_TRUE(app.RunUntil([&] { return Shown("gameOverView"); }, 0.3f));
    EXPECT_FALSE(Shown("adsShowView"));
    EXPECT_EQ(TextOf("gameOverSocreLbl"), "0");
    EXPECT_EQ(TextOf("gameOverCoinReward"), "获得奖励：0金币");
    EXPECT_EQ(TextOf("gameoverHighScore"), "历史最高分：0");
    EXPECT_TRUE(Shown("newBestScore"));  // equal to the best counts
    EXPECT_EQ(GlobalValue::Coin(), 0);
    EXPECT_TRUE(Called(app.TakeCalls(), "show_Inter_Ad"));
    // A late continue must not bring the paid-out round back.
    round().ContinuePlay();
    EXPECT_TRUE(Game2Manager::isGameOver);
    EXPECT_TRUE(Shown("gameOverView"));
}

TEST_F(KnifeRound, AScoreBelowTheBestSetsNoNewBest) {
    app.prefs().SetInt("Player's HighScore", 5);
    OpenWith(TestDisc(5, {}, {0, {}, {90}}));
    Throw();
    ASSERT_TRUE(app.RunUntil([&] { return Shown("adsShowView"); }, 1.5f));
    app.Press("CancleAdsShow");
    EXPECT_TRUE(Shown("gameOverView"));
    EXPECT_FALSE(Shown("newBestScore"));
    EXPECT_EQ(TextOf("gameoverHighScore"), "历史最高分：5");
    EXPECT_EQ(Game2Manager::HighScore(), 5);
}

TEST_F(KnifeRound, TheVideoContinueGoesOnWhenTheHostConfirmsOrder16AndASecondHitEndsTheRound) {
    GlobalValue::VideoAppear(1);
    OpenWith(TestDisc(5, {}, {0, {}, {90}}));
    Throw();
    ASSERT_TRUE(app.RunUntil([&] { return Shown("adsShowView"); }, 1.5f));
    EXPECT_EQ(app.Find("continueBtn")->GetComponent<engine::Image>()->sprite,
              "knife/round/continue_video");
    app.TakeCalls();
    app.Press("OnShowAds");
    const auto calls = app.TakeCalls();
    ASSERT_TRUE(Called(calls, "show_Inter_Video_Ad"));
    for (const auto& c : calls) {
        if (c.method == "show_Inter_Video_Ad") {
            EXPECT_EQ(c.args.at(0), engine::HostArg{16});
        }
    }
    // The host's video screen is up for longer than the offer lasts; the countdown holds.
    app.input().SetPointersCapturedByHost(true);
    app.Seconds(5);
    EXPECT_TRUE(Shown("adsShowView"));
    app.input().SetPointersCapturedByHost(false);
    app.Post("GetVideoCallback", "true");
    app.Frames(1);
    EXPECT_FALSE(Shown("adsShowView"));
    EXPECT_FALSE(Game2Manager::isGameOver);
    EXPECT_TRUE(round().usedAdContinue);
    // The failed knife is given back: the failed one is gone by now, so the knife that comes
    // up is the level's first again.
    EXPECT_EQ(round().totalSpawnKnife, 1);
    EXPECT_NE(app.Find("Knife1"), nullptr);
    // The same level goes on with the next knife, which strikes the same knife again.
    Throw();
    ASSERT_TRUE(app.RunUntil([&] { return Shown("gameOverView"); }, 1.5f));
    EXPECT_FALSE(Shown("adsShowView"));
    EXPECT_TRUE(Called(app.TakeCalls(), "show_Inter_Ad"));
}

TEST_F(KnifeRound, TheCoinContinueCosts200AndRefusesWithAToastBelowThat) {
    GlobalValue::VideoAppear(0);
    GlobalValue::Coin(199);
    OpenWith(TestDisc(5, {}, {0, {}, {}}));  // a still disc: the second knife meets the first
    Throw();
    ASSERT_TRUE(app.RunUntil([] { return Game2Manager::score() == 1; }, 1));
    Throw();
    ASSERT_TRUE(app.RunUntil([&] { return Shown("adsShowView"); }, 1.5f));
    EXPECT_EQ(app.Find("continueBtn")->GetComponent<engine::Image>()->sprite,
              "knife/round/continue_coin");
    EXPECT_EQ(TextOf("coinText"), "199");
    EXPECT_EQ(TextOf("adSocreLbl"), "1");
    app.TakeCalls();
    app.Press("OnShowAds");
    const auto refused = app.TakeCalls();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].method, "showToast");
    EXPECT_EQ(refused[0].args.at(0), engine::HostArg{std::string("金币不足")});
    EXPECT_EQ(GlobalValue::Coin(), 199);
    EXPECT_TRUE(Shown("adsShowView"));

    GlobalValue::Coin(200);
    app.Press("OnShowAds");
    EXPECT_EQ(GlobalValue::Coin(), 0);
    EXPECT_FALSE(Shown("adsShowView"));
    EXPECT_FALSE(Game2Manager::isGameOver);
    // The one continue is used: the next knife on the stuck one goes straight to the panel,
    // which pays the score out in coins.
    Throw();
    ASSERT_TRUE(app.RunUntil([&] { return Shown("gameOverView"); }, 1.5f));
    EXPECT_EQ(GlobalValue::Coin(), 1);
    EXPECT_EQ(TextOf("gameOverCoinReward"), "获得奖励：1金币");
    EXPECT_EQ(TextOf("gameOverStageLbl"), "关卡 1");
    EXPECT_EQ(Game2Manager::HighScore(), 1);
    // A restart reloads the round from level 1 with its continue back.
    app.Press("RestartGame");
    app.Frames(1);
    EXPECT_EQ(app.scene(), "1.Game");
    EXPECT_EQ(Game2Manager::score(), 0);
    EXPECT_EQ(Game2Manager::Stage(), 1);
    EXPECT_FALSE(Game2Manager::isGameOver);
    EXPECT_FALSE(round().usedAdContinue);
    EXPECT_FALSE(Shown("gameOverView"));
    Throw();
    EXPECT_TRUE(app.RunUntil([] { return Game2Manager::score() == 1; }, 1));
}

struct LevelCase {
    int stage;
    bool boss;
    const char* label;  // normal levels
    int activeIcons;
    bool blue;
};

TEST_F(KnifeRound, LevelLabelsIconsAndWood) {
    const LevelCase cases[] = {
        {1, false, "关卡 1", 1, false},   {4, false, "关卡 4", 4, false},
        {6, false, "关卡 6", 1, true},    {7, false, "关卡 7", 2, true},
        {11, false, "关卡 11", 1, false}, {19, false, "关卡 19", 4, true},
        {5, true, "", 1, false},          {10, true, "", 1, false},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.stage);
        Open([&](GamePlayManager& m) {
            m.isDebug = true;
            m.cLevel = c.stage;
        });
        GamePlayManager& m = round();
        int visible = 0, active = 0;
        for (const auto& icon : m.stageIcons) {
            if (!icon->gameObject().activeSelf()) continue;
            ++visible;
            if (icon->color == m.stageIconActiveColor) ++active;
        }
        EXPECT_EQ(active, c.activeIcons);
        engine::Text& label = *m.lblStage;
        Circle& disc = *m.currentCircle;
        if (c.boss) {
            EXPECT_EQ(visible, 1);
            EXPECT_TRUE(m.stageIcons.back()->gameObject().activeSelf());
            EXPECT_EQ(label.color, m.stageIconActiveColor);
            EXPECT_TRUE(disc.isBoss);
            bool named = false;
            for (const Bosses& b : BossDiscs()) named |= label.text() == "首领 : " + b.Bossname;
            EXPECT_TRUE(named) << label.text();
        } else {
            EXPECT_EQ(visible, 5);
            EXPECT_EQ(label.text(), c.label);
            EXPECT_EQ(label.color, m.stageIconNormalColor);
            EXPECT_FALSE(disc.isBoss);
            EXPECT_EQ(disc.GetComponent<engine::SpriteRenderer>()->sprite().name,
                      c.blue ? "knife/round/wood_blue" : "knife/round/wood");
        }
    }
}

TEST_F(KnifeRound, LevelsPast50DrawFromTheHarderDiscsAndNeverTheLast) {
    const int count = static_cast<int>(DiscTemplates().size());
    ASSERT_GE(count, 50);
    ASSERT_GE(BossDiscs().size(), 5u);
    // Enough draws that a range one too wide or too narrow at either end shows.
    int lowest = count, highest = -1;
    for (int i = 0; i < 200; ++i) {
        Open([](GamePlayManager& m) {
            m.isDebug = true;
            m.cLevel = 51;
        });
        const std::string name = round().currentCircle->name();  // "Circle<index + 1>(Clone)"
        const int index = std::stoi(name.substr(6)) - 1;
        lowest = std::min(lowest, index);
        highest = std::max(highest, index);
    }
    EXPECT_EQ(lowest, 11);
    EXPECT_EQ(highest, count - 2);
}

TEST_F(KnifeRound, AnAppleHitPaysTwoApplesAndAnAppleChanceOfZeroPlacesNone) {
    for (float chance : {0.0f, 1.0f}) {
        SCOPED_TRACE(chance);
        GlobalValue::Apple(10);
        OpenWith(TestDisc(5, {}, {chance, {90}, {}}));
        EXPECT_EQ(engine::FindGameObjectsWithTag("Apple").size(), chance > 0 ? 1u : 0u);
        Throw();
        ASSERT_TRUE(app.RunUntil([] { return Game2Manager::score() == 1; }, 1));
        app.Frames(2);
        EXPECT_EQ(GlobalValue::Apple(), chance > 0 ? 12 : 10);
    }
}

}  // namespace

namespace {

// Every disc of the table: apples and knives already in keep apart (an apple on a knife would
// pay out by itself), and there is something to throw.
TEST_F(KnifeRound, TheContentTableKeepsApplesOffKnives) {
    Open();
    std::vector<engine::Template> discs = DiscTemplates();
    for (const Bosses& boss : BossDiscs()) discs.push_back(boss.BossTemplate);
    for (const engine::Template& t : discs) {
        engine::GameObject& disc = app.engine().Instantiate(t);
        const Circle& circle = *disc.GetComponent<Circle>();
        SCOPED_TRACE(disc.name());
        EXPECT_GE(circle.totalKnife, 5);
        EXPECT_LE(circle.totalKnife, 10);
        EXPECT_FALSE(circle.RandomRotation.empty());
        for (const LevelVariation& layout : circle.RandomLevels)
            for (float apple : layout.AppleAngles)
                for (float knife : layout.KnifeAngles) {
                    const float apart = std::fmod(std::fabs(apple - knife), 360.0f);
                    EXPECT_GE(std::min(apart, 360 - apart), 15.0f) << apple << " / " << knife;
                }
        engine::DestroyImmediate(disc);
    }
}

}  // namespace
