/*
 * Loads the snowball arena and gives the round tests direct control over it. The accessors look
 * characters up by name on each call, so they keep working after SetUp has loaded the scene again.
 * The staging helpers build on them: a test usually thins out the bots, pins the rest in place,
 * sizes their balls and then lets the app run, so that the game's own rules decide the outcome.
 */
#include "tests/games/snowball/round/RoundFixture.h"

#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "games/snowball/AIBehaviour.h"
#include "games/snowball/OurPlayerMovement.h"
#include "games/snowball/SnowBallBehaviour.h"

void RoundFixture::SetUp() {
    app.Load("s1");
    app.Seconds(1.1f);
}

engine::GameObject& RoundFixture::Player() {
    engine::GameObject* p = app.Find("Player");
    EXPECT_NE(p, nullptr);
    return *p;
}

OurPlayerMovement& RoundFixture::Movement() {
    return *Player().GetComponent<OurPlayerMovement>();
}

engine::GameObject& RoundFixture::Bot(int k) {
    std::string name = "AI";
    name += std::to_string(k);
    engine::GameObject* b = app.Find(name);
    EXPECT_NE(b, nullptr) << name;
    return *b;
}

AIBehaviour& RoundFixture::Ai(int k) {
    return *Bot(k).GetComponent<AIBehaviour>();
}

engine::GameObject* RoundFixture::HeldBall(engine::GameObject& holder) {
    // A burst ball can still be a child while its destruction is pending, so it is passed over;
    // otherwise it could be taken for the new one.
    for (engine::Transform* child : holder.transform().children())
        if (child->gameObject().name() == "Sphere" && !child->gameObject().destroyPending())
            return &child->gameObject();
    return nullptr;
}

SnowBallBehaviour& RoundFixture::BallOf(engine::GameObject& holder) {
    engine::GameObject* ball = HeldBall(holder);
    EXPECT_NE(ball, nullptr) << holder.name();
    return *ball->GetComponent<SnowBallBehaviour>();
}

// An empty list switches off all ten bots. The player is not touched.
void RoundFixture::OnlyBots(std::initializer_list<int> keep) {
    for (int k = 1; k <= 10; ++k)
        if (std::find(keep.begin(), keep.end(), k) == keep.end()) Bot(k).SetActive(false);
}

void RoundFixture::Hold(int k, engine::Vector3 at, float facingDegrees) {
    AIBehaviour& ai = Ai(k);
    // BallTest counts a bot as stunned only if walk is set and its agent is off, so a held bot has
    // to be walking.
    ai.walk = true;
    engine::NavMeshAgent* agent = ai.agent.get();
    ASSERT_NE(agent, nullptr);
    agent->setSpeed(0);
    agent->setAcceleration(1000);  // stops at the next step
    // Keeps the agent from turning the bot away from the facing set below.
    agent->updateRotation = false;
    agent->Warp(at);
    ai.transform().setRotation(engine::math::Euler(0, facingDegrees, 0));
}

void RoundFixture::SetBall(engine::GameObject& holder, float s, float ahead) {
    engine::GameObject* ball = HeldBall(holder);
    ASSERT_NE(ball, nullptr) << holder.name();
    // A scale tween still running on the ball would overwrite the size set next.
    engine::Tweens::Current().Kill(*ball);
    ball->transform().setLocalScale(engine::Vector3(s));
    // The scale is the ball's diameter, so lifting it by half rests it at the holder's feet: a
    // ball of 1.5 sits at 0.75.
    ball->transform().setLocalPosition({0, s / 2, ahead});
}

void RoundFixture::Drop(engine::GameObject& character) {
    const engine::Vector3 below{character.transform().position().x, -5,
                                character.transform().position().z};
    // The agent goes off first so that it cannot hold the bot on the mesh. The player has no
    // AIBehaviour and skips this.
    if (auto* ai = character.GetComponent<AIBehaviour>())
        if (auto* agent = ai->agent.get()) agent->setEnabled(false);
    character.transform().setPosition(below);
    // The body is moved along with the transform, so the two agree on where the character is when
    // physics next steps.
    if (auto* body = character.GetComponent<engine::Rigidbody>()) body->setPosition(below);
}
