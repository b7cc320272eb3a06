/*
 * Restarts by loading the scene anew, so no state is reset here.
 */
#include "shell/retry.h"

#include "engine/core/Engine.h"

void retry::retryy() {
    engine::LoadScene("QMTB");
}
