/*
 * Checks score tables that keep their rows sorted, drop the last row when full, hand out sorted
 * copies and survive a store and restore. The manager is shared, so the fixture initialises it
 * with an empty record before each test. Results are compared as the rows' names joined by commas,
 * which shows order and count at once.
 */
#include <gtest/gtest.h>

#include <string>

#include "basegame/script/managers/GameHighScoresMgr.h"
#include "sdk/data/Xml.h"
#include "sdk/support/Framework.h"

using basegame::script::managers::GameHighScoresMgr;
using basegame::script::managers::HighScoreTable;
using platform::Value;

namespace {

Value row(const std::string& name, double time) { return platform::record({{"name", name}, {"time", time}}); }

std::string namesOf(const std::vector<Value>& rows) {
    std::string out;
    for (const Value& r : rows) out += (out.empty() ? "" : ",") + r.get("name").asString();
    return out;
}

class GameHighScoresMgrTest : public ::testing::Test {
protected:
    GameHighScoresMgrTest() { scores().Init(Value::newRecord()); }
    static GameHighScoresMgr& scores() { return GameHighScoresMgr::GetInstance(); }
    /// Five rows sorted by time as numbers: a 10, b 20, ..., e 50.
    static void fullTable() {
        // Rows go in from the largest time to the smallest, e 50 first and a 10 last, so reading
        // back a to e proves that inserting sorts.
        scores().AddTable(0, 5, "time", HighScoreTable::NUMERIC);
        for (int i = 0; i < 5; ++i)
            ASSERT_TRUE(scores().AddTableItem(0, row(std::string(1, char('e' - i)), 50 - 10 * i)));
    }
    test::Framework fw;
};

}  // namespace

TEST_F(GameHighScoresMgrTest, aFullTableTakesOnlyARowThatSortsBeforeItsLast) {
    fullTable();
    EXPECT_EQ(namesOf(*scores().GetTableData(0)), "a,b,c,d,e");
    // 90 would come after e's 50 in a table that is full, so the row is refused; 5 comes first and
    // pushes e out, leaving the count at 5.
    EXPECT_FALSE(scores().AddTableItem(0, row("slow", 90)));
    EXPECT_EQ(namesOf(*scores().GetTableData(0)), "a,b,c,d,e");
    EXPECT_TRUE(scores().AddTableItem(0, row("fast", 5)));
    EXPECT_EQ(namesOf(*scores().GetTableData(0)), "fast,a,b,c,d");
    EXPECT_EQ(scores().GetTableItemsCount(0), 5u);
    EXPECT_EQ(scores().GetTableMaxItemsCount(0), 5u);
}

TEST_F(GameHighScoresMgrTest, sortingFlagsOfACopy) {
    // Created without sort settings, so the rows keep the order in which they were added: b, C, a.
    scores().AddTable("t", 10);
    for (const auto& [name, time] : std::vector<std::pair<const char*, double>>{{"b", 9}, {"C", 10}, {"a", 100}})
        scores().AddTableItem("t", row(name, time));
    struct Case {
        Value fields;
        Value options;
        const char* order;
    } cases[] = {
        {Value(), Value(), "b,C,a"},
        {"name", 0, "C,a,b"},
        {"name", HighScoreTable::CASEINSENSITIVE, "a,b,C"},
        {"name", HighScoreTable::CASEINSENSITIVE | HighScoreTable::DESCENDING, "C,b,a"},
        {"time", 0, "C,a,b"},  // as text: "10" < "100" < "9"
        {"time", HighScoreTable::NUMERIC, "b,C,a"},
        {"time", HighScoreTable::NUMERIC | HighScoreTable::RETURNINDEXEDARRAY, "b,C,a"},
    };
    // With options 0 capitals sort before small letters, which puts C ahead of a.
    // RETURNINDEXEDARRAY still returns rows here, not positions.
    for (const auto& c : cases)
        EXPECT_EQ(namesOf(*scores().GetTableData("t", c.fields, c.options)), c.order) << c.order;
    EXPECT_EQ(namesOf(*scores().GetTableData("t")), "b,C,a") << "the table itself is unchanged";

    // The two rows called a are equal only in the field being sorted, their times being 100 and 1.
    // That is enough for UNIQUESORT to give up sorting; a plain sort by name would give C,a,a,b.
    scores().AddTableItem("t", row("a", 1));
    EXPECT_EQ(namesOf(*scores().GetTableData("t", "name", HighScoreTable::UNIQUESORT)), "b,C,a,a")
        << "two equal rows leave the order";
}

TEST_F(GameHighScoresMgrTest, missingTablesAndRowsAreLoggedAndChangeNothing) {
    EXPECT_FALSE(scores().AddTableItem(3, row("x", 1)));
    EXPECT_FALSE(scores().GetTableData(3).has_value());
    EXPECT_EQ(scores().GetTableItemsCount(3), 0u);
    EXPECT_TRUE(fw.log.contains("param \"tableId\" = 3"));
    fullTable();
    scores().RemoveTableItem(0, row("a", 10));  // an equal row, not one of the table's
    // Valid positions are 0 to 4, so 9 removes nothing, while 0 below removes the first row.
    scores().RemoveTableItem(0, 9);
    EXPECT_EQ(scores().GetTableItemsCount(0), 5u);
    scores().RemoveTableItem(0, 0);
    EXPECT_EQ(namesOf(*scores().GetTableData(0)), "b,c,d,e");
}

TEST_F(GameHighScoresMgrTest, theScoresRecordIsEmptyWithoutTablesAndRoundTripsWithThem) {
    Value empty = Value::newRecord();
    scores().StoreData(empty);
    EXPECT_TRUE(empty.record()->entries().empty());

    auto doc = sdk::data::Xml::parse(R"(<table maxItemsCount="3" sortByFieldNames="time,name" sortingOptions="16|2,1">
        <item name="a" time="5"/><item name="b" time="7"/></table>)");
    // Options pair with field names by position: "16|2" goes with time and "1" with name.
    scores().InitData(*doc);
    EXPECT_TRUE(scores().AddTableItem(0, row("c", 6)));
    EXPECT_EQ(namesOf(*scores().GetTableData(0)), "b,c,a") << "time as numbers, descending";
    Value stored = Value::newRecord();
    scores().StoreData(stored);
    // Empties the manager between storing and restoring, so the table can only come from the
    // stored record.
    scores().Init(Value::newRecord());
    scores().RestoreData(stored);
    EXPECT_EQ(scores().GetTableMaxItemsCount(0), 3u);
    // 8 sorts ahead of b's 7, and the restored limit of 3 drops a.
    EXPECT_TRUE(scores().AddTableItem(0, row("d", 8)));
    EXPECT_EQ(namesOf(*scores().GetTableData(0)), "d,b,c") << "the sort settings came back too";
}
