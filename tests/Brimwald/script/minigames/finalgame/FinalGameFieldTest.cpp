#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Brimwald/script/minigames/finalgame/game/fieldobj/GameField.h"
#include "Brimwald/script/minigames/finalgame/game/fieldobj/Lamp.h"
#include "Brimwald/script/minigames/finalgame/game/fieldobj/Laser.h"
#include "Brimwald/script/minigames/finalgame/game/fieldobj/Mirror.h"
#include "platform/display/Shape.h"

namespace fg = Brimwald::script::minigames::finalgame;
using fg::Vector2D;

namespace {

// A laser on a bare field; mirrors and lamps are put where a case says.
struct Bench {
    explicit Bench(int level = 1) : laser(std::make_shared<fg::Laser>(level)) {
        field.init();
        laser->init(canvas);
        field.addObject(laser);
    }
    template <class M = fg::Mirror>
    std::shared_ptr<M> mirror(int x, int y) {
        auto m = std::make_shared<M>();
        m->init(x, y, nullptr, nullptr, laser, nullptr, {});
        field.addObject(m);
        return m;
    }
    std::shared_ptr<fg::Lamp> lamp(int x, int y) {
        auto l = std::make_shared<fg::Lamp>();
        l->init(x, y, nullptr);
        field.addObject(l);
        return l;
    }
    fg::GameField field;
    std::shared_ptr<platform::Shape> canvas = std::make_shared<platform::Shape>();
    std::shared_ptr<fg::Laser> laser;
};

// Both side cells of its top left corner are taken: the turn goes left, into the mirror.
class BothSidesMirror : public fg::Mirror {
public:
    BothSidesMirror() { matr_[1][0] = 1; }
};

}  // namespace

TEST(FinalGameField, theFirstSegmentOfLevelOneAndABeamLeavingTheField) {
    Bench bench(1);
    bench.laser->update();
    const auto& commands = bench.canvas->graphics().commands();
    using Op = platform::Graphics::Command::Op;
    ASSERT_GE(commands.size(), 3u);
    EXPECT_EQ(commands[0].op, Op::LineStyle);
    EXPECT_EQ(commands[0].v[0], 5);
    EXPECT_EQ(commands[0].color, 0xFFFFFFu);
    EXPECT_EQ(commands[1].op, Op::MoveTo);
    EXPECT_DOUBLE_EQ(commands[1].v[0], 0);
    EXPECT_DOUBLE_EQ(commands[1].v[1], 446.25);
    EXPECT_EQ(commands[2].op, Op::LineTo);
    EXPECT_DOUBLE_EQ(commands[2].v[0], 21.25);
    EXPECT_DOUBLE_EQ(commands[2].v[1], 446.25);
    // Cells 1 to 80 of row 21, one segment each; the step out of the field draws nothing.
    EXPECT_EQ(commands.size(), 1u + 2 * 80);
    EXPECT_EQ(bench.laser->numLamps, 0u);
    EXPECT_FALSE(bench.laser->wasCut());
    // A second trace replaces the drawing.
    bench.laser->update();
    EXPECT_EQ(bench.canvas->graphics().commands().size(), 1u + 2 * 80);
}

// Each case sends one beam at one piece, with lamps where its branches should end.
TEST(FinalGameField, turningAndSplittingRules) {
    enum Kind { Full, Bottom, Left, BothSides };
    struct Case {
        const char* what;
        Kind kind;
        Vector2D centre, start, direction;
        std::vector<Vector2D> lamps;
        unsigned hits;
    };
    const Case cases[] = {
        {"top corner, moving right: up", Full, {22, 10}, {21, 0}, {0, 1}, {{5, 9}}, 1},
        {"bottom corner, moving right: down", Full, {20, 10}, {21, 0}, {0, 1}, {{30, 9}}, 1},
        {"left corner, moving down: left", Full, {20, 10}, {0, 9}, {1, 0}, {{19, 2}}, 1},
        {"right corner, moving down: right", Full, {20, 8}, {0, 9}, {1, 0}, {{19, 30}}, 1},
        {"along the centre row: stopped at the tip", Full, {21, 10}, {21, 0}, {0, 1}, {{21, 30}}, 0},
        {"two rows off the centre: stopped at the tip", Full, {19, 10}, {21, 0}, {0, 1}, {{21, 30}}, 0},
        {"both side cells taken: a left turn into the body", BothSides, {20, 10}, {0, 9}, {1, 0}, {{19, 2}}, 0},
        {"glass bottom from the right: down and on to the left",
         Bottom,
         {20, 10},
         {21, 40},
         {0, -1},
         {{30, 9}, {21, 2}},
         2},
        {"glass bottom from the left: down, and through the glass",
         Bottom,
         {20, 10},
         {21, 0},
         {0, 1},
         {{30, 9}, {21, 30}},
         2},
        {"glass left from above: left, and through the glass below",
         Left,
         {20, 10},
         {0, 9},
         {1, 0},
         {{19, 2}, {30, 9}},
         2},
    };
    for (const Case& c : cases) {
        Bench bench;
        bench.laser->startPos = c.start;
        bench.laser->startSpeed = c.direction;
        switch (c.kind) {
            case Full: bench.mirror(int(c.centre.x), int(c.centre.y)); break;
            case Bottom: bench.mirror<fg::GlassBottom>(int(c.centre.x), int(c.centre.y)); break;
            case Left: bench.mirror<fg::GlassLeft>(int(c.centre.x), int(c.centre.y)); break;
            case BothSides: bench.mirror<BothSidesMirror>(int(c.centre.x), int(c.centre.y)); break;
        }
        std::vector<std::shared_ptr<fg::Lamp>> lamps;
        for (const Vector2D& cell : c.lamps) lamps.push_back(bench.lamp(int(cell.x), int(cell.y)));
        bench.laser->update();
        EXPECT_EQ(bench.laser->numLamps, c.hits) << c.what;
        for (const auto& lamp : lamps) EXPECT_EQ(lamp->isLit(), c.hits == c.lamps.size()) << c.what;
    }
}

// A split beam whose two branches meet in one lamp counts two hits on one lit lamp.
TEST(FinalGameField, twoBranchesInOneLampCountTwo) {
    Bench bench(1);
    bench.mirror<fg::GlassBottom>(20, 10);  // splits row 21 at (21, 9): down, and on to the right
    bench.mirror(30, 8);                    // turns the down branch right along row 29
    bench.mirror(20, 21);                   // turns the right branch down column 20
    auto lamp = bench.lamp(29, 20);
    bench.laser->update();
    EXPECT_EQ(bench.laser->numLamps, 2u);
    EXPECT_TRUE(lamp->isLit());
    EXPECT_FALSE(bench.laser->wasCut());
}

// In a shared cell the lowest code acts, and among equal codes the piece that came first.
TEST(FinalGameField, theActingBarrierOfASharedCell) {
    Bench bench;
    auto a = bench.mirror(20, 10);  // its corner (21, 9) is code 2
    auto b = bench.mirror(22, 8);   // its corner (21, 9) is code 2 too
    EXPECT_EQ(bench.laser->getBarrierAtPoint(21, 9), a.get());
    b->setXY(22, 8);  // back in last: it stands after the other
    EXPECT_EQ(bench.laser->getBarrierAtPoint(21, 9), a.get());
    a->setXY(20, 10);
    EXPECT_EQ(bench.laser->getBarrierAtPoint(21, 9), b.get());
    // A stopping cell (1) of a later piece hides a turning cell (2) of an earlier one.
    Bench side;
    auto c = side.mirror(20, 10);  // (21, 9) is its corner, code 2
    auto d = side.mirror(21, 11);  // (21, 9) is its left tip, code 1
    EXPECT_EQ(side.laser->getBarrierAtPoint(21, 9), d.get());
    // A lamp under a mirror's cell is never the acting barrier.
    auto lamp = side.lamp(20, 10);
    EXPECT_EQ(side.laser->getBarrierAtPoint(20, 10), c.get());
    EXPECT_THROW(lamp->getLocalPointValue({15, 17}), std::logic_error);
    EXPECT_FALSE(side.field.removeObject(nullptr));
}
