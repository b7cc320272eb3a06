// Triggers that are not on a dynamic body live outside Box2D's broadphase: they must still meet
// what they pass, answer the queries, follow their bodies and keep their overlaps when their
// body changes type.
#include "World.h"

#include "engine/core/Time.h"

#include <cmath>
#include <set>

namespace p2d {

class CodeMoved : public World {
protected:
    void SetUp() override { Time::setFixedDeltaTime(kFrame); }  // a step every frame
};

// Kinematic triggers teleported by code at speeds from a crawl to well past their size, to and
// fro and jumping back: at every step each hears exactly the others its box overlaps.
TEST_F(CodeMoved, MoversHearEveryOverlapAtEveryStepWhateverTheirSpeed) {
    struct Mover {
        GameObject* object;
        ContactLog* log;
        float speed;  // metres a step
        float y;
    };
    const float speeds[] = {0.05f, -0.3f, 0.45f, -0.9f, 1.7f, 0.2f};
    std::vector<Mover> movers;
    for (size_t i = 0; i < std::size(speeds); ++i) {
        const float y = 0.3f * static_cast<float>(i % 3);
        GameObject& o = Object("m" + std::to_string(i), {0, y});
        Body(o, RigidbodyType2D::Kinematic);
        Box(o, {0.5f, 0.5f}, true);
        movers.push_back({&o, &o.AddComponent<ContactLog>(), speeds[i], y});
    }
    Frames(1);
    int checked = 0;
    for (int step = 1; step < 400; ++step) {
        for (size_t i = 0; i < movers.size(); ++i) {
            // Along a 12 m stretch and back to its start when it leaves it.
            const float x = std::fmod(
                movers[i].speed * static_cast<float>(step) + static_cast<float>(i), 12.0f);
            movers[i].object->transform().setPosition({x, movers[i].y, 0});
            movers[i].log->events.clear();
        }
        Frames(1);
        for (size_t i = 0; i < movers.size(); ++i)
            for (size_t j = 0; j < movers.size(); ++j) {
                if (i == j) continue;
                const Vector2 d = Pos(*movers[i].object) - Pos(*movers[j].object);
                const float gap = std::max(std::abs(d.x), std::abs(d.y)) - 0.5f;
                if (std::abs(gap) < 0.05f) continue;  // within Box2D's skin: either answer
                const std::string name = movers[j].object->name();
                const bool heard =
                    movers[i].log->Count("enter:" + name) + movers[i].log->Count("stay:" + name) ==
                    1;
                EXPECT_EQ(heard, gap < 0) << "step " << step << ": " << i << " and " << j;
                checked += gap < 0;
            }
    }
    EXPECT_GT(checked, 100) << "the movers met often enough to tell";
}

TEST_F(CodeMoved, QueriesAndBoundsFindTriggersWhereTheirBodiesWent) {
    Physics2D::setGravity({0, 0});
    auto& rider = Object("rider", {0, 0});
    Body(rider, RigidbodyType2D::Kinematic).setVelocity({6, 0});
    auto& riderBox = Box(rider, {1, 1}, true);
    auto& zone = Object("zone", {3, 2});
    auto& zoneBox = Box(zone, {1, 1}, true);
    auto& wall = Object("wall", {5, 2});
    auto& wallBox = Box(wall, {1, 1});
    Frames(30);  // half a second: the rider is at x = 3
    EXPECT_NEAR(riderBox.bounds().center().x, 3, 1e-3f);
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider.get(), &riderBox);
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-3f);
    // The nearest of a trigger and a solid, whichever is in which tree.
    EXPECT_EQ(Physics2D::Raycast({0, 2}, {1, 0}).collider.get(), &zoneBox);
    EXPECT_EQ(Physics2D::Raycast({9, 2}, {-1, 0}).collider.get(), &wallBox);
    EXPECT_EQ(Physics2D::OverlapCircleAll({4, 1}, 1.2f).size(), 3u);
    EXPECT_EQ(Physics2D::OverlapPoint({3.2f, 2.2f}), &zoneBox);
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0}), nullptr) << "the rider left";
}

TEST_F(CodeMoved, ATypeSwitchKeepsTheOverlapsAndALostBodyEndsThem) {
    Physics2D::setGravity({0, 0});
    auto& zone = Object("zone", {0, 0});
    Box(zone, {2, 2}, true);
    auto* zoneLog = &zone.AddComponent<ContactLog>();
    auto& cube = Object("cube", {0, 0});
    auto& body = Body(cube, RigidbodyType2D::Kinematic);
    Box(cube, {0.5f, 0.5f}, true);
    Circle(cube, 0.3f, true);  // a second trigger on the same body never meets the first
    auto* cubeLog = &cube.AddComponent<ContactLog>();
    Frames(1);
    EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"enter:cube", "enter:cube"}));
    for (RigidbodyType2D type :
         {RigidbodyType2D::Dynamic, RigidbodyType2D::Static, RigidbodyType2D::Kinematic}) {
        zoneLog->events.clear();
        cubeLog->events.clear();
        body.setBodyType(type);
        Frames(1);
        EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"stay:cube", "stay:cube"}));
        EXPECT_EQ(cubeLog->events, (std::vector<std::string>{"stay:zone", "stay:zone"}));
    }
    // A body that is not simulated takes its triggers out: the pairs end.
    zoneLog->events.clear();
    body.setSimulated(false);
    Frames(1);
    EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"exit:cube", "exit:cube"}));
    zoneLog->events.clear();
    body.setSimulated(true);
    Frames(1);
    EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"enter:cube", "enter:cube"}));
}

}  // namespace p2d
