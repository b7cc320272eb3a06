// EffectBudget: how many effects of a kind may be alive at once. The keeper driven into a heap
// strikes dozens of pieces in one frame; their rings and sparks, all started together in one
// spot, read as one flash, and each more of them costs the software drawer as much as the first.
#pragma once

#include <deque>

class EffectBudget {
public:
    // At most `most` effects that last `seconds` each.
    EffectBudget(int most, float seconds) : most_(most), seconds_(seconds) {}

    // True, and counted, when one more may start at `now` (the scaled game time effects play
    // by); false while `most` started less than `seconds` ago are still playing.
    bool Take(float now);

private:
    int most_;
    float seconds_;
    std::deque<float> started_;
};
