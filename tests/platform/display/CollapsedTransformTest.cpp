// A node whose transform collapses (a scale of 0) or is not finite covers no point of
// the stage, and does not spoil its parent's bounds.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/input/InputRouter.h"

using namespace platform;

namespace {
// NaN makes ordered comparisons false, so code that only compares coordinates can miss it without
// failing visibly.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct CollapseCase {
    const char* name;
    std::function<void(DisplayObject&)> apply;
};

// Each row spoils one collapsed node. A scale of 0 leaves a transform with no inverse, so a stage
// point can't be taken back into the node's own coordinates; NaN and infinity spread through
// whatever is computed from them.
const CollapseCase kCollapses[] = {
    {"scaleX 0", [](DisplayObject& n) { n.setScaleX(0); }},
    {"scaleY 0", [](DisplayObject& n) { n.setScaleY(0); }},
    {"scale 0", [](DisplayObject& n) { n.setScale(0); }},
    {"x NaN", [](DisplayObject& n) { n.setX(kNaN); }},
    {"rotation NaN", [](DisplayObject& n) { n.setRotation(kNaN); }},
    {"scale infinite", [](DisplayObject& n) { n.setScale(std::numeric_limits<double>::infinity()); }},
};

// A 20 by 20 square with its corner at the given position: button(100, 100) covers 100 to 120 on
// both axes.
std::shared_ptr<Sprite> button(double x, double y) {
    auto b = std::make_shared<Sprite>();
    b->graphics().beginFill(0xFF0000);
    b->graphics().drawRect(0, 0, 20, 20);  // covers its own origin
    b->setPosition(x, y);
    return b;
}
}  // namespace

TEST(CollapsedTransform, coversNoPointAndLeavesParentBoundsAlone) {
    for (const auto& c : kCollapses) {
        SCOPED_TRACE(c.name);
        auto stage = std::make_shared<Stage>(200, 200);
        auto holder = std::make_shared<Sprite>();
        auto normal = button(100, 100);
        auto collapsed = button(10, 10);
        c.apply(*collapsed);
        holder->addChild(collapsed);  // first: its bounds would be the start of the union
        holder->addChild(normal);
        stage->addChild(holder);
        InputRouter input(*stage);

        // Unspoiled, the collapsed node would cover 10 to 30 on both axes: 15,15 lies inside,
        // 10,10 is the origin to which a scale of 0 shrinks it, and 150,20 shares only its rows.
        // 110,110 lies in the normal button.
        for (Point p : {Point{15, 15}, Point{10, 10}, Point{150, 20}, Point{110, 110}}) {
            SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
            EXPECT_FALSE(collapsed->hitTestPoint(p.x, p.y, true));
            EXPECT_FALSE(collapsed->hitTestPoint(p.x, p.y, false));
            EXPECT_FALSE(collapsed->hitTestPixel(p.x, p.y));
            EXPECT_NE(input.targetAt(p.x, p.y), collapsed.get());
        }
        EXPECT_EQ(input.targetAt(110, 110), normal.get());
        EXPECT_TRUE(holder->hitTestPoint(110, 110, true));
        // Only the normal button counts. Had the collapsed node added even its single point at
        // 10,10, the union would be 10,10 with size 110 by 110.
        EXPECT_EQ(holder->getBounds(stage.get()), (Rectangle{100, 100, 20, 20}));
        EXPECT_EQ(holder->width(), 20);
    }
}
