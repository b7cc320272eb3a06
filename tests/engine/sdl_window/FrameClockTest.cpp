#include "engine/sdl/FrameClock.h"

#include <gtest/gtest.h>

using engine::FrameClock;

TEST(FrameClock, CapsAtTheTargetOrTheRefreshVerticalSyncPaces) {
    struct Case {
        int target, vSyncCount;
        bool paces;
        int refresh, cap;
    } cases[] = {
        {30, 1, true, 144, 30},   // a set target wins
        {-1, 1, true, 144, 144},  // sync paces: as fast as the display refreshes
        {-1, 2, true, 120, 60},   // every second refresh
        {-1, 1, false, 144, 60},  // sync refused: the default
        {-1, 1, true, 0, 60},     // refresh unknown
        {-1, 0, true, 144, 60},   // sync off
        {0, 0, false, 0, 60},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameClock::CapFor(c.target, c.vSyncCount, c.paces, c.refresh), c.cap)
            << c.target << " " << c.vSyncCount << " " << c.paces << " " << c.refresh;
}

TEST(FrameClock, TheFirstTickIsOneFrameAndLaterOnesMeasureRealTime) {
    FrameClock clock;
    EXPECT_FLOAT_EQ(clock.Tick(), 1.0f / FrameClock::kDefaultRate);
    clock.WaitForNextFrame(1000);
    EXPECT_GT(clock.Tick(), 0);
}
