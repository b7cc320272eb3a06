// CrowdLog: the crowd game's diagnostics, each said once per cause and scene entry rather than
// every step.
#pragma once

#include <string>

namespace crowd_log {
// Logs `line` the first time it is given since the scene was entered (or the state reset).
void Once(const std::string& line);
// Forgets what was said (scene entry, ResetCrowdState).
void Forget();
}  // namespace crowd_log
