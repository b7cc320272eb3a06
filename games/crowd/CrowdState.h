// ResetCrowdState: puts every static of the crowd game that outlives a scene back to what a
// fresh run starts with (the headless harness calls it before each run).
#pragma once

void ResetCrowdState();
