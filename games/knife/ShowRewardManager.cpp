/*
 * Looks up the coin label and the service at the start; Hide then plays the click, closes the
 * panel and writes the current balance into the label.
 */
#include "games/knife/ShowRewardManager.h"

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "games/knife/AudioController.h"
#include "shell/GlobalValue.h"
#include "shell/Service.h"

#include <string>

void ShowRewardManager::Start() {
    if (engine::GameObject* coins = engine::Find("CoinText"))
        coinText = coins->GetComponent<engine::Text>();
    service = Service::OnMainCamera();
}

void ShowRewardManager::Hide() {
    AudioController::ButtonSound();
    gameObject().SetActive(false);
    if (coinText) coinText->setText(std::to_string(GlobalValue::Coin()));
}
