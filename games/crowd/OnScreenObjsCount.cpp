/*
 * Keeps one shared tally, raised and lowered by the visibility callbacks.
 */
#include "games/crowd/OnScreenObjsCount.h"

void OnScreenObjsCount::OnBecameVisible() {
    ++ObjectCount;
}

void OnScreenObjsCount::OnBecameInvisible() {
    --ObjectCount;
}
