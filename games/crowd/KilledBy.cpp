/*
 * Shows the text left in PlayerController::killedBy and restarts through the same
 * TimeOut::RestartRound.
 */
#include "games/crowd/KilledBy.h"

#include "games/crowd/PlayerController.h"
#include "games/crowd/TimeOut.h"

void KilledBy::KilledByMethod() {
    if (engine::Text* t = killerName.get()) t->setText(PlayerController::killedBy);
}

void KilledBy::Restart() {
    TimeOut::RestartRound();
}
