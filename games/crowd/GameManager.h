// GameManager: the crowd round — the groups, the start (the player's followers, the bot leaders,
// their names and looks, the markers, the spawns), the ranking every second and the three ends.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "games/crowd/GroupData.h"

#include <memory>
#include <string>
#include <vector>

class camFollower;
class UIManager;

class GameManager : public engine::Component {
public:
    static inline engine::Ref<GameManager> Instance;
    static inline bool isGameStarted = false;
    static inline bool isGameEnded = false;

    int PlayerFollowerCount = 0;
    engine::Template FollowerTemplate;
    engine::Template LeaderTemplate;
    std::vector<GroupRef> data;
    int globalFollowersLimit = 15;
    int startingPeopleCount = 5;
    int leaderCount = 10;
    std::shared_ptr<engine::Material> followerMaterial;
    std::shared_ptr<engine::Material> fillMaterial;
    engine::Ref<camFollower> camScript;
    engine::Ref<UIManager> uiManager;
    std::string PlayerName = "帅帅的我";
    std::string NumYJZJ = "followNum";
    std::vector<GroupRef> sortedDataForUI;
    // The most starting followers one Play makes: the crowd's room once the leaders and the
    // spawns have theirs.
    int followerRoom = 200;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

    void StartGame();
    void StopGameByTimeOut();
    void StopGameByPlayerDead();
    void stopGameByLead();
    // Every group, dead ones too, most members first (among equals the later group first).
    std::vector<GroupRef> getFinalRakings() const;
    void CreateFollowers();
    // The starting followers of a Play: PlayerFollowerCount and the stored extra ones, none
    // below 0 and no more than the crowd has room for.
    int StartingFollowers();

private:
    void Rank();
    void EndRound();
    float lastRanking_ = -1e9f;
};
