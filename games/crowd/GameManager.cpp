/*
 * Builds a round, watches it and ends it, all through the shared GroupData entries in `data`.
 * StartGame works in stages: player followers, bot looks, bot leaders, markers, spawns, and last
 * the isGameStarted flag. From then on FixedUpdate ranks the living groups into sortedDataForUI,
 * which the in-game panel reads. The ends go through EndRound, whose two static flags are polled
 * by the leaders, the clock and the panel. Entry 0 is the player's group, so the loops that set up
 * bots begin at 1 and `data` must keep its order.
 */
#include "games/crowd/GameManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "games/crowd/AllNodes.h"
#include "games/crowd/CrowdLog.h"
#include "games/crowd/CrowdText.h"
#include "games/crowd/Follower.h"
#include "games/crowd/Indicator.h"
#include "games/crowd/Leader.h"
#include "games/crowd/PlayerController.h"
#include "games/crowd/RandomName.h"
#include "games/crowd/UIManager.h"
#include "games/crowd/camFollower.h"

#include <algorithm>
#include <string>

namespace {
constexpr float kRankingPeriod = 1;  // seconds between rankings
}  // namespace

void GameManager::Awake() {
    RandomName::LoadPlayerNameText();
}

// The flags are static and outlive the component, so they are reset here before anything polls
// them in a new scene.
void GameManager::OnEnable() {
    isGameEnded = false;
    isGameStarted = false;
    Instance = engine::Ref<GameManager>(*this);
    if (!data.empty() && data[0]->groupLeader)
        if (auto* player = data[0]->groupLeader->GetComponent<PlayerController>()) player->SetUp();
    if (camFollower* cam = camScript.get()) cam->setEnabled(true);
}

// Each part is raised to 0 before adding, so a negative stored value cannot eat into the other.
// With PlayerFollowerCount 3 and 250 stored, 253 exceeds a room of 200 and 200 is returned; with
// -5 stored the result is 3.
int GameManager::StartingFollowers() {
    const int stored = std::max(0, engine::Prefs::GetInt(NumYJZJ, 0));
    const long wanted = static_cast<long>(std::max(0, PlayerFollowerCount)) + stored;
    if (wanted > followerRoom) {
        crowd_log::Once(crowd_text::Cat({"GameManager: ", std::to_string(wanted),
                                         " starting followers asked for, the crowd has room for ",
                                         std::to_string(followerRoom)}));
        return followerRoom;
    }
    return static_cast<int>(wanted);
}

void GameManager::StartGame() {
    if (data.empty()) {
        crowd_log::Once("GameManager: the scene has no groups");
        return;
    }
    engine::GameObject* player = data[0]->groupLeader.get();
    if (player && FollowerTemplate) {
        const engine::Vector3 at = player->transform().position();
        const engine::Quaternion turn = player->transform().rotation();
        for (int i = 0; i < StartingFollowers(); ++i)
            engine::Instantiate(FollowerTemplate, at, turn);
    }
    isGameEnded = false;

    // leaderCount may exceed the groups the scene has; the smaller number keeps every data[i]
    // below in range.
    const int groups = std::min(leaderCount, static_cast<int>(data.size()));
    // A bot that shares the player's material gets fillMaterial instead, so the player's look
    // stays its own. This comes before the shuffle, which only moves materials among the bots.
    for (int i = 1; i < groups; ++i)
        if (data[i]->leaderMaterial == data[0]->leaderMaterial)
            data[i]->leaderMaterial = fillMaterial;

    for (int i = 1; i < groups; ++i) {
        engine::Transform* node =
            AllNodes::Instance ? AllNodes::Instance->getOneRandomNode() : nullptr;
        if (!node || !LeaderTemplate) continue;
        engine::GameObject& leader =
            engine::Instantiate(LeaderTemplate, node->position(), node->rotation());
        data[i]->groupLeader = &leader;
        // The leader and the manager hold the same GroupData, so counts changed by touches show up
        // in the ranking without copying. Leader::Start dresses the leader from this pointer.
        if (auto* l = leader.GetComponent<Leader>()) l->data = data[i];
        const std::string name = RandomName::getRandomName();
        bool taken = name.empty();  // no names loaded: the group keeps its own
        // Only groups before i are compared, the player's included. On a clash no second name is
        // drawn; the group keeps the name it already had.
        for (int k = 0; k < i && !taken; ++k) taken = data[k]->LeaderName == name;
        if (!taken) data[i]->LeaderName = name;
        leader.setName(crowd_text::Cat({"Leader ", std::to_string(data[i]->groupId)}));
    }

    // Shuffles the bots' looks. The draw starts at 1, so the player's material is never swapped;
    // drawing i itself leaves that entry as it is.
    for (int i = 1; i < groups; ++i) {
        const int other = engine::Random::Range(1, groups);
        std::swap(data[i]->leaderMaterial, data[other]->leaderMaterial);
    }

    std::vector<Indicator*> markers = engine::FindObjectsOfType<Indicator>(true);
    if (markers.size() < data.size())
        crowd_log::Once(
            crowd_text::Cat({"GameManager: ", std::to_string(markers.size()), " indicators for ",
                             std::to_string(data.size()), " groups"}));
    // Markers are paired with groups by position. If there are fewer markers than groups, the
    // later groups get none here, which is why the marker is tested for null below.
    for (size_t k = 0; k < data.size() && k < markers.size(); ++k)
        data[k]->indicatorInstance = markers[k];
    // Must follow the shuffle and the naming, since setUpIndicator copies the material's colour
    // and the name into the marker. Group 0 is not set up in this loop.
    for (int i = 1; i < groups; ++i)
        if (Indicator* marker = data[i]->indicatorInstance.get()) marker->setUpIndicator(data[i]);

    // Scheduled twice on purpose: two spawn attempts every half second.
    for (int twice = 0; twice < 2; ++twice) InvokeRepeating([this] { CreateFollowers(); }, 2, 0.5f);
    for (int i = 0; i < startingPeopleCount; ++i) CreateFollowers();

    if (player)
        if (auto* controller = player->GetComponent<PlayerController>()) controller->startPlayer();
    // Set last: ranking, clock, panel and bot movement all wait for this flag, so they first run
    // on complete groups.
    isGameStarted = true;
}

void GameManager::CreateFollowers() {
    // The test is "greater than", so with a limit of 15 a call made at a count of 15 still spawns
    // one.
    if (Follower::TotalFollowersCount > globalFollowersLimit || !FollowerTemplate) return;
    engine::Transform* node = AllNodes::Instance ? AllNodes::Instance->getOneRandomNode() : nullptr;
    if (!node) return;
    engine::Instantiate(FollowerTemplate, node->position(), node->rotation());
}

std::vector<GroupRef> GameManager::getFinalRakings() const {
    // Sorts a copy of the pointers, leaving `data` in order with the player at 0. Counts 3, 5, 3
    // for groups A, B, C sort to A, C, B and reverse to B, C, A.
    std::vector<GroupRef> order = data;
    std::stable_sort(order.begin(), order.end(), [](const GroupRef& a, const GroupRef& b) {
        return a->GroupCount < b->GroupCount;
    });
    std::reverse(order.begin(), order.end());
    return order;
}

void GameManager::Rank() {
    std::vector<GroupRef> living;
    for (const GroupRef& g : data)
        if (!g->isDead) living.push_back(g);
    std::stable_sort(living.begin(), living.end(), [](const GroupRef& a, const GroupRef& b) {
        return a->GroupCount < b->GroupCount;
    });
    std::reverse(living.begin(), living.end());
    sortedDataForUI = std::move(living);
    // One living group left means the round is decided. The list is stored first, so it already
    // holds the winner when the round ends.
    if (sortedDataForUI.size() == 1) stopGameByLead();
}

void GameManager::FixedUpdate() {
    if (!isGameStarted || isGameEnded) return;
    const float now = engine::Time::timeSinceLevelLoad();
    // lastRanking_ starts far in the past, so the first step of a running round ranks at once and
    // the panel need not wait a second.
    if (now - lastRanking_ < kRankingPeriod) return;
    lastRanking_ = now;
    Rank();
}

// Stops the player if there is one, then flips both flags. isGameEnded makes bots brake and ignore
// touches, while a cleared isGameStarted halts the clock and the ranking.
void GameManager::EndRound() {
    if (!data.empty() && data[0]->groupLeader)
        if (auto* controller = data[0]->groupLeader->GetComponent<PlayerController>())
            controller->stopPlayer();
    isGameEnded = true;
    isGameStarted = false;
}

void GameManager::StopGameByTimeOut() {
    EndRound();
    engine::log::Info("StopGameByTimeOut");
    if (UIManager* ui = uiManager.get()) ui->TimeOut();
}

void GameManager::StopGameByPlayerDead() {
    EndRound();
    if (UIManager* ui = uiManager.get()) ui->KilledBy();
}

// A win by being the last group shares the time-out path, so the UI gets the same TimeOut call.
void GameManager::stopGameByLead() {
    EndRound();
    StopGameByTimeOut();
}
