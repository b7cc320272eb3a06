#include "games/keeper/EffectBudget.h"

bool EffectBudget::Take(float now) {
    // A time before the last start (a clock reset) ends every effect counted so far.
    if (!started_.empty() && now < started_.back()) started_.clear();
    while (!started_.empty() && now - started_.front() >= seconds_) started_.pop_front();
    if (static_cast<int>(started_.size()) >= most_) return false;
    started_.push_back(now);
    return true;
}
