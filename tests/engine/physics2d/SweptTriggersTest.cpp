// Swept triggers: a kinematic trigger moved by code further than a thin piece is wide still
// meets it, and meets what lies on its way in the order it reaches it.
#include "World.h"

namespace p2d {

class Swept : public World {
protected:
    GameObject* mover = nullptr;
    ContactLog* log = nullptr;

    // A 0.5 trigger at x = 0 on a kinematic body, thin pieces across its way at `walls`.
    void Make(bool swept, std::initializer_list<float> walls) {
        mover = &Object("mover", {0, 0});
        Body(*mover, RigidbodyType2D::Kinematic).setSweptTriggers(swept);
        Box(*mover, {0.5f, 0.5f}, true);
        log = &mover->AddComponent<ContactLog>();
        int i = 0;
        for (float x : walls) {
            GameObject& wall = Object("wall" + std::to_string(++i), {x, 0});
            Box(wall, {0.1f, 2}, true);
        }
        Frames(1);
    }
};

TEST_F(Swept, AJumpPastAThinPieceIsReportedOnlyWhenSwept) {
    for (bool swept : {false, true}) {
        Make(swept, {3});
        mover->transform().setPosition({6, 0, 0});  // one step: 6 units, the piece is 0.1 wide
        Frames(1);
        EXPECT_EQ(log->Count("enter:wall1"), swept ? 1 : 0) << swept;
        Frames(1);
        EXPECT_EQ(log->Count("exit:wall1"), swept ? 1 : 0) << swept;
        EXPECT_EQ(log->Count("stay:wall1"), 0) << swept;
        engine.DestroyImmediate(*mover);
        engine.DestroyImmediate(*engine.Find("wall1"));
    }
}

TEST_F(Swept, PiecesOnTheWayAreToldInTheOrderTheyAreMet) {
    // Made far side first, so creation order and the pairs' ids would give the wrong order.
    Make(true, {5, 2, 3.5f});
    mover->transform().setPosition({6, 0, 0});
    Frames(1);
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter:wall2", "enter:wall3", "enter:wall1"}));
    // Backwards the other way round; a piece it stops inside stays.
    log->events.clear();
    Frames(1);  // the exits of the first sweep
    log->events.clear();
    mover->transform().setPosition({3.5f, 0, 0});
    Frames(1);
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter:wall1", "enter:wall3"}));
}

TEST_F(Swept, ASweptTriggerThatStandsOrCreepsHearsWhatAnyOtherHears) {
    std::vector<std::string> heard[2];
    for (bool swept : {false, true}) {
        Make(swept, {0, 1});
        for (int i = 0; i < 30; ++i) {
            mover->transform().setPosition({0.05f * static_cast<float>(i), 0, 0});
            Frames(1);
        }
        // Box2D's time of impact counts shapes within its slop (a hundredth of a metre) as
        // touching, so a pair may begin a step early: enters and exits must agree.
        for (const std::string& e : log->events)
            if (e.rfind("stay:", 0) != 0) heard[swept].push_back(e);
        engine.DestroyImmediate(*mover);
        engine.DestroyImmediate(*engine.Find("wall1"));
        engine.DestroyImmediate(*engine.Find("wall2"));
    }
    EXPECT_EQ(heard[0], heard[1]);
    EXPECT_EQ(heard[1],
              (std::vector<std::string>{"enter:wall1", "exit:wall1", "enter:wall2", "exit:wall2"}));
}

}  // namespace p2d
