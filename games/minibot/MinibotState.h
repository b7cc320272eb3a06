// ResetMinibotState: puts every static of the mini-bot arena that outlives a scene back to what
// a fresh run starts with (the headless harness calls it before each run).
#pragma once

void ResetMinibotState();
