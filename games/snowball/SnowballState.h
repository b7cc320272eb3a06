// ResetSnowballState: puts every static of the snowball arena that outlives a scene back to what
// a fresh run starts with — the round's counters and knock-out names, the revives and level, the
// camera's eased offsets, the last instances. The test harness calls it (through
// arcade::ResetAllState) before each run; a new static of the game is reset here too. The
// background tune being rendered is no state: it is the same music whatever ran before.
#pragma once

void ResetSnowballState();
