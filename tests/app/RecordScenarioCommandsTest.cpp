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
    ScenarioResult r = runner.run("records-print settings1\nrecords-print settings1 2\n");
    ASSERT_TRUE(r.ok) << r.describe();
    EXPECT_EQ(out.str(),
              "record settings1 0\n<data name=\"Ann\"/>\nrecord settings1 3\n<data visited=\"true\"/>\n"
              "record settings1 0\n<data name=\"Ann\"/>\n");
    for (const char* bad : {"records-print\n", "records-print settings1 x\n", "records-print a 1 2\n"})
        EXPECT_FALSE(runner.run(bad).ok) << bad;
}
