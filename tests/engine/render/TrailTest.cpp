/*
 * Moves an object one unit a frame and checks the points its trail keeps: when they are added,
 * when they expire, and how width and colour follow a point's age. Because height counts frames, a
 * point's y tells which frame recorded it.
 */
#include "RenderTestSupport.h"

#include "engine/core/Log.h"
#include "engine/render/TrailRenderer.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct TrailScene {
    // Members initialise from top to bottom, and each one here is made from the one before, so the
    // order must stay.
    Engine engine;
    GameObject& knife = engine.CreateObject("knife");
    TrailRenderer& trail = knife.AddComponent<TrailRenderer>();

    // Moves the knife one unit up a frame.
    void Fly(int frames) {
        for (int i = 0; i < frames; ++i) {
            knife.transform().Translate({0, 1, 0});
            engine.Frame(kFrame);
        }
    }
};

}  // namespace

TEST(TrailRenderer, RecordsAPointAFrameAndForgetsThemAfterItsTime) {
    TrailScene s;
    s.trail.setTime(0.1f);
    s.Fly(3);
    ASSERT_EQ(s.trail.points().size(), 3u);
    EXPECT_EQ(s.trail.points().front().position, Vector3(0, 1, 0));
    EXPECT_EQ(s.trail.points().back().position, Vector3(0, 3, 0));
    s.Fly(30);
    const double now = s.engine.time().time;
    // 0.1 s is six frames; the bound of seven leaves room for a point right at the limit.
    EXPECT_LE(s.trail.points().size(), 7u);
    for (const TrailPoint& p : s.trail.points()) EXPECT_LT(now - p.birthTime, 0.1);
    EXPECT_EQ(s.trail.points().back().position, Vector3(0, 33, 0));
}

TEST(TrailRenderer, StoppedEmittingItAgesAwayAndClearEmptiesItAtOnce) {
    TrailScene s;
    s.trail.setTime(0.2f);
    s.Fly(5);
    s.trail.setEmitting(false);
    s.Fly(3);
    EXPECT_EQ(s.trail.points().back().position, Vector3(0, 5, 0)) << "no new points";
    s.Fly(12);
    // The newest point is now 15 frames old, 0.25 s against a trail time of 0.2 s.
    EXPECT_TRUE(s.trail.points().empty());
    s.trail.setEmitting(true);
    s.Fly(4);
    s.trail.Clear();
    EXPECT_TRUE(s.trail.points().empty());
}

TEST(TrailRenderer, FrozenTimeMovesTheNewestPointInsteadOfPilingUp) {
    TrailScene s;
    s.Fly(2);
    Time::setTimeScale(0);
    s.Fly(100);
    // With no time passing no point would ever expire, so a new one each frame would grow the
    // trail without end.
    EXPECT_EQ(s.trail.points().size(), 2u);
    EXPECT_EQ(s.trail.points().back().position, Vector3(0, 102, 0));
}

TEST(TrailRenderer, WidthAndColourRunFromStartToEndOverAPointsLife) {
    TrailScene s;
    s.trail.setTime(1);
    s.trail.setStartWidth(2);
    s.trail.setEndWidth(0);
    s.trail.setStartColor(Color::white);
    s.trail.setEndColor(Color::white.WithAlpha(0));
    s.Fly(31);  // the first point is half a second old
    const TrailPoint& oldest = s.trail.points().front();
    // 30 of 60 frames gives fraction 0.5, and a width running from 2 to 0 is then 1.
    EXPECT_NEAR(s.trail.AgeFraction(oldest), 0.5f, 0.02f);
    EXPECT_NEAR(s.trail.WidthAt(s.trail.AgeFraction(oldest)), 1, 0.04f);
    EXPECT_NEAR(s.trail.ColorAt(0.25f).a, 0.75f, 1e-6f);
    EXPECT_FLOAT_EQ(s.trail.AgeFraction(s.trail.points().back()), 0);

    log::Capture capture;
    s.trail.setTime(0);
    s.trail.setEndWidth(-1);
    EXPECT_EQ(capture.lines().size(), 2u);
    EXPECT_FLOAT_EQ(s.trail.time(), 1);
    EXPECT_FLOAT_EQ(s.trail.endWidth(), 0);
}
