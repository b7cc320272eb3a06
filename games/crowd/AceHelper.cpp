/*
 * Passes the callback on to the component's own delayed Invoke.
 */
#include "games/crowd/AceHelper.h"

void AceHelper::waitThenCallback(float time, std::function<void()> callback) {
    Invoke(std::move(callback), time);
}
