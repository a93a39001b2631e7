#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Brimwald/script/minigames/finalgame/game/GameLogic.h"
#include "Brimwald/script/minigames/finalgame/game/fieldobj/Lamp.h"
#include "Brimwald/script/minigames/finalgame/game/fieldobj/Laser.h"
#include "Brimwald/script/minigames/finalgame/game/fieldobj/Mirror.h"
#include "Brimwald/script/minigames/finalgame/utils/DragHelper.h"
#include "FinalGameRoom.h"

using namespace finalgameTest;
using fg::DraggedBarrier;
using fg::DragHelper;
using fg::GameLogicLevel;
using platform::Value;

namespace {

// A level's arrangement by drop area, in its table's order.
Value byAreas(int level, const std::vector<int>& areas) {
    Value state = Value::newRecord();
    const auto& rows = GameLogicLevel::table(level).mirrors;
    for (size_t i = 0; i < rows.size() && i < areas.size(); ++i) {
        const fg::Vector2D cell = DraggedBarrier::calcPosByIndex(areas[i]);
        Value xy = Value::newRecord();
        xy.set("x", Value(cell.x));
        xy.set("y", Value(cell.y));
        state.set(rows[i].key, xy);
    }
    return state;
}

const std::vector<int> SOLUTIONS[3] = {
    {22, 46, 28},
    {55, 23, 15, 57, 45, 28},
    {15, 39, 56, 6, 61, 20, 36, 53},
};

struct FinalGameLevels : ::testing::Test {
    std::shared_ptr<platform::MovieClip> room = makeRoom();
    FakeHost host{room};

    std::shared_ptr<platform::DisplayObjectContainer> grid() const {
        return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(room->getChildByName("grid"));
    }
    platform::Point globalOfArea(int k) const {
        const fg::Vector2D cell = DraggedBarrier::calcPosByIndex(k);
        return grid()->localToGlobal({21.25 * cell.y, 21.25 * cell.x});
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) room->dispatchEvent(platform::Event(platform::Event::ENTER_FRAME));
    }
    /// Taps a mirror up, carries it to a stage point and taps it down.
    void carry(fg::Mirror& mirror, platform::Point to) {
        auto drag = host.logic()->dragMgr();
        drag->onMouseDown(mirror.content, mirror.content->localToGlobal({0, 0}));
        drag->onMouseUp();
        drag->onPointerMove(to);
        drag->onMouseUp();
    }
};

}  // namespace

// Each level's solution lights its lamps the number of times that solves it; the change (levels
// 1 and 2) comes once, 500 ms after the first solving trace, however often it is reached again.
TEST_F(FinalGameLevels, theSolutionsSolveEachLevelOnce) {
    for (int level = 1; level <= 3; ++level) {
        FakeHost fresh{makeRoom()};
        auto& logic = fresh.start(level);
        EXPECT_EQ(logic.laser()->numLamps, 0u) << "the start arrangement lights nothing, level " << level;
        logic.setGameState(byAreas(level, SOLUTIONS[level - 1]));
        if (level == 3) {
            EXPECT_EQ(fresh.ends, 1);
            EXPECT_EQ(fresh.logic(), nullptr);
            continue;
        }
        EXPECT_EQ(logic.laser()->numLamps, GameLogicLevel::table(level).hits) << level;
        logic.setGameState(byAreas(level, SOLUTIONS[level - 1]));
        fresh.services.advance(499);
        EXPECT_EQ(fresh.level(), level);
        fresh.services.advance(1);
        EXPECT_EQ(fresh.level(), level + 1);
        EXPECT_EQ(fresh.anims, 1);
        ASSERT_NE(fresh.logic(), nullptr);
        EXPECT_EQ(fresh.logic()->number(), level + 1);
        fresh.services.advance(1000);
        EXPECT_EQ(fresh.anims, 1) << "one change";
        EXPECT_EQ(fresh.ends, 0);
    }
}

// A trace with more hits than the level needs solves nothing; the saved level's state reads back.
TEST_F(FinalGameLevels, stateRoundTripAndOtherCounts) {
    auto& logic = host.start(2);
    logic.setGameState(byAreas(2, {55, 23, 15, 57, 45, 28}));
    const Value state = logic.gameState();
    const fg::Vector2D cell = DraggedBarrier::calcPosByIndex(57);
    EXPECT_EQ(state.get("ef3").get("x").asNumber(), cell.x);
    EXPECT_EQ(state.get("ef3").get("y").asNumber(), cell.y);
    logic.setGameState(GameLogicLevel::startState(2));
    EXPECT_EQ(logic.laser()->numLamps, 0u);
    host.services.advance(500);
    EXPECT_EQ(host.level(), 3) << "the change comes even though the lamps went out";
}

// Two placements where a branch circles for ever, splitting twice a lap: the trace returns, is
// marked cut, and solves nothing.
TEST_F(FinalGameLevels, closedPathsAreCutAndSolveNothing) {
    struct Case {
        int level;
        std::vector<int> areas;
        unsigned hits;
    };
    const Case cases[] = {{2, {48, 27, 10, 8, 17, 1}, 0}, {3, {36, 9, 31, 37, 15, 50, 3, 29}, 2}};
    for (const Case& c : cases) {
        FakeHost fresh{makeRoom()};
        auto& logic = fresh.start(c.level);
        logic.setGameState(byAreas(c.level, c.areas));
        EXPECT_TRUE(logic.laser()->wasCut()) << c.level;
        EXPECT_LE(logic.laser()->lastSteps(), fg::Laser::MAX_STEPS + 1);
        fresh.services.advance(1000);
        EXPECT_EQ(fresh.level(), c.level);
        EXPECT_EQ(fresh.ends, 0);
        EXPECT_EQ(logic.laser()->numLamps, c.hits) << c.level;
    }
}

// Pick-up by a tap within 9 frames, by holding for 10; a press while carrying is ignored.
TEST_F(FinalGameLevels, tapOrHoldPicksAMirrorUp) {
    auto& logic = host.start(1);
    auto drag = logic.dragMgr();
    auto& mirror = *logic.mirrors()[0];
    const auto at = mirror.content->localToGlobal({0, 0});

    drag->onMouseDown(mirror.content, at);
    frames(9);
    EXPECT_FALSE(drag->getIsDragging());
    drag->onMouseUp();
    EXPECT_TRUE(drag->getIsDragging()) << "picked up at the release";
    EXPECT_FALSE(drag->enable) << "off while carried";
    drag->onMouseDown(logic.mirrors()[1]->content, at);
    EXPECT_EQ(drag->dragTarget(), mirror.content) << "a press while carrying is ignored";
    drag->onMouseUp();
    EXPECT_FALSE(drag->getIsDragging()) << "its release drops";
    EXPECT_TRUE(drag->enable);

    drag->onMouseDown(mirror.content, mirror.content->localToGlobal({0, 0}));
    frames(9);
    EXPECT_FALSE(drag->getIsDragging());
    frames(1);
    EXPECT_TRUE(drag->getIsDragging()) << "picked up on the 10th frame";
    drag->onMouseUp();
    EXPECT_FALSE(drag->getIsDragging());
    size_t ups = 0;
    for (const auto& s : host.services.sounds) ups += s == DragHelper::SOUND_UP;
    EXPECT_EQ(ups, 2u);
}

// A clip over areas 5 and 6 lands on 5; with 5 taken it goes back, though 6 is free.
TEST_F(FinalGameLevels, aDropTakesTheFirstFreeAreaOrGoesBack) {
    auto& logic = host.start(1);
    auto& mirror = *logic.mirrors()[0];
    auto& other = *logic.mirrors()[1];
    const fg::Vector2D five = DraggedBarrier::calcPosByIndex(5);
    const auto between = grid()->localToGlobal({21.25 * (five.y + 1), 21.25 * (five.x + 1)});
    carry(mirror, between);
    EXPECT_EQ(mirror.x(), unsigned(five.x));
    EXPECT_EQ(mirror.y(), unsigned(five.y));
    EXPECT_DOUBLE_EQ(mirror.content->x(), 21.25 * five.y);

    const double backX = other.content->x(), backY = other.content->y();
    const unsigned cellX = other.x(), cellY = other.y();
    carry(other, between);
    EXPECT_EQ(other.x(), cellX) << "area 5 is taken";
    EXPECT_EQ(other.y(), cellY);
    EXPECT_DOUBLE_EQ(other.content->x(), backX);
    EXPECT_DOUBLE_EQ(other.content->y(), backY);

    // Dropped far from every area: back again; dropped on the area it came from: accepted.
    carry(other, grid()->localToGlobal({-400, -400}));
    EXPECT_EQ(other.x(), cellX);
    carry(other, grid()->localToGlobal({other.content->x(), other.content->y()}));
    EXPECT_EQ(other.x(), cellX);
}

// The last level's win closes the host inside the drop's own handlers: one drop only, and the
// level, its laser and its drag manager outlive the handlers that are running.
TEST_F(FinalGameLevels, theLastWinInsideADropSendsNoSecondDrop) {
    auto& logic = host.start(3);
    std::vector<int> almost = SOLUTIONS[2];
    almost[7] = 54;  // "ed" one area off its place
    logic.setGameState(byAreas(3, almost));
    ASSERT_EQ(host.ends, 0);
    auto drag = logic.dragMgr();
    int drops = 0, unblocks = 0;
    auto heard = drag->listen(DragHelper::POST_STOP_DRAG, host.services, [&](platform::Event&) { ++drops; });
    auto unblocked = logic.listen(GameLogicLevel::UNBLOCK_PANEL, host.services, [&](platform::Event&) { ++unblocks; });
    carry(*logic.mirrors()[7], globalOfArea(SOLUTIONS[2][7]));
    EXPECT_EQ(host.ends, 1);
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(unblocks, 0) << "the destroyed level tells nothing more";
    EXPECT_EQ(host.logic(), nullptr);
    EXPECT_FALSE(drag->getIsDragging());
}

// Destroying a level with a mirror carried drops it first, as a release would.
TEST_F(FinalGameLevels, destroyingDuringADragDropsFirst) {
    auto& logic = host.start(1);
    auto drag = logic.dragMgr();
    std::vector<std::string> events;
    std::vector<platform::ListenerHandle> handles;
    for (const char* type : {DragHelper::PRE_STOP_DRAG, DragHelper::POST_STOP_DRAG})
        handles.push_back(
            drag->listen(type, host.services, [&events, type](platform::Event&) { events.push_back(type); }));
    drag->onMouseDown(logic.mirrors()[0]->content, {});
    drag->onMouseUp();
    ASSERT_TRUE(drag->getIsDragging());
    logic.destroy();
    EXPECT_EQ(events, (std::vector<std::string>{"preStop", "postStop"}));
}
