// Elements turned about z: they are hit where they are drawn, turned round their pivot.
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

TEST_F(UiTest, ATurnedElementIsHitWhereItIsDrawn) {
    // A long thin bar, its pivot at its bottom, turned a quarter to the left: it now lies to
    // the left of the pivot.
    GameObject& bar = Box("Bar", {500, 500}, {20, 200});
    RectTransform& rt = RectTransform::Of(bar);
    rt.setPivot({0.5f, 0});
    bar.transform().setPosition({500, 500, 0});
    EXPECT_EQ(HitAt({500, 650}), &bar);  // upright: above the pivot
    bar.transform().setLocalRotation(engine::math::Euler(0, 0, 90));
    EXPECT_NEAR(rt.ScreenAngle(), 90, 1e-3f);
    EXPECT_EQ(HitAt({500, 650}), nullptr);
    EXPECT_EQ(HitAt({350, 500}), &bar);
    EXPECT_FALSE(rt.ContainsScreenPoint({650, 500}));
}

TEST_F(UiTest, AnUprightElementKeepsItsPlainRect) {
    GameObject& box = Box("Box", {200, 200});
    RectTransform& rt = RectTransform::Of(box);
    EXPECT_EQ(rt.ScreenAngle(), 0);
    EXPECT_TRUE(rt.ContainsScreenPoint({249, 249}));
    EXPECT_FALSE(rt.ContainsScreenPoint({251, 200}));
    box.transform().setLocalRotation(engine::math::Euler(0, 0, 45));
    EXPECT_TRUE(rt.ContainsScreenPoint({200, 268}));   // a corner turned up
    EXPECT_FALSE(rt.ContainsScreenPoint({245, 245}));  // the upright corner, now outside
}

}  // namespace
