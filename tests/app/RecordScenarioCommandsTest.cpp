/*
 * Checks script commands that print the records of a PlayerInteractionMgr store, keep a copy of
 * them and later compare that copy with the store. The tests write records straight into the
 * manager with SaveData and then judge the runner's output or failure message. Keeping has to come
 * before comparing, and a kept copy carries over from one run to the next on the same runner.
 */
#include "app/RecordScenarioCommands.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/app/Runtime.h"
#include "platform/core/LogSink.h"
#include "platform/scenario/ScenarioRunner.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/support/Framework.h"

using namespace platform;

TEST(RecordScenarioCommandsTest, printsTheStoredRecordsOfOneStore) {
    test::Framework fw;
    auto& medium = sdk::managers::PlayerInteractionMgr::GetInstance();
    medium.SaveData("settings1", 0, "<data name=\"Ann\"/>");
    medium.SaveData("settings1", 3, "<data visited=\"true\"/>");
    medium.SaveData("settings2", 0, "<data name=\"Bob\"/>");
    RuntimeOptions o;
    o.fakeClock = true;
    Runtime runtime{o, nullptr};
    ScenarioRunner runner{runtime};
    app::addRecordScenarioCommands(runner);
    std::ostringstream out;
    runner.setOutput(out);
    // The optional number bounds the record numbers, not how many are printed: with records 0 and
    // 3 stored, a bound of 2 prints record 0 alone.
    ScenarioResult r = runner.run("records-print settings1\nrecords-print settings1 2\n");
    ASSERT_TRUE(r.ok) << r.describe();
    EXPECT_EQ(out.str(),
              "record settings1 0\n<data name=\"Ann\"/>\nrecord settings1 3\n<data visited=\"true\"/>\n"
              "record settings1 0\n<data name=\"Ann\"/>\n");
    // In turn: no store, a bound that is not a number, and one argument too many.
    for (const char* bad : {"records-print\n", "records-print settings1 x\n", "records-print a 1 2\n"})
        EXPECT_FALSE(runner.run(bad).ok) << bad;
}

// The kept copy of a store against the store now: a change, a new record and a removed one are
// each named; the other store of the same profile is judged on its own.
TEST(RecordScenarioCommandsTest, keptRecordsAreComparedWithTheStoreNow) {
    test::Framework fw;
    auto& medium = sdk::managers::PlayerInteractionMgr::GetInstance();
    medium.SaveData("settings1", 0, "<data name=\"Ann\"/>");
    medium.SaveData("settings1", 3, "<data visited=\"true\"/>");
    medium.SaveData("bw_settings1", 0, "<data hints=\"1\"/>");
    RuntimeOptions o;
    o.fakeClock = true;
    Runtime runtime{o, nullptr};
    ScenarioRunner runner{runtime};
    app::addRecordScenarioCommands(runner);
    EXPECT_NE(runner.run("expect-records-kept settings1\n").message.find("records-keep comes first"),
              std::string::npos);
    ScenarioResult r = runner.run("records-keep settings1 bw_settings1\nexpect-records-kept settings1 bw_settings1\n");
    ASSERT_TRUE(r.ok) << r.describe();
    medium.SaveData("settings1", 3, "<data visited=\"false\"/>");
    medium.SaveData("settings1", 7, "<data solved=\"true\"/>");
    // Saving an empty text counts as removing the record, so the comparison reports it as gone and
    // not as changed.
    medium.SaveData("bw_settings1", 0, "");
    // One failure message has to cover both stores; the comparison does not stop at the first
    // difference.
    r = runner.run("expect-records-kept bw_settings1 settings1\n");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("bw_settings1 0 gone (was <data hints=\"1\"/>)"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("settings1 3 changed from <data visited=\"true\"/> to <data visited=\"false\"/>"),
              std::string::npos)
        << r.message;
    EXPECT_NE(r.message.find("settings1 7 added: <data solved=\"true\"/>"), std::string::npos) << r.message;
    // Record 0 of settings1 did not change and must not be named. The leading space matters:
    // without it the search would also hit the tail of "bw_settings1 0 ", which is rightly in the
    // message.
    EXPECT_EQ(r.message.find(" settings1 0 "), std::string::npos) << r.message;
    // A new copy takes the store as it is now.
    EXPECT_TRUE(runner.run("records-keep settings1\nexpect-records-kept settings1\n").ok);
    for (const char* bad : {"records-keep\n", "expect-records-kept\n", "records-keep \"\"\n"})
        EXPECT_FALSE(runner.run(bad).ok) << bad;
}
