/*
 * Drives the desktop version of the native library through call(name, arguments) and checks what
 * comes of it: the returned value, lines in the log, a record of the calls, and status messages.
 * Statuses arrive only when the fake clock moves on, so a test must advance time before it expects
 * one. Analytics events are kept in memory and also appended to a file in the user data folder,
 * which later instances continue.
 */
#include "platform/native/DesktopNativeLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/core/FileRead.h"
#include "platform/core/LogSink.h"
#include "platform/support/FakeTime.h"
#include "platform/support/TempDir.h"

using namespace platform;

namespace {

// Collects the log lines and statuses that the library produces. GoogleTest builds a new fixture
// for each test, so both lists start empty. A library made in a test body is gone before the
// fixture its handler points to.
class DesktopNativeLibraryTest : public ::testing::Test {
protected:
    DesktopNativeLibraryTest() {
        // The echo setting belongs to the whole process, so the destructor has to turn it on again
        // for the tests that follow.
        LogSink::setConsoleEcho(false);
        listener = LogSink::addListener([this](const std::string& line) { lines.push_back(line); });
    }
    ~DesktopNativeLibraryTest() override {
        // The listener writes into lines through this. Removing it here, before the members are
        // destroyed, keeps a later log line from reaching a dead fixture.
        LogSink::removeListener(listener);
        LogSink::setConsoleEcho(true);
    }

    // Fills in the temporary folder only when the test names none. Libraries made in the same test
    // therefore share one folder, and the second finds the first one's analytics file.
    std::unique_ptr<DesktopNativeLibrary> make(DesktopNativeLibrary::Options o = {}) {
        if (o.userDataDir.empty()) o.userDataDir = dir.path().string();
        auto lib = std::make_unique<DesktopNativeLibrary>(std::move(o));
        // The handler is set after construction, so a status sent from within the constructor
        // would not be recorded. An entry reads like "onColdStart/status".
        lib->setStatusHandler(
            [this](const std::string& code, const std::string& level) { statuses.push_back(code + "/" + level); });
        return lib;
    }

    test::FakeTime time;
    test::TempDir dir;
    std::vector<std::string> lines;
    std::vector<std::string> statuses;
    LogSink::ListenerId listener = 0;
};

}  // namespace

// A suite of its own, because GoogleTest does not allow TEST and TEST_F under one suite name. The
// function is static and takes the variables as arguments, so the real environment plays no part.
TEST(DesktopNativeLibraryLocaleTest, languageComesFromTheFirstSetLocaleVariable) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* language;
    };
    // The first variable that is neither null nor empty decides alone: LC_ALL, then LC_MESSAGES,
    // then LANG. The language is the part before "_", "." or "@", so "de_AT@euro" gives DE. A
    // language other than German or French ends as EN, as ja_JP does, with no further look at the
    // later variables.
    const Case cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", "DE"},
        {nullptr, nullptr, "fr_FR.UTF-8", "FR"},
        {nullptr, nullptr, "fr_CA", "FR"},
        {nullptr, nullptr, "de_AT@euro", "DE"},
        {nullptr, nullptr, "fr", "FR"},
        {nullptr, nullptr, "en_GB.UTF-8", "EN"},
        {nullptr, nullptr, "ja_JP.UTF-8", "EN"},
        {nullptr, nullptr, "C", "EN"},
        {nullptr, nullptr, "POSIX", "EN"},
        {nullptr, nullptr, "C.UTF-8", "EN"},
        {nullptr, nullptr, "", "EN"},
        {nullptr, nullptr, nullptr, "EN"},
        {nullptr, nullptr, "french", "EN"},  // not a language code
        {nullptr, nullptr, "FR_FR", "EN"},   // language codes are lower case
        {"fr_FR.UTF-8", nullptr, "de_DE.UTF-8", "FR"},
        {"C", "fr_FR.UTF-8", "de_DE.UTF-8", "EN"},  // LC_ALL set to C wins
        {"", "de_DE.UTF-8", "fr_FR.UTF-8", "DE"},   // an empty variable counts as unset
        {"", "", "fr_FR.UTF-8", "FR"},
    };
    for (const Case& c : cases) {
        // Null variables are shown as "-", since building a string from a null pointer is
        // undefined.
        SCOPED_TRACE(std::string(c.lcAll ? c.lcAll : "-") + " " + (c.lcMessages ? c.lcMessages : "-") + " " +
                     (c.lang ? c.lang : "-"));
        EXPECT_EQ(DesktopNativeLibrary::languageFromLocale(c.lcAll, c.lcMessages, c.lang), c.language);
    }
}

TEST_F(DesktopNativeLibraryTest, givenLanguageIsAnsweredAsGiven) {
    // The caller decides what counts; the library passes the device's text through.
    for (const char* given : {"FR", "fr", "JP", "es"}) {
        DesktopNativeLibrary::Options o;
        // A language set in the options skips the locale rules: "fr" stays "fr" instead of
        // becoming "FR", and "JP" is not turned into "EN".
        o.language = given;
        EXPECT_EQ(make(o)->call("getDeviceLanguage", {}), Value(given));
    }
}

TEST_F(DesktopNativeLibraryTest, queriesAnswerSoThatTheirButtonsStayHidden) {
    DesktopNativeLibrary::Options o;
    o.appVersion = "1.4";
    auto lib = make(o);
    struct Case {
        const char* name;
        Value answer;
    };
    const Case cases[] = {
        {"getAppVersion", "1.4"},          {"canShowMainMenuRateButton", false},
        {"isNetworkReachable", false},     {"canShowForum", false},
        {"hasExternalVideoPlayer", false}, {"isNewsletterSent", true},
        {"isExpansionFileNeeded", false},  {"getMainObbExpansionFilePath", ""},
        {"getExternalStoragePath", ""},    {"getVideoVolume", 1},
        {"getExternalVideoTime", 0},       {"isExternalVideoCompleted", false},
    };
    for (const Case& c : cases) {
        Value got = lib->call(c.name, {});
        // The kind is compared as well, so that a 0 where false is expected is told apart without
        // relying on how Value compares across kinds.
        EXPECT_EQ(got.kind(), c.answer.kind()) << c.name;
        EXPECT_EQ(got, c.answer) << c.name;
    }
}

// The options are fixed when the library is made, while the setters change the answers of a
// running one.
TEST_F(DesktopNativeLibraryTest, optionsAndSettersChangeTheAnswers) {
    DesktopNativeLibrary::Options o;
    o.expansionGiven = true;
    o.expansionFile = "/data/main.obb";
    o.externalStoragePath = "/data/storage";
    auto lib = make(o);
    EXPECT_EQ(lib->call("isExpansionFileNeeded", {}), Value(true));
    EXPECT_EQ(lib->call("getMainObbExpansionFilePath", {}), Value("/data/main.obb"));
    EXPECT_EQ(lib->call("getExternalStoragePath", {}), Value("/data/storage"));

    lib->setNetworkReachable(true);
    lib->setRateAllowed(true);
    lib->setNewsletterSent(false);
    lib->setForumAllowed(true);
    EXPECT_EQ(lib->call("isNetworkReachable", {}), Value(true));
    EXPECT_EQ(lib->call("canShowMainMenuRateButton", {}), Value(true));
    EXPECT_EQ(lib->call("isNewsletterSent", {}), Value(false));
    EXPECT_EQ(lib->call("canShowForum", {}), Value(true));

    lib->call("setVideoVolume", {0.25});
    // 0.25 is exact in binary, so plain equality is enough.
    EXPECT_EQ(lib->call("getVideoVolume", {}), Value(0.25));
    lib->call("setVideoVolume", {"loud"});  // not a number: kept
    EXPECT_EQ(lib->call("getVideoVolume", {}), Value(0.25));
}

TEST_F(DesktopNativeLibraryTest, initializeSendsColdStartOnTheNextTickNotInsideTheCall) {
    auto lib = make();
    lib->call("initialize", {});
    // Nothing may arrive while initialize is still running; the status waits for the clock. The
    // long advance further down shows that it is sent once and does not repeat.
    EXPECT_TRUE(statuses.empty());
    time.advance(1);
    EXPECT_EQ(statuses, std::vector<std::string>{"onColdStart/status"});
    time.advance(100);
    EXPECT_EQ(statuses.size(), 1u);
}

TEST_F(DesktopNativeLibraryTest, sideloaderLogsThatThereIsNoDownloadScreenAndQuitsLater) {
    auto lib = make();
    lib->call("showSideloader", {});
    EXPECT_TRUE(statuses.empty());
    // Asserted, because the next line reads lines[0]. The log line is written during the call
    // itself; only the quit status waits for the clock.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Pellacord > showSideloader: there is no download screen"), std::string::npos) << lines[0];
    time.advance(1);
    EXPECT_EQ(statuses, std::vector<std::string>{"onSideloaderQuit/status"});
}

TEST_F(DesktopNativeLibraryTest, statusOfADestroyedLibraryIsNeverDelivered) {
    auto lib = make();
    lib->call("initialize", {});
    // The cold start is still waiting at this point. Destroying the library must cancel it, or the
    // tick would run into a freed object.
    lib.reset();
    time.advance(10);
    EXPECT_TRUE(statuses.empty());
}

// Two groups of calls: those in the first log one line each and answer undefined, those in the
// second do nothing and stay silent. Neither group sends a status.
TEST_F(DesktopNativeLibraryTest, servicesOfTheDeviceLogThatTheyAreNotAvailable) {
    auto lib = make();
    for (const char* name :
         {"showSupport", "showTerms", "showPrivacy", "showMoreGames", "showNewsletter", "mainMenuRateApp",
          "mainMenuGiveFeedback", "launchStrategyGuide", "showForum", "playExternalVideo"}) {
        // Cleared for each name, so the comparison proves that the call wrote exactly one line.
        lines.clear();
        EXPECT_TRUE(lib->call(name, {"arg"}).isUndefined()) << name;
        EXPECT_EQ(lines,
                  std::vector<std::string>{std::string("Pellacord > ") + name + ": not available on this platform"});
    }
    lines.clear();
    for (const char* name : {"startAds", "stopAds", "setExternalVideoViewport", "seekExternalVideo",
                             "pauseExternalVideo", "stopExternalVideo"})
        lib->call(name, {});
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(statuses.empty());
}

TEST_F(DesktopNativeLibraryTest, logMessageAndMemoryUseWriteTheConsoleLog) {
    auto lib = make();
    lib->call("logMessage", {"Device language is FR, use prefix: FR/"});
    lib->call("logMemoryUse", {});
    ASSERT_EQ(lines.size(), 2u);
    // The caller's message is logged as it is, without the prefix that the library puts on its own
    // lines.
    EXPECT_EQ(lines[0], "Device language is FR, use prefix: FR/");
    // The figure after the prefix varies from run to run, so only the start is compared: rfind
    // with position 0 finds a match only at the very beginning.
    EXPECT_EQ(lines[1].rfind("Pellacord > logMemoryUse: ", 0), 0u) << lines[1];
}

TEST_F(DesktopNativeLibraryTest, unknownCallIsLoggedAndAnswersNothing) {
    auto lib = make();
    EXPECT_TRUE(lib->call("launchRocket", {1}).isUndefined());
    EXPECT_EQ(lines, std::vector<std::string>{"Pellacord > unknown call \"launchRocket\""});
    // A call is recorded even when its name is unknown.
    EXPECT_EQ(lib->calls().back().name, "launchRocket");
}

TEST_F(DesktopNativeLibraryTest, callLogKeepsNamesAndArgumentsInOrderUpToItsLimit) {
    auto lib = make();
    lib->call("setExternalVideoViewport", {0, 75, 1280, 625});
    lib->call("isNetworkReachable", {});
    lib->call("showForum", {"velzora"});
    ASSERT_EQ(lib->calls().size(), 3u);
    EXPECT_EQ(lib->calls()[0].name, "setExternalVideoViewport");
    EXPECT_EQ(lib->calls()[0].args, (std::vector<Value>{0, 75, 1280, 625}));
    EXPECT_EQ(lib->calls()[1].name, "isNetworkReachable");
    EXPECT_EQ(lib->calls()[2].args, std::vector<Value>{"velzora"});

    // With the three calls above, this loop and the last call, the count is 3 + kMaxLoggedCalls +
    // 1. The record keeps only the newest kMaxLoggedCalls, so the first three and one call of the
    // loop have dropped out, and the oldest one left comes from the loop.
    for (size_t i = 0; i < DesktopNativeLibrary::kMaxLoggedCalls; ++i) lib->call("getExternalVideoTime", {});
    lib->call("stopExternalVideo", {});
    EXPECT_EQ(lib->calls().size(), DesktopNativeLibrary::kMaxLoggedCalls);
    // callCount() goes on counting past the limit, so it also includes the calls that were
    // dropped.
    EXPECT_EQ(lib->callCount(), DesktopNativeLibrary::kMaxLoggedCalls + 4);
    EXPECT_EQ(lib->calls().front().name, "getExternalVideoTime");
    EXPECT_EQ(lib->calls().back().name, "stopExternalVideo");
}

TEST_F(DesktopNativeLibraryTest, analyticsAppendOneLinePerEventToTheUserDataFolder) {
    // The clock moves before the library is made, and the first event still carries 250: times
    // come from the shared clock, not from the start of the library.
    time.advance(250);
    auto lib = make();
    lib->call("reportGameEvent", {"logLevelStart", "hoPorch"});
    time.advance(1000);
    lib->call("reportGameEvent", {"logMainMenuShown", Value::null()});
    lib->call("reportGameEvent", {"logMiniGameSkipped", "say \"no\"\nthen go"});

    std::string path = dir / "analytics.jsonl";
    EXPECT_EQ(lib->analyticsLogPath(), path);
    // The file is read while the library is still alive, so each event must have reached it by the
    // time its call returns. A missing file shows up as "(missing)" in the failure text.
    EXPECT_EQ(readFileText(path).value_or("(missing)"),
              "{\"time\":250,\"id\":\"logLevelStart\",\"param\":\"hoPorch\"}\n"
              "{\"time\":1250,\"id\":\"logMainMenuShown\",\"param\":null}\n"
              "{\"time\":1250,\"id\":\"logMiniGameSkipped\",\"param\":\"say \\\"no\\\"\\nthen go\"}\n");
    ASSERT_EQ(lib->analyticsEvents().size(), 3u);
    // A null argument is kept as no param, not as an empty text.
    EXPECT_EQ(lib->analyticsEvents()[1].param, std::nullopt);
    EXPECT_EQ(lib->analyticsEvents()[2].param, "say \"no\"\nthen go");

    // A later run appends and knows where its own lines start.
    auto next = make();
    // The start is the file's size when this library was made, so it must be compared before the
    // next event makes the file longer. Cutting the text there leaves only the lines of this run.
    EXPECT_EQ(next->analyticsLogStart(), std::filesystem::file_size(path));
    next->call("reportGameEvent", {"logGameCompleted", Value::null()});
    auto text = readFileText(path).value_or("");
    EXPECT_EQ(text.substr(next->analyticsLogStart()), "{\"time\":1250,\"id\":\"logGameCompleted\",\"param\":null}\n");
}

TEST_F(DesktopNativeLibraryTest, analyticsThatCannotBeWrittenAreLoggedOnceAndKept) {
    DesktopNativeLibrary::Options o;
    o.userDataDir = dir / "analytics.jsonl";  // a folder where the file would be
    // The inner folder has the name the log file would have inside userDataDir, so opening it for
    // writing fails while the data folder itself exists.
    std::filesystem::create_directories(dir / "analytics.jsonl/analytics.jsonl");
    auto lib = make(o);
    lib->call("reportGameEvent", {"a", Value::null()});
    lib->call("reportGameEvent", {"b", Value::null()});
    // Two failed events, one line: the failure is reported the first time only. Both events still
    // remain in memory.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("analytics log: cannot write"), std::string::npos) << lines[0];
    EXPECT_EQ(lib->analyticsEvents().size(), 2u);
}
