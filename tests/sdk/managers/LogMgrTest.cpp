/*
 * Checks how log lines are built, filtered and passed on. A call to Log, LogError or LogObject
 * goes through LogMgr, which applies mode and restrictions and adds time and class tag, and then
 * reaches the delegates held by PlayerInteractionMgr as well as the platform sink. Most tests read
 * the framework's log delegate, where lines holds the full text and bodies() the text without the
 * time; the last one listens at the sink itself.
 */
#include <gtest/gtest.h>

#include "platform/core/LogSink.h"
#include "sdk/managers/LogMgr.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/support/Framework.h"

using namespace sdk::managers;

namespace sdk::managers {
// A probe in the managers folder, so its lines carry that folder's tag.
struct XmlMgrProbe : sdk::core::BaseObject {};
}  // namespace sdk::managers

TEST(LogMgrTest, linesCarryTimeStampClassTagAndErrorMark) {
    test::Framework fw;
    // The stamp is cut to whole units, not rounded: 48211.6 prints as 48211.
    fw.time.advance(48211.6);
    XmlMgrProbe probe;
    probe.Log("loaded");
    // The second argument is placed after the class tag, ahead of the error mark.
    probe.LogError("file not found", "load");
    EXPECT_EQ(fw.log.lines, (std::vector<std::string>{
                                "48211  sdk.managers::XmlMgrProbe > loaded",
                                "48211  sdk.managers::XmlMgrProbe load > ERROR: file not found",
                            }));
}

TEST(LogMgrTest, modesDecideWhichLinesPass) {
    struct Case {
        int mode;
        // In full mode the calls give 1 + 1 + 3 = 5 lines, the dump being head, one entry and
        // closing line. With errors only, the plain line and the whole dump disappear and 1 is
        // left.
        size_t lines;  // of: Log, LogError, LogObject with one entry (3 lines)
        bool errorPasses;
    } cases[] = {
        {LogMgr::LOG_MODE_FULL, 5, true},
        {LogMgr::LOG_MODE_ERRORS_ONLY, 1, true},
        {LogMgr::LOG_MODE_NONE, 0, false},
    };
    for (const auto& c : cases) {
        // A new framework for each mode starts with an empty log, so the counts don't add up
        // across cases.
        test::Framework fw;
        auto& log = LogMgr::GetInstance();
        log.setMode(c.mode);
        log.Log("plain", "T");
        log.LogError("bad", "T");
        log.LogObject(platform::record({{"a", 1}}), "dump", "T");
        EXPECT_EQ(fw.log.lines.size(), c.lines) << "mode " << c.mode;
        EXPECT_EQ(fw.log.contains("T > ERROR: bad"), c.errorPasses) << "mode " << c.mode;
    }
}

TEST(LogMgrTest, objectDumpHasHeadEntriesAndClosingLine) {
    test::Framework fw;
    LogMgr::GetInstance().LogObject(platform::record({{"resources_path_prefix", "res/"}, {"lang", "EN"}}), "vars",
                                    "Container");
    EXPECT_EQ(fw.log.bodies(), (std::vector<std::string>{
                                   "Container>>> vars >>>",
                                   "resources_path_prefix: res/",
                                   "lang: EN",
                                   std::string(49, '<'),
                               }));
}

TEST(LogMgrTest, aLineIsDroppedOnlyWhenEveryRestrictionOccursInIt) {
    test::Framework fw;
    auto& log = LogMgr::GetInstance();
    // The restrictions work together: "a and b" contains both and is dropped, while "only a" lacks
    // the b and passes.
    log.setRestricted(platform::list({"a", "b"}));
    log.Log("a and b", "T");
    log.Log("only a", "T");
    EXPECT_EQ(fw.log.bodies(), (std::vector<std::string>{"T > only a"}));

    // A value of the wrong type is reported and leaves the two earlier restrictions in force,
    // whereas the empty string below clears them.
    log.setRestricted(42);
    EXPECT_TRUE(fw.log.contains("ERROR: Wrong restriction expression."));
    EXPECT_EQ(log.restricted().size(), 2u);
    log.setRestricted("");
    EXPECT_TRUE(log.restricted().empty());
}

TEST(LogMgrTest, aDelegateAddedTwiceHearsEachLineOnce) {
    test::Framework fw;
    auto& host = PlayerInteractionMgr::GetInstance();
    // The framework has already attached this log, as the other tests read it without adding it,
    // so this is the second registration. A single removal is then enough to silence it.
    host.addLogDelegate(&fw.log);
    LogMgr::GetInstance().Log("once", "T");
    EXPECT_EQ(fw.log.lines.size(), 1u);
    host.removeLogDelegate(&fw.log);
    LogMgr::GetInstance().Log("gone", "T");
    EXPECT_EQ(fw.log.lines.size(), 1u);
}

TEST(LogMgrTest, taggedAndConsoleLinesLeaveThroughThePlatformSink) {
    test::Framework fw;
    std::vector<std::string> sunk;
    auto id = platform::LogSink::addListener([&](const std::string& l) { sunk.push_back(l); });
    fw.time.advance(12);
    LogMgr::GetInstance().LogError("broken", "sdk.managers::XmlMgr");
    auto& host = PlayerInteractionMgr::GetInstance();
    host.setConsoleLogOutput(nullptr);  // no root yet: the framework's own console output
    host.logConsoleMessage("Start version 1.0.7");
    // The listener refers to the local vector sunk, so it must be gone before the test returns.
    platform::LogSink::removeListener(id);
    // The console message arrives without time or tag, unlike the line from LogMgr.
    EXPECT_EQ(sunk, (std::vector<std::string>{"12  sdk.managers::XmlMgr > ERROR: broken", "Start version 1.0.7"}));
}
