// The round's levels: placing discs, handing out and throwing knives, levels and boss levels,
// and the labels. The end of the round (continue offer, game-over panel) and the buttons are in
// GamePlayManagerContinue.cpp.
#include "games/knife/GamePlayManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Builders.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/knife/AudioController.h"
#include "games/knife/Circle.h"
#include "games/knife/Game2Manager.h"
#include "games/knife/Knife.h"
#include "games/knife/KnifeCounter.h"
#include "shell/Service.h"

namespace {

bool BossLevel(int stage) {
    return stage % 5 == 0;
}

}  // namespace

void GamePlayManager::Awake() {
    KnifeSceneController::Awake();
    engine::Engine::Current().targetFrameRate = 60;
    engine::Engine::Current().vSyncCount = 0;
    // A thrown knife reaches the disc in four frames; with the usual 50 steps a second one
    // frame in six would run no step and the knife would hang in mid-flight for that frame.
    // The step is the round scene's: the other scenes (the home's wheel among them) get the
    // engine's own step back when they load.
    gameObject().scene().setFixedDeltaTime(kFixedStep);
    if (!instance) instance = this;
}

void GamePlayManager::Start() {
    startGame();
    // The click handlers keep a copy of the reference instead of this object and look the bridge
    // up at each click, so a click with the bridge gone does nothing.
    engine::Ref<Service> bridge = service;
    if (starBtn)
        starBtn->onClick.AddListener([bridge] {
            if (Service* s = bridge.get()) s->CallComment(1);
        });
    if (videoBtn)
        videoBtn->onClick.AddListener([bridge] {
            if (Service* s = bridge.get()) s->CallVideo(1);
        });
}

bool GamePlayManager::ReceiveMessage(std::string_view method, std::string_view argument) {
    (void)argument;
    if (method != "ContinuePlay") return false;
    ContinuePlay();
    return true;
}

// Score, level and the game-over flag are static in Game2Manager and outlive the scene, so after a
// reload by RestartGame the old round's values would carry over without these resets. With isDebug
// set the round opens at cLevel.
void GamePlayManager::startGame() {
    Game2Manager::score(0);
    Game2Manager::Stage(1);
    Game2Manager::isGameOver = false;
    usedAdContinue = false;
    if (isDebug) Game2Manager::Stage(cLevel);
    setupGame();
}

void GamePlayManager::setupGame() {
    spawnCircle();
    // When spawnCircle finds no disc, currentCircle stays empty, as NextLevel left it, and the
    // level stops here with no knives handed out.
    if (!currentCircle) return;
    if (KnifeCounter* counter = KnifeCounter::intance.get())
        counter->setUpCounter(currentCircle->totalKnife);
    totalSpawnKnife = 0;
    StartKnifeGenerator();
}

void GamePlayManager::spawnCircle() {
    const int stage = Game2Manager::Stage();
    engine::Template disc;
    if (!BossLevel(stage)) {
        // Up to level 50 the index is the level less one: level 1 takes index 0, level 6 index 5.
        // Indexes 4, 9, 14 and so on fall on boss levels and are not reached this way.
        const int count = static_cast<int>(circleTemplates.size());
        // Past level 50 any of the harder discs (from index 11) comes round, the last excepted.
        const int index = stage <= 50 ? stage - 1 : engine::Random::Range(11, count - 1);
        if (index < 0 || index >= count) {
            engine::log::Error("knife round: no disc for level {} (index {} of {})", stage, index,
                               count);
            return;
        }
        disc = circleTemplates[static_cast<size_t>(index)];
    } else {
        if (BossTemplates.empty()) {
            engine::log::Error("knife round: level {} is a boss level but there are no bosses",
                               stage);
            return;
        }
        const Bosses& boss = BossTemplates[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(BossTemplates.size())))];
        disc = boss.BossTemplate;
        // The name must be set before UpdateLable, which shows currentBossName on boss levels.
        currentBossName = "首领 : " + boss.Bossname;
        UpdateLable();
    }
    if (!disc || !circleSpawnPoint) {
        engine::log::Error("knife round: level {} has no disc template or no spawn point", stage);
        return;
    }
    engine::GameObject& circle = engine::Instantiate(disc, circleSpawnPoint.get());
    engine::Transform& t = circle.transform();
    t.setLocalPosition(engine::Vector3(0));
    t.setLocalRotation({1, 0, 0, 0});
    // Scale 1 has to be set before the measuring below, because the width read from the bounds
    // depends on the current scale.
    t.setLocalScale(engine::Vector3(1));
    float width = 0;
    if (auto* renderer = circle.GetComponent<engine::SpriteRenderer>())
        width = renderer->bounds().size().x;
    currentCircle = circle.GetComponent<Circle>();
    // The division below needs a positive width; the negated test also catches NaN. currentCircle
    // is already set, so the level goes on with this disc.
    if (!(width > 0)) {
        engine::log::Warn("knife round: disc '{}' has no picture to measure; left at scale 1",
                          circle.name());
        return;
    }
    // With ScreenWidth 10, the default share 0.5 and a disc 4 wide, the scale is 10 * 0.5 / 4 =
    // 1.25. The disc pops up from 0.2 to that size.
    const float scale = Game2Manager::ScreenWidth() * circleWidthByScreen / width;
    t.setLocalScale(engine::Vector3(0.2f));
    engine::Tween grow = engine::DOScale(t, scale, 0.3f).SetEase(engine::Ease::OutBounce);
    if (currentCircle) currentCircle->growth = grow;
}

void GamePlayManager::StartKnifeGenerator() {
    StartRoutine(KnifeGenerator());
}

// Hands out at most one knife per run. It first waits for the spawn point to be empty, so Update
// can start it right after a throw. A missing spawn point also ends the wait, so the routine
// finishes instead of hanging.
engine::Routine GamePlayManager::KnifeGenerator() {
    co_await engine::WaitUntil{
        [this] { return !KnifeSpawnPoint || KnifeSpawnPoint->childCount() == 0; }};
    // Read after the wait, because NextLevel may have cleared or replaced the disc meanwhile. With
    // totalKnife 7, the seventh knife is made at count 6, and at count 7 the routine ends.
    Circle* circle = currentCircle.get();
    if (!KnifeSpawnPoint || !circle) co_return;
    if (totalSpawnKnife >= circle->totalKnife || Game2Manager::isGameOver) co_return;
    const engine::Template& knife =
        Game2Manager::selectedKnifeTemplate ? Game2Manager::selectedKnifeTemplate : knifeTemplate;
    if (!knife) {
        engine::log::Error("knife round: no knife template");
        co_return;
    }
    totalSpawnKnife += 1;
    engine::GameObject& made = engine::Instantiate(knife, KnifeSpawnPoint.get());
    engine::Transform& t = made.transform();
    t.setLocalPosition({0, -2, 0});
    t.setLocalRotation({1, 0, 0, 0});
    if (auto* renderer = made.GetComponent<engine::SpriteRenderer>()) {
        const float height = renderer->sprite().size.y;
        if (height > 0)
            t.setLocalScale(
                engine::Vector3(Game2Manager::ScreenHeight() * knifeHeightByScreen / height));
    }
    engine::DOLocalMoveY(t, 0, 0.1f);
    std::string name = "Knife";
    name += std::to_string(totalSpawnKnife);
    made.setName(std::move(name));
    currentKnife = made.GetComponent<Knife>();
}

bool GamePlayManager::PointerWentDown() const {
    if (engine::Input::GetMouseButtonDown(0)) return true;
    for (int i = 0; i < engine::Input::touchCount(); ++i)
        if (engine::Input::GetTouch(i).phase == engine::TouchPhase::Began) return true;
    return false;
}

void GamePlayManager::Update() {
    Knife* knife = currentKnife.get();
    // isFire keeps a thrown knife from being thrown again while currentKnife still points at it.
    if (!knife || knife->isFire || !PointerWentDown()) return;
    if (KnifeCounter* counter = KnifeCounter::intance.get())
        counter->setHitedKnife(totalSpawnKnife);
    knife->ThrowKnife();
    StartKnifeGenerator();
}

void GamePlayManager::NextLevel() {
    // Taken before the level goes up, since the panel depends on the level just finished: 5 to 6
    // shows the boss-end panel, 4 to 5 the boss-start panel, and 6 to 7 goes on after 0.3 seconds.
    const bool clearedBoss = BossLevel(Game2Manager::Stage());
    if (Circle* circle = currentCircle.get()) circle->destroyMeAndAllKnives();
    // Cleared so that a failed spawnCircle can't leave the old disc current, and a generator that
    // wakes during the pause hands out nothing.
    currentCircle.reset();
    Game2Manager::Stage(Game2Manager::Stage() + 1);
    if (clearedBoss) {
        StartRoutine(BossPanel(bossFightEnd, bossFightEndSounds));
    } else if (BossLevel(Game2Manager::Stage())) {
        StartRoutine(BossPanel(bossFightStart, bossFightStartSounds));
    } else {
        Invoke([this] { setupGame(); }, 0.3f);
    }
}

// Panel and sounds are taken by value because the routine outlives the call: its own copies last
// across the two-second wait.
engine::Routine GamePlayManager::BossPanel(engine::Ref<engine::GameObject> panel,
                                           std::vector<engine::AudioClipRef> sounds) {
    if (panel) panel->SetActive(true);
    if (!sounds.empty()) {
        // Any entry but the last one, or the only one.
        const int choices = sounds.size() > 1 ? static_cast<int>(sounds.size()) - 1 : 1;
        AudioController::Single(sounds[static_cast<size_t>(engine::Random::Range(0, choices))], 1);
    }
    co_await engine::WaitSeconds{2};
    if (panel) panel->SetActive(false);
    setupGame();
}

void GamePlayManager::UpdateLable() {
    const int stage = Game2Manager::Stage();
    if (lblScore) lblScore->setText(std::to_string(Game2Manager::score()));
    const int icons = static_cast<int>(stageIcons.size());
    if (!BossLevel(stage)) {
        if (lblStage) {
            lblStage->setText("关卡 " + std::to_string(stage));
            lblStage->color = stageIconNormalColor;
        }
        // Turns back on the icons a boss level hid. With five icons, level 7 lights the first 7 %
        // 5 = 2. An empty list never enters the loop, so nothing is divided by zero.
        for (int i = 0; i < icons; ++i) {
            engine::Image* icon = stageIcons[static_cast<size_t>(i)].get();
            if (!icon) continue;
            icon->gameObject().SetActive(true);
            icon->color = i < stage % icons ? stageIconActiveColor : stageIconNormalColor;
        }
        return;
    }
    for (int i = 0; i < icons; ++i) {
        engine::Image* icon = stageIcons[static_cast<size_t>(i)].get();
        if (!icon) continue;
        const bool last = i == icons - 1;
        icon->gameObject().SetActive(last);
        if (last) icon->color = stageIconActiveColor;
    }
    if (lblStage) {
        lblStage->color = stageIconActiveColor;
        lblStage->setText(currentBossName);
    }
}
