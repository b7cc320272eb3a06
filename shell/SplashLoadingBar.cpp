/*
 * Turns the time since the level loaded into a fill amount, capped at full once the wait is over.
 */
#include "shell/SplashLoadingBar.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"

#include <algorithm>

void SplashLoadingBar::Update() {
    // A wait of zero or less would make the division meaningless, so the bar then stays as it is.
    if (fill && seconds > 0)
        fill->setFillAmount(std::min(1.0f, engine::Time::timeSinceLevelLoad() / seconds));
}
