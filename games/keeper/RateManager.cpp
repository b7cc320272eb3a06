/*
 * Passes the address set on the component to the host.
 */
#include "games/keeper/RateManager.h"

#include "engine/host/Host.h"

void RateManager::rateGame() {
    engine::Host::OpenURL(androidAppStoreUrl);
}
