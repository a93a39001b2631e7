// Bounds in any space, local/global points, and hit tests by bounds, by shape and by overlap.

#include <gtest/gtest.h>

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

using namespace platform;

namespace {
constexpr double kEps = 1e-6;

void expectRect(const Rectangle& r, double x, double y, double w, double h, const char* what) {
    EXPECT_NEAR(r.x, x, kEps) << what;
    EXPECT_NEAR(r.y, y, kEps) << what;
    EXPECT_NEAR(r.width, w, kEps) << what;
    EXPECT_NEAR(r.height, h, kEps) << what;
}

std::shared_ptr<Shape> disc(double cx, double cy, double r) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawCircle(cx, cy, r);
    return s;
}

std::shared_ptr<Shape> box(double x, double y, double w, double h) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0x00FF00);
    s->graphics().drawRect(x, y, w, h);
    return s;
}
}  // namespace

TEST(BoundsTest, boundsInOwnParentAndStageSpace) {
    auto stage = std::make_shared<Stage>(800, 600);
    auto holder = std::make_shared<Sprite>();
    holder->setPosition(100, 50);
    holder->setScaleX(2);
    holder->setScaleY(3);
    auto r = box(10, 20, 30, 40);
    r->setPosition(5, 5);
    holder->addChild(r);
    stage->addChild(holder);

    expectRect(r->getBounds(r.get()), 10, 20, 30, 40, "own space");
    expectRect(r->getBounds(holder.get()), 15, 25, 30, 40, "parent space");
    expectRect(r->getBounds(stage.get()), 130, 125, 60, 120, "stage space");
    expectRect(holder->getBounds(r.get()), 10, 20, 30, 40, "the holder seen from its child");
    EXPECT_NEAR(holder->width(), 60, kEps);
    EXPECT_NEAR(holder->height(), 120, kEps);

    // An empty container's bounds are its children's alone, not stretched to its origin.
    auto far = std::make_shared<Sprite>();
    far->addChild(box(200, 300, 10, 10));
    expectRect(far->getBounds(far.get()), 200, 300, 10, 10, "empty container");

    // A quarter turn swaps width and height.
    r->setRotation(90);
    expectRect(r->getBounds(holder.get()), 5 - 60, 5 + 10, 40, 30, "turned child");
}

TEST(BoundsTest, widthAndHeightSettersScaleTheNode) {
    auto r = box(0, 0, 50, 20);
    r->setWidth(200);
    r->setHeight(10);
    EXPECT_NEAR(r->scaleX(), 4, kEps);
    EXPECT_NEAR(r->scaleY(), 0.5, kEps);
    EXPECT_NEAR(r->width(), 200, kEps);
    EXPECT_NEAR(r->height(), 10, kEps);
}

TEST(BoundsTest, localAndGlobalPointsRoundTripThroughTurnsAndScales) {
    auto stage = std::make_shared<Stage>(800, 600);
    auto outer = std::make_shared<Sprite>();
    outer->setPosition(400, 300);
    outer->setRotation(90);
    auto inner = std::make_shared<Sprite>();
    inner->setPosition(10, 0);
    inner->setScaleX(2);
    inner->setScaleY(2);
    outer->addChild(inner);
    stage->addChild(outer);

    Point g = inner->localToGlobal({5, 0});  // 10 + 2·5 = 20 along outer's x, which points down the screen
    EXPECT_NEAR(g.x, 400, kEps);
    EXPECT_NEAR(g.y, 320, kEps);
    for (Point p : {Point{0, 0}, Point{-3.5, 7}, Point{100, -40}}) {
        Point back = inner->globalToLocal(inner->localToGlobal(p));
        EXPECT_NEAR(back.x, p.x, kEps);
        EXPECT_NEAR(back.y, p.y, kEps);
    }
}

TEST(HitTestTest, boundsShapeAndOverlap) {
    auto stage = std::make_shared<Stage>(800, 600);
    auto holder = std::make_shared<Sprite>();
    holder->setPosition(100, 100);
    auto round = disc(50, 50, 50);  // stage bounds 100..200
    holder->addChild(round);
    stage->addChild(holder);

    struct Case {
        double x, y;
        bool byBounds, byShape;
    };
    const Case cases[] = {
        {150, 150, true, true},    // centre
        {105, 105, true, false},   // inside the box, outside the disc
        {199, 150, true, true},    // the disc's right edge
        {210, 150, false, false},  // outside both
    };
    for (const auto& c : cases) {
        EXPECT_EQ(round->hitTestPoint(c.x, c.y, false), c.byBounds) << c.x << "," << c.y;
        EXPECT_EQ(round->hitTestPoint(c.x, c.y, true), c.byShape) << c.x << "," << c.y;
        EXPECT_EQ(holder->hitTestPoint(c.x, c.y, true), c.byShape) << "through the container " << c.x << "," << c.y;
    }

    // A hidden child is not hit by shape.
    round->setVisible(false);
    EXPECT_FALSE(holder->hitTestPoint(150, 150, true));
    round->setVisible(true);

    // A mask cuts the shape test to its own area.
    auto cut = box(100, 100, 50, 100);  // the left half, in stage space
    stage->addChild(cut);
    holder->setMask(cut);
    EXPECT_TRUE(holder->hitTestPoint(120, 150, true));
    EXPECT_FALSE(holder->hitTestPoint(180, 150, true));
    holder->setMask(nullptr);

    // Overlap of two nodes is by their stage bounds, whatever their parents.
    auto other = std::make_shared<Sprite>();
    other->setPosition(150, 0);
    auto near = box(40, 190, 20, 20);  // stage 190..210 × 190..210: overlaps 100..200
    other->addChild(near);
    stage->addChild(other);
    EXPECT_TRUE(round->hitTestObject(*near));
    EXPECT_TRUE(near->hitTestObject(*round));
    near->setPosition(0, 20);  // now 210..230 down: apart
    EXPECT_FALSE(round->hitTestObject(*near));
    near->setPosition(10, 10);  // touching corners (200, 200) only: no overlap
    EXPECT_FALSE(round->hitTestObject(*near));
}
