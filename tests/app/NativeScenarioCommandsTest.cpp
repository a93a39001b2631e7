/*
 * Runs short scripts through a ScenarioRunner to check the commands that change the desktop native
 * library's answers and the ones that check its logged calls and analytics events. A test calls
 * the library directly, or through report, and then lets a script say what it finds; with
 * native-set it goes the other way, and the test reads the new answer back from the library or
 * from Capabilities. A successful expectation moves a match position that lasts from one run to
 * the next, so the order of runs within a test matters.
 */
#include "app/NativeScenarioCommands.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "platform/app/Runtime.h"
#include "platform/core/LogSink.h"
#include "platform/native/Capabilities.h"
#include "platform/native/DesktopNativeLibrary.h"
#include "platform/scenario/ScenarioRunner.h"
#include "platform/support/TempDir.h"

using namespace platform;

namespace {

class NativeScenarioCommandsTest : public ::testing::Test {
protected:
    // The body runs after the members are initialised, so library already holds an object when it
    // is dereferenced here.
    NativeScenarioCommandsTest() {
        LogSink::setConsoleEcho(false);
        app::addNativeScenarioCommands(runner, *library);
    }
    // Manufacturer and console echo are static state that outlives the fixture, so they are put
    // back for later tests. Low effects is not reset here: the test that turns it on must turn it
    // off itself.
    ~NativeScenarioCommandsTest() override {
        Capabilities::setManufacturer("Linux Desktop");
        LogSink::setConsoleEcho(true);
    }

    static RuntimeOptions options() {
        RuntimeOptions o;
        o.fakeClock = true;
        return o;
    }
    // Libraries made here share the fixture's folder, so a second one finds the analytics log the
    // first one wrote.
    std::unique_ptr<DesktopNativeLibrary> makeLibrary() {
        DesktopNativeLibrary::Options o;
        o.userDataDir = dir.path().string();
        return std::make_unique<DesktopNativeLibrary>(o);
    }
    // Without a second argument the event carries a null parameter, which the expectations tell
    // apart from an empty text.
    void report(const char* id, Value param = Value::null()) { library->call("reportGameEvent", {id, param}); }

    // Declaration order matters: library's initialiser reads dir, and runner's takes runtime.
    // Destruction runs backwards, so the library is gone before its folder object is.
    test::TempDir dir;
    Runtime runtime{options(), nullptr};
    ScenarioRunner runner{runtime};
    std::unique_ptr<DesktopNativeLibrary> library = makeLibrary();
};

}  // namespace

TEST_F(NativeScenarioCommandsTest, nativeSetChangesTheAnswers) {
    ScenarioResult r = runner.run(
        "native-set manufacturer \"Android Tablet\"\n"
        "native-set network true\nnative-set rating true\nnative-set newsletter-sent false\nnative-set forum true\n");
    ASSERT_TRUE(r.ok) << r.describe();
    EXPECT_EQ(Capabilities::manufacturer(), "Android Tablet");
    EXPECT_EQ(library->call("isNetworkReachable", {}), Value(true));
    EXPECT_EQ(library->call("canShowMainMenuRateButton", {}), Value(true));
    EXPECT_EQ(library->call("isNewsletterSent", {}), Value(false));
    EXPECT_EQ(library->call("canShowForum", {}), Value(true));
    // Flipping two answers the other way shows that the command sets the value given and that the
    // first results were not just the starting state.
    r = runner.run("native-set forum false\nnative-set newsletter-sent true\n");
    ASSERT_TRUE(r.ok) << r.describe();
    EXPECT_EQ(library->call("canShowForum", {}), Value(false));
    EXPECT_EQ(library->call("isNewsletterSent", {}), Value(true));
    r = runner.run("native-set low-effects true\n");
    ASSERT_TRUE(r.ok) << r.describe();
    EXPECT_TRUE(Capabilities::lowEffects());
    r = runner.run("native-set low-effects false\n");
    EXPECT_FALSE(Capabilities::lowEffects());
    EXPECT_FALSE(runner.run("native-set low-effects maybe\n").ok);
}

TEST_F(NativeScenarioCommandsTest, badArgumentsFailBeforeTheScriptRuns) {
    struct Case {
        const char* script;
        const char* message;
    };
    // Each message is a fragment to be found in the failure text. The unquoted Linux Desktop reads
    // as two arguments where one is wanted, and "=x" has nothing before its equals sign to serve
    // as the event's name.
    const Case cases[] = {
        {"native-set\n", "usage: native-set"},
        {"native-set network\n", "usage: native-set network true|false"},
        {"native-set network yes\n", "usage: native-set network true|false"},
        {"native-set rating true false\n", "usage: native-set rating true|false"},
        {"native-set volume true\n", "unknown answer 'volume'"},
        {"native-set manufacturer\n", "usage: native-set manufacturer TEXT"},
        {"native-set manufacturer Linux Desktop\n", "usage: native-set manufacturer TEXT"},
        {"expect-native-calls\n", "usage: expect-native-calls NAME..."},
        {"expect-analytics\n", "usage: expect-analytics ID[=PARAM]..."},
        {"expect-analytics =x\n", "event '=x' has no identifier"},
    };
    for (const Case& c : cases) {
        ScenarioResult r = runner.run(std::string("native-set network true\n") + c.script);
        EXPECT_FALSE(r.ok) << c.script;
        EXPECT_EQ(r.line, 2) << c.script;
        EXPECT_NE(r.message.find(c.message), std::string::npos) << c.script << ": " << r.message;
    }
    EXPECT_EQ(library->call("isNetworkReachable", {}), Value(false)) << "a line ran before the script was checked";
}

TEST_F(NativeScenarioCommandsTest, expectNativeCallsFollowsTheOrderAfterThePreviousMatch) {
    for (const char* name : {"initialize", "getDeviceLanguage", "isNetworkReachable", "logMessage", "showForum"})
        library->call(name, {});
    // Other calls may lie between the named ones: getDeviceLanguage is passed over in the first
    // command. The second command starts after isNetworkReachable, passes over logMessage and
    // finds showForum.
    ScenarioResult r = runner.run("expect-native-calls initialize isNetworkReachable\nexpect-native-calls showForum\n");
    ASSERT_TRUE(r.ok) << r.describe();

    // Already matched: only calls after showForum count now.
    r = runner.run("expect-native-calls logMessage\n");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.describe(),
              "line 1: expect-native-calls: no native call logMessage in order; calls since the last "
              "match: (none)");
    library->call("stopAds", {});
    library->call("logMessage", {"x"});
    // Both calls are there but in the opposite order. The failure leaves the match position where
    // it was, so the next run can still match the same two calls.
    r = runner.run("expect-native-calls logMessage stopAds\n");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("calls since the last match: stopAds, logMessage"), std::string::npos) << r.message;
    r = runner.run("expect-native-calls stopAds logMessage\n");
    EXPECT_TRUE(r.ok) << r.describe();
}

TEST_F(NativeScenarioCommandsTest, expectNativeCallsCountsPastTheTrimmedPartOfTheLog) {
    library->call("showTerms", {});
    ASSERT_TRUE(runner.run("expect-native-calls showTerms\n").ok);
    // Five calls more than the log keeps push showTerms and the earliest of these calls out of it.
    // The position remembered from the match above must still be right once those entries are
    // gone.
    for (size_t i = 0; i < DesktopNativeLibrary::kMaxLoggedCalls + 5; ++i) library->call("getExternalVideoTime", {});
    library->call("stopExternalVideo", {});
    ScenarioResult r = runner.run("expect-native-calls getExternalVideoTime stopExternalVideo\n");
    EXPECT_TRUE(r.ok) << r.describe();
    // The last match ended at stopExternalVideo, the newest call, so the many getExternalVideoTime
    // calls before it no longer count.
    r = runner.run("expect-native-calls getExternalVideoTime\n");
    EXPECT_FALSE(r.ok);
}

TEST_F(NativeScenarioCommandsTest, expectAnalyticsReadsThisRunsEventsFromTheLogInOrder) {
    // An earlier run's lines stay in the file but do not count.
    report("logGameCompleted");
    // The assignment destroys the old library, so no script may run until the commands are
    // registered again on the next line.
    library = makeLibrary();
    app::addNativeScenarioCommands(runner, *library);  // the commands now follow the new library
    EXPECT_FALSE(runner.run("expect-analytics logGameCompleted\n").ok);

    report("logMainMenuShown");
    report("logLevelStart", "hoPorch");
    report("logLevelFinished", "a \"b\" c");
    // These three failures must not move the match position, or the run after them could not start
    // again from logMainMenuShown.
    EXPECT_FALSE(runner.run("expect-analytics logLevelStart logMainMenuShown\n").ok);  // out of order
    EXPECT_FALSE(runner.run("expect-analytics logLevelStart=hoRiver\n").ok);
    EXPECT_FALSE(runner.run("expect-analytics logMainMenuShown=\n").ok);  // none is not the empty text
    // The second command's argument is quoted for the script as well as for C++: the script reads
    // logLevelFinished=a "b" c as one word. The parameter's own quotes must also survive being
    // written to the log and read back.
    ScenarioResult r = runner.run(
        "expect-analytics logMainMenuShown logLevelStart=hoPorch\n"
        "expect-analytics \"logLevelFinished=a \\\"b\\\" c\"\n");
    EXPECT_TRUE(r.ok) << r.describe();

    report("logMiniGameStart", "mgClock");
    r = runner.run("expect-analytics logMiniGameStart=mgBulbs\n");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("no analytics event logMiniGameStart=mgBulbs in order; events since the last match: "
                             "logMiniGameStart=mgClock"),
              std::string::npos)
        << r.message;
    // With no equals sign the parameter is not compared, so the mgClock event that failed against
    // mgBulbs matches here.
    EXPECT_TRUE(runner.run("expect-analytics logMiniGameStart\n").ok);  // any parameter
}

TEST_F(NativeScenarioCommandsTest, expectAnalyticsChecksTheFileNotJustTheCalls) {
    report("logOptionsShown");
    ASSERT_TRUE(runner.run("expect-analytics logOptionsShown\n").ok);
    report("logGameHintRequested");
    // Two events were reported before, so this broken entry is the run's third line. The
    // expectation fails although the event it names stands intact on the line above.
    std::ofstream(library->analyticsLogPath(), std::ios::app) << "{\"time\":1,\"id\":broken}\n";
    ScenarioResult r = runner.run("expect-analytics logGameHintRequested\n");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("line 3 of this run is not an event"), std::string::npos) << r.message;

    // The library object still exists and took the calls, so a failure now shows that the events
    // are read from the file.
    std::filesystem::remove(library->analyticsLogPath());
    r = runner.run("expect-analytics logGameHintRequested\n");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("cannot read the analytics log"), std::string::npos) << r.message;
}
