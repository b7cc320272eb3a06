// The cube carousel: swiping, snapping, buying and choosing, and a stored choice out of range.
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "games/tumblor/Character.h"
#include "games/tumblor/CharacterScroller.h"
#include "games/tumblor/CoinManager.h"
#include "games/tumblor/TumblorContent.h"
#include "tests/games/tumblor/DashFixture.h"

#include <cmath>

namespace {

using engine::Prefs;
using Tumblor::CharacterScroller;

class Characters : public DashFixture {
protected:
    CharacterScroller& Scroller() { return *CharacterScroller::Instance; }
    Tumblor::Character& Current() { return *Scroller().currentCharacter; }
    void OpenSelection() {
        Open();
        Press("MainCanvas/MenuButtons/ShowCharacterSelectionScene");
        app.Frames(1);
    }
    // A finger swipe across the screen, canvas pixels from the top-left like the driver's.
    void Swipe(float fromX, float toX, int steps = 8) {
        auto at = [](float x) { return engine::Vector2{x, 1920 - 900.0f}; };
        app.input().QueuePointerDown(at(fromX));
        app.Frames(1);
        for (int i = 1; i <= steps; ++i) {
            app.input().QueuePointerMove(at(fromX + (toX - fromX) * static_cast<float>(i) / steps));
            app.Frames(1);
        }
        app.input().QueuePointerUp(at(toX));
        app.Seconds(0.5f);  // the snap
    }
    float CentreX() { return Scroller().centerPoint.x; }
};

TEST_F(Characters, TheSelectionReplacesTheMenuWithTheChosenCubeInTheMiddle) {
    OpenSelection();
    EXPECT_FALSE(Shown("MainCanvas"));
    EXPECT_TRUE(Shown("CharacterSelectionUI"));
    EXPECT_EQ(Scroller().listCharacter.size(), dash_content::Cubes().size());
    EXPECT_EQ(Current().characterSequenceNumber, 1);
    EXPECT_TRUE(Shown("selectButon"));
    EXPECT_FALSE(Shown("priceText"));  // a free cube shows no price
    EXPECT_FALSE(Shown("priceImg"));
    // The carousel's camera sees the cubes (on a layer another game names, it saw nothing),
    // and the run's camera, covered by it, is off until it closes.
    const int layer = Current().gameObject().layer();
    EXPECT_NE(Scroller().characterScrollerCamera->cullingMask() & engine::Layers::Mask(layer), 0u);
    EXPECT_EQ(engine::Camera::main(), nullptr);
    Press("CharacterSelectionUI/CloseCharacterSelectionScene");
    EXPECT_TRUE(Shown("MainCanvas"));
    EXPECT_FALSE(Shown("CharacterSelectionUI"));
    EXPECT_NE(engine::Camera::main(), nullptr);
}

TEST_F(Characters, ASwipeSnapsTheNextCubeToTheMiddleAndBuyingItTakesItsPrice) {
    Prefs::SetInt("KAVRO_COINS", 120);
    OpenSelection();
    Swipe(700, 560);
    ASSERT_EQ(Current().characterSequenceNumber, 2);
    EXPECT_NEAR(Current().transform().position().x, CentreX(), 1e-3f);
    EXPECT_TRUE(Shown("priceText"));
    EXPECT_EQ(TextOf("priceText"), "100");
    EXPECT_TRUE(Shown("unlockButton"));
    EXPECT_FALSE(Shown("selectButon"));
    Press("CharacterSelectionUI/unlockButton");
    EXPECT_EQ(Tumblor::CoinManager::Instance->Coins(), 20);
    EXPECT_EQ(Prefs::GetInt("KAVRO_CUBE_MINT"), 1);
    EXPECT_TRUE(Shown("selectButon"));
    Press("CharacterSelectionUI/selectButon");
    EXPECT_EQ(Prefs::GetInt("KAVRO_CURRENT_CHARACTER"), 1 + 1);
    // The cube in play takes the new look and trail at once.
    EXPECT_TRUE(Player().animator->IsInState("Character2"));
    EXPECT_EQ(Player().trail->startColor(),
              engine::Color::Hex(dash_content::Cubes()[1].trail).WithAlpha(1));
    // The next one costs 150: too much for 20 coins.
    Swipe(700, 560);
    ASSERT_EQ(Current().characterSequenceNumber, 3);
    EXPECT_TRUE(Shown("lockButton"));
    EXPECT_FALSE(Shown("unlockButton"));
    Current().Unlock();
    EXPECT_EQ(Prefs::GetInt("KAVRO_CUBE_CORAL"), 0);
}

TEST_F(Characters, SwipesNeverRunPastTheEndsNorDivideByAnEmptyMoment) {
    OpenSelection();
    Swipe(300, 900);  // right, from the first cube
    EXPECT_EQ(Current().characterSequenceNumber, 1);
    // A pointer sample in a frame of no time gives no speed, not an infinite one.
    app.input().QueuePointerDown({700, 1000});
    app.Frames(1);
    app.input().QueuePointerMove({600, 1000});
    app.runtime().Frame(0);
    app.input().QueuePointerUp({600, 1000});
    app.Seconds(0.5f);
    for (auto& cube : Scroller().listCharacter) {
        EXPECT_TRUE(std::isfinite(cube->transform().position().x));
    }
    for (int i = 0; i < 6; ++i) Swipe(1000, 100, 4);
    EXPECT_EQ(Current().characterSequenceNumber, static_cast<int>(dash_content::Cubes().size()));
    EXPECT_NEAR(Current().transform().position().x, CentreX(), 1e-3f);
}

TEST_F(Characters, AStoredChoiceOutOfRangeShowsTheNearestCubeAndStaysStored) {
    engine::log::Capture log;
    for (int stored : {99, -3}) {
        Prefs::SetInt("KAVRO_CURRENT_CHARACTER", stored);
        OpenSelection();
        const int expected = stored > 0 ? static_cast<int>(dash_content::Cubes().size()) : 1;
        EXPECT_EQ(Current().characterSequenceNumber, expected) << stored;
        EXPECT_TRUE(Player().animator->IsInState("Character" + std::to_string(expected)));
        EXPECT_EQ(Prefs::GetInt("KAVRO_CURRENT_CHARACTER"), stored);
    }
    int said = 0;
    for (const std::string& line : log.lines())
        said += line.find("stored cube") != std::string::npos;
    EXPECT_EQ(said, 1);  // once a run
}

}  // namespace
