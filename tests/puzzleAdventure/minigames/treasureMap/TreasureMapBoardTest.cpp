#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "puzzleAdventure/minigames/treasureMap/TreasureMapBoard.h"
#include "puzzleAdventure/minigames/treasureMap/TreasureMapData.h"

namespace tmap = puzzleAdventure::minigames::treasureMap;
using platform::Value;
using tmap::Tile;
using tmap::TreasureMapBoard;
using tmap::TreasureMapData;

namespace {

constexpr int G = Tile::TYPE_GREEN, R = Tile::TYPE_RED, Y = Tile::TYPE_YELLOW;

struct Place {
    int type, index;
    bool operator==(const Place&) const = default;
};

std::array<int, tmap::DICES> shown(const TreasureMapData::Row& row) {
    std::array<int, tmap::DICES> values{};
    for (int slot = 0; slot < tmap::DICES; ++slot) values[slot] = tmap::DICES_START[row[slot][0]][row[slot][1]];
    return values;
}

Value list(const std::vector<Value>& values) {
    Value out = Value::newList();
    for (const Value& v : values) out.list()->push(v);
    return out;
}

}  // namespace

// The start row (1, 4, 1, 3, 2) ends on green 13: 1 to 2, 4 to 6, 1 to 7 and the jump to red 3,
// 3 to red 6 and the jump to green 11, 2 to green 13. The die in slot 0 turned to its 6 wins:
// green 7 to red 3, red 7, red 8 to green 15, green 18 to yellow 2, yellow 4 to green 33.
TEST(TreasureMapBoard, theStartRowEndsOnGreenThirteenAndTheSixWins) {
    TreasureMapBoard board;
    auto row = TreasureMapData::startRow();
    EXPECT_EQ(shown(row), (std::array<int, tmap::DICES>{1, 4, 1, 3, 2}));
    auto run = board.run(shown(row));
    ASSERT_TRUE(run.end);
    EXPECT_EQ((Place{run.end->type, run.end->index}), (Place{G, 13}));
    EXPECT_FALSE(run.won());
    row[0][1] = 1;
    run = board.run(shown(row));
    ASSERT_TRUE(run.end);
    EXPECT_TRUE(run.won());
}

// Only a walk's last tile jumps, and a jump's target that is a jump tile jumps on: green 14 to
// yellow 10 to green 30. A walk that must pass the end of its track is eaten; one that ends on
// the last tile is not.
TEST(TreasureMapBoard, onlyTheLastTileOfAWalkJumps) {
    struct Case {
        Place from;
        int steps;
        std::optional<Place> to;  // none: eaten
    } cases[] = {
        {{G, 10}, 4, Place{G, 30}},  // green 14, yellow 10, green 30
        {{G, 5}, 3, Place{G, 8}},    // passes green 7
        {{G, 5}, 2, Place{R, 3}},    // ends on green 7
        {{R, 8}, 2, Place{G, 17}},   // ends exactly on red 10, which jumps
        {{R, 9}, 2, std::nullopt},   // past red 10
        {{Y, 9}, 1, Place{G, 30}},   // yellow 10 jumps
        {{Y, 9}, 2, std::nullopt},  {{G, 32}, 1, Place{G, 33}}, {{G, 33}, 1, std::nullopt},  // the green monster
        {{Y, 2}, 2, Place{G, 33}},  {{R, 1}, 1, Place{Y, 6}},                                // red 2 jumps to yellow 6
    };
    for (const Case& c : cases) {
        TreasureMapBoard board;
        Tile* end = board.walk(board.tile(c.from.type, c.from.index), c.steps);
        const std::string what =
            std::to_string(c.from.type) + "/" + std::to_string(c.from.index) + "+" + std::to_string(c.steps);
        ASSERT_EQ(end != nullptr, c.to.has_value()) << what;
        if (end) {
            EXPECT_EQ((Place{end->type, end->index}), *c.to) << what;
        }
    }
}

// A walk that must pass the end of its track stops the run there: the dice after it are not
// walked, and the monster is that track's. The same dice in another order end elsewhere.
TEST(TreasureMapBoard, anOverrunStopsTheRunAtItsMonster) {
    TreasureMapBoard board;
    // 6: green 7, to red 3; 6: red 9; 5: past red 10.
    auto run = board.run({6, 6, 5, 1, 1});
    EXPECT_FALSE(run.end);
    EXPECT_FALSE(run.won());
    EXPECT_EQ(run.eatenAt, 2);
    EXPECT_EQ(run.eatenTrack, R);
    // The winning values with the last two walks swapped: green 17, green 20.
    run = board.run({6, 4, 1, 2, 3});
    ASSERT_TRUE(run.end);
    EXPECT_EQ((Place{run.end->type, run.end->index}), (Place{G, 20}));
    EXPECT_TRUE(board.run({6, 4, 1, 3, 2}).won());
}

// The record's exact shape, and its reading back in both forms: as written and as the store
// gives it (records keyed by index, numbers as texts).
TEST(TreasureMapData, theRowIsStoredAsFivePairsInSlotOrder) {
    TreasureMapData::Row row = {{{3, 1}, {0, 0}, {4, 1}, {1, 0}, {2, 1}}};
    const Value stored = TreasureMapData::toValue(row);
    const Value pairs = stored.get("savePosition");
    ASSERT_TRUE(pairs.list());
    ASSERT_EQ(pairs.list()->size(), 5u);
    EXPECT_EQ(pairs.list()->items()[0].list()->items()[0].asNumber(), 3);
    EXPECT_EQ(pairs.list()->items()[0].list()->items()[1].asNumber(), 1);
    auto read = TreasureMapData::read(stored);
    ASSERT_TRUE(read.row);
    EXPECT_EQ(*read.row, row);

    Value keyed = Value::newRecord();
    for (int slot = 0; slot < 5; ++slot) {
        Value pair = Value::newRecord();
        pair.set("0", Value(std::to_string(row[slot][0])));
        pair.set("1", Value(std::to_string(row[slot][1])));
        keyed.set(std::to_string(slot), pair);
    }
    Value fromStore = Value::newRecord();
    fromStore.set("savePosition", keyed);
    read = TreasureMapData::read(fromStore);
    ASSERT_TRUE(read.row);
    EXPECT_EQ(*read.row, row);
}

// Nothing stored, or an empty list, keeps the start row silently; a damaged row is refused with
// its reason, so the minigame starts again with one log line.
TEST(TreasureMapData, aDamagedRowIsRefused) {
    auto pairs = [](std::vector<std::array<double, 2>> ps) {
        std::vector<Value> out;
        for (const auto& p : ps) out.push_back(list({Value(p[0]), Value(p[1])}));
        Value position = Value::newRecord();
        position.set("savePosition", list(out));
        return position;
    };
    struct Case {
        const char* what;
        Value position;
        bool damaged;
    } cases[] = {
        {"nothing", Value(), false},
        {"no key", Value::newRecord(), false},
        {"empty list", pairs({}), false},
        {"four dice", pairs({{0, 0}, {1, 0}, {2, 0}, {3, 0}}), true},
        {"six dice", pairs({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 0}}), true},
        {"a die twice", pairs({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}}), true},
        {"a die out of range", pairs({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {5, 0}}), true},
        {"a fractional die", pairs({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3.5, 0}}), true},
        {"a face of 2", pairs({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 2}}), true},
    };
    for (const Case& c : cases) {
        const auto read = TreasureMapData::read(c.position);
        EXPECT_FALSE(read.row) << c.what;
        EXPECT_EQ(!read.damage.empty(), c.damaged) << c.what;
    }
}
