// ResetShellState: puts every static of the shell that outlives a scene back to what a fresh run
// starts with — the bridge's pending orders and no-host switch, the record slots and lucky-draw
// times, the vibration switch, the last instances, the games' hooks. The test harness calls it
// (through arcade::ResetAllState) before each run, so one test's statics never reach the next;
// a new static of the shell is reset here too.
#pragma once

void ResetShellState();
