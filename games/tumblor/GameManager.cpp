/*
 * Runs a game from Prepare through Playing to GameOver and, while Playing, builds the level ahead
 * of the cube. In mode 0 Update adds an obstacle, and perhaps an item, as the cube nears
 * mileStones; modes 1 and 2 add sheets or a boss when their count falls below 1. A restart reloads
 * the scene, with isRestart carried across so that Awake sets up the mode and PrepareGame goes
 * straight into play. Pieces come from ObjectPool, which may yield none, so results are checked
 * before use.
 */
#include "games/tumblor/GameManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "games/tumblor/BoundaryController.h"
#include "games/tumblor/ObjectPool.h"
#include "games/tumblor/PlayerController.h"
#include "games/tumblor/ScoreManager.h"
#include "games/tumblor/SheetController.h"
#include "games/tumblor/SoundManager.h"
#include "games/tumblor/UIManager.h"
#include "shell/Service.h"

#include <algorithm>

namespace Tumblor {

using engine::Random;

namespace {

// Without a boundary in the scene the edges fall back to 0.
float Left() {
    BoundaryController* b = BoundaryController::Instance.get();
    return b ? b->left() : 0.0f;
}
float Right() {
    BoundaryController* b = BoundaryController::Instance.get();
    return b ? b->right() : 0.0f;
}

ObjectPool* Pool() {
    return ObjectPool::Instance.get();
}

engine::GameObject* Place(std::string_view type, engine::Vector3 at) {
    ObjectPool* pool = Pool();
    return pool ? pool->Place(type, at) : nullptr;
}

}  // namespace

void GameManager::Awake() {
    // The newest manager wins: one left from before is destroyed at once, before Instance points
    // here.
    if (GameManager* old = Instance.get(); old && old != this)
        engine::DestroyImmediate(old->gameObject());
    Instance = engine::Ref<GameManager>(*this);
    // Row n holds the heights for name n in NameObjectArray, so the two must stay in step. The
    // first two rows must also ascend, because CreateObstacleObject takes everything from a given
    // index upwards.
    LimitPosyList = {
        {0, 1.5f, 2, 2.5f, 3, 3.5f, 4, 4.5f, 5, 5.5f},
        {-2, -1, 0, 1.5f, 2, 2.5f, 3, 3.5f, 4, 4.5f, 5, 5.5f},
        {-4, -5, 4, 5},
        {1, 2, 3, 4},
    };
    // The order matters, as pieces are drawn by index range: 0 to 3 are obstacles, 4 to 8
    // power-ups, and 9 and 10 sheets.
    NameObjectArray = {"Stone",      "StoneColumn", "BarGroup",     "FloatStone",
                       "SuperPower", "SlowPower",   "GlassesPower", "MagnetPower",
                       "CoinPower",  "ShortSheet",  "LongSheet"};
    engine::Time::setTimeScale(1);
    // Otherwise the setup waits for UIManager's SetMode event.
    if (isRestart) SetUpMode();
}

void GameManager::OnEnable() {
    diedListener_ = PlayerController::PlayerDied.AddListener([this] { GameOver(); });
    modeListener_ = UIManager::SetMode.AddListener([this] { SetUpMode(); });
}

void GameManager::OnDisable() {
    // The listeners hold this object's address, so they must go before it does.
    PlayerController::PlayerDied.RemoveListener(diedListener_);
    UIManager::SetMode.RemoveListener(modeListener_);
}

void GameManager::Start() {
    if (engine::GameObject* camera = engine::Find("Main Camera"))
        service = engine::Ref<Service>(camera->GetComponent<Service>());
    gameObject().engine().targetFrameRate = targetFrameRate;
    if (ScoreManager* score = ScoreManager::Instance.get()) score->Reset();
    PrepareGame();
}

void GameManager::SetState(GameState state) {
    // Setting the same state again is ignored, so listeners hear only real changes. The field is
    // updated before the event, and they can read the new state from it.
    if (state == _gameState) return;
    const GameState old = _gameState;
    _gameState = state;
    GameStateChanged.Invoke(state, old);
}

void GameManager::PrepareGame() {
    SetState(GameState::Prepare);
    if (isRestart) {
        // Cleared only now, since Awake needed it too. Left set, it would make a later visit skip
        // Prepare.
        isRestart = false;
        StartGame();
    }
}

void GameManager::StartGame() {
    SetState(GameState::Playing);
    if (SoundManager* sound = SoundManager::Instance.get(); sound && sound->background.clip)
        sound->PlayMusic(sound->background, true);
}

void GameManager::GameOver() {
    SoundManager* sound = SoundManager::Instance.get();
    if (sound && sound->background.clip) sound->StopMusic();
    if (sound) sound->PlaySound(sound->gameOver);
    SetState(GameState::GameOver);
    ++_gameCount;
    if (Service* bridge = service.get()) bridge->CallShowAds();
}

void GameManager::RestartGame(float delay) {
    isRestart = true;
    // A second request replaces the waiting one, so only one reload is pending.
    StopRoutine(reload_);
    reload_ = StartRoutine(Reload(delay));
}

engine::Routine GameManager::Reload(float delay) {
    co_await engine::WaitSeconds{delay};
    engine::LoadScene(engine::ActiveSceneName());
}

void GameManager::LateUpdate() {
    // Leaving for another scene while a restart waits: the next visit starts on its start
    // screen, not straight in play.
    const auto pending = gameObject().engine().pendingScene();
    // A pending scene with this scene's own name is the restart itself, so the flag must survive
    // it.
    if (isRestart && pending && *pending != gameObject().scene().name()) {
        isRestart = false;
        StopRoutine(reload_);
    }
}

void GameManager::OnDestroy() {
    // A slow power still running when the scene goes would leave the next scene (a hub) slowed.
    engine::Time::setTimeScale(1);
}

void GameManager::HidePlayer() {
    if (PlayerController* p = playerController.get()) p->gameObject().SetActive(false);
}

void GameManager::ShowPlayer() {
    if (PlayerController* p = playerController.get()) p->gameObject().SetActive(true);
}

void GameManager::SetUpMode() {
    PlayerController* player = playerController.get();
    if (!player) return;
    const float left = Left();
    if (gameMode == 1 || gameMode == 2) {
        player->MileStoneList.push_back(7);
        const engine::Vector3 at = player->transform().position();
        player->transform().setPosition({left + 0.65f, at.y, 0});
        player->LimitLeft = left + 0.65f;
        StartRoutine(PlaceWall());
    } else {
        // The starting point for the row of obstacles. With the left edge at -3 this is -2.5, so a
        // cube right of -3.5 triggers the first obstacle, at 1.5 or 2.5.
        mileStones = left + 0.5f;
        player->LimitLeft = left + 0.65f;
    }
}

engine::Routine GameManager::PlaceWall() {
    co_await engine::WaitSeconds{0.05f};
    const float x = Right() + 0.2f;
    // The columns stand just outside the right edge, one on top of the other, since a column
    // reaches 4 above its position.
    Place("StoneColumn", {x, 0, 0});
    Place("StoneColumn", {x, 4, 0});
}

void GameManager::Update() {
    if (_gameState != GameState::Playing) return;
    PlayerController* player = playerController.get();
    if (!player) return;
    if (gameMode == 0) {
        if (player->transform().position().x > mileStones - 1) {
            // This call must come first: it also sets quantity, minY and maxY, which describe the
            // gap that CreateDiamondPowerUp fills.
            mileStones = CreateObstacleObject();
            player->MileStoneList.push_back(mileStones + distanceDrop);
            CreateDiamondPowerUp(mileStones, minY, maxY);
        }
    } else if (gameMode == 1) {
        if (SheetCount < 1) CreateSheetObject();
    } else if (gameMode == 2) {
        if (BossCount < 1) CreateBossObject();
    }
}

// Places one or two pieces 4 or 5 units past mileStones and returns their x as the new mileStones.
// Along the way it narrows minY and maxY to the free band between the pieces.
float GameManager::CreateObstacleObject() {
    const int c = Random::Range(4, 6);
    const float x = mileStones + static_cast<float>(c);
    quantity = Random::Range(1, 3);
    maxY = 4.5f;
    minY = 0.3f;
    int index = 0;
    engine::GameObject* last = nullptr;
    float lastY = 0;
    // Draws a random height from the given index to the end. The list must not be empty, or size()
    // - 1 would wrap around.
    auto pick = [](const std::vector<float>& heights, size_t from) {
        from = std::min(from, heights.size() - 1);
        return heights[static_cast<size_t>(
            Random::Range(static_cast<int>(from), static_cast<int>(heights.size())))];
    };
    if (quantity == 1) {
        index = Random::Range(0, 4);
        const std::string& type = NameObjectArray[static_cast<size_t>(index)];
        lastY = pick(LimitPosyList[static_cast<size_t>(index)], 0);
        last = Place(type, {x, lastY, 0});
        // A piece above 0 leaves the gap below it, one at or under 0 leaves it above. A Stone at 3
        // gives a band of 0.3 to 2.3, and a StoneColumn at -1 gives 3.3 to 4.5.
        if (lastY > 0)
            maxY = lastY - 0.7f;
        else if (type == "StoneColumn")
            minY = lastY + 4.3f;
        else if (type == "Stone")
            minY = lastY + 1.3f;
    } else if (Random::Range(0, 2) == 1) {
        // A column from below and a piece from above, at least 1.5 over the column's top.
        const float e = static_cast<float>(Random::Range(-2, 0));
        Place("StoneColumn", {x, e, 0});
        minY = e + 4.3f;
        index = Random::Range(0, 2);
        const auto& heights = LimitPosyList[static_cast<size_t>(index)];
        size_t l = 0;
        // Finds the lowest height that fits; the later ones fit too because the row ascends. With
        // e = -1 the column's top is at 3, so heights start at 4.5 and the band is at least 3.3 to
        // 3.8.
        for (size_t k = 0; k < heights.size(); ++k)
            if (heights[k] - (e + 4) >= 1.5f) {
                l = k;
                break;
            }
        lastY = pick(heights, l);
        maxY = lastY - 0.7f;
        last = Place(NameObjectArray[static_cast<size_t>(index)], {x, lastY, 0});
    } else {
        // A stone on the floor and a piece from above, from height 2.5 up.
        Place("Stone", {x, 0, 0});
        index = Random::Range(0, 2);
        const auto& heights = LimitPosyList[static_cast<size_t>(index)];
        // Index 3 of the Stone row and index 5 of the StoneColumn row both hold 2.5, so a change
        // to either row must be matched here. The smallest band is 1.3 to 1.8.
        lastY = pick(heights, index == 0 ? 3 : 5);
        last = Place(NameObjectArray[static_cast<size_t>(index)], {x, lastY, 0});
        minY = 1.3f;
        maxY = lastY - 0.7f;
    }
    // Only a Stone or StoneColumn above the floor gets a chain, and only if the pool supplied the
    // piece.
    if (index != 2 && index != 3 && last && lastY > 0) Place("Chain", last->transform().position());
    return x;
}

// Places at most one item. The power-up is tried only after the coin roll fails, so 0.5 for both
// frequencies gives a power-up about a quarter of the time.
void GameManager::CreateDiamondPowerUp(float mileStone, float min, float max) {
    if (Random::value() <= coinFrequency) {
        // Between two pieces the coin sits at one end of the band, beside a single piece anywhere
        // within it.
        const float y =
            quantity == 1 ? Random::Range(min, max) : (Random::Range(0, 2) == 0 ? min : max);
        Place("Diamond", {mileStone, y, 0});
    } else if (Random::value() <= powerUpFrequency && PowerCount < powerMax) {
        const std::string& type = NameObjectArray[static_cast<size_t>(Random::Range(4, 9))];
        // Counted only when placed, because CollectUnitController takes one off for each power-up
        // it pools.
        if (Place(type, {mileStone, Random::Range(min, max), 0})) ++PowerCount;
    }
}

void GameManager::CreateSheetObject() {
    const int wanted = Random::Range(1, 4);
    const float right = Right();
    std::vector<float> candidates{right - 3, right - 2, right - 1};
    SheetCount = 0;
    for (int i = 0; i < wanted; ++i) {
        const int pick = Random::Range(0, static_cast<int>(candidates.size()));
        const float x = candidates[static_cast<size_t>(pick)];
        // Removing the chosen place keeps two sheets from sharing an x. At most 3 are wanted and
        // there are 3 places, so the list can't run out early.
        candidates.erase(candidates.begin() + pick);
        const std::string& type = NameObjectArray[static_cast<size_t>(Random::Range(9, 11))];
        engine::GameObject* sheet = Place(type, {x, 7.5f, 0});
        if (!sheet) continue;  // counted only when placed, so an empty pool cannot stall waves
        ++SheetCount;
        SheetController* controller = sheet->GetComponent<SheetController>();
        if (!controller) continue;
        controller->posY = Random::Range(0.5f, 4.5f);
        controller->isMove = moveSheetFrequency >= Random::value();
        if (!controller->isMove) {
            const engine::Vector3 at = sheet->transform().position();
            if (engine::GameObject* chain = Place("Chain", {at.x, at.y + 1, at.z}))
                chain->transform().SetParent(&sheet->transform());
        }
    }
}

void GameManager::CreateBossObject() {
    PlayerController* player = playerController.get();
    engine::GameObject* boss = Place("Boss", {Right() - 1, 7.5f, 0});
    // With no boss placed the count stays below 1, so Update tries again on the next frame.
    if (!boss) return;
    ++BossCount;
    if (player) player->TargetList.emplace_back(boss->transform());
}

}  // namespace Tumblor
