// The round half of Game2Manager: score, level, best score and the view size in world units.
#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "games/knife/Game2Manager.h"
#include "games/knife/GamePlayManager.h"

namespace {

// Shared by the whole process; nothing in these functions resets them, so a new round has to set
// both.
int gScore = 0;
int gStage = 1;

// Does nothing while no round controller exists, so the values can be set outside a round.
void RefreshLabels() {
    if (GamePlayManager* manager = GamePlayManager::instance.get()) manager->UpdateLable();
}

}  // namespace

int Game2Manager::score() {
    return gScore;
}

void Game2Manager::score(int value) {
    // Stored before the refresh, so labels that read score() get the new value.
    gScore = value;
    RefreshLabels();
}

int Game2Manager::Stage() {
    return gStage;
}

void Game2Manager::Stage(int value) {
    gStage = value;
    RefreshLabels();
}

int Game2Manager::HighScore() {
    return engine::Prefs::GetInt("Player's HighScore", 0);
}

void Game2Manager::HighScore(int value) {
    engine::Prefs::SetInt("Player's HighScore", value);
}

float Game2Manager::ScreenHeight() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->orthographicSize() * 2 : 0;
}

float Game2Manager::ScreenWidth() {
    const float height = ScreenHeight();
    // Also guards the division below against a screen without height.
    if (height == 0 || engine::Screen::height() <= 0) return 0;
    // A view 10 units high on 1080 × 1920 pixels is 10 / 1920 × 1080 = 5.625 units wide.
    return height / static_cast<float>(engine::Screen::height()) *
           static_cast<float>(engine::Screen::width());
}
