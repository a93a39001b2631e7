/*
 * Checks where log lines end up: the file, the console and the listeners. One test sorts sample
 * lines into problems and notes; the others write through an open log file while standard error is
 * captured. The sink's state is shared by the whole process, so the fixture opens the file before
 * each test and puts the console setting back afterwards.
 */
#include "platform/core/LogSink.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/support/TempDir.h"

namespace {

using platform::LogSink;

std::string fileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The file takes every line; the console only the problems once asked to.
class LogSinkConsoleTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(LogSink::openFile(dir / "hopa.log")); }
    // Runs before dir is destroyed, so the log file is closed while its folder still exists.
    void TearDown() override {
        LogSink::setConsoleProblemsOnly(false);
        LogSink::closeFile();
    }
    test::TempDir dir;
};

}  // namespace

TEST(LogSinkTest, problemsAreTheErrorAndWarningLinesNotTheStartUpNotes) {
    struct Case {
        const char* line;
        bool problem;
    };
    // Single words do not decide it: "uncaught error(s) not written" is a problem, while "uncaught
    // errors" in a start-up note and "was not found" are not.
    const Case cases[] = {
        {"121  sdk.managers::PlayerInteractionMgr > ERROR: Can't hold movie's aspect ratio", true},
        {"Container > ERROR: cannot read the configuration", true},
        {"Caught Error: Version XML is not loaded.", true},
        {"XmlMgr: Can't load file \"xml/version.xml\".", true},
        {"Resource archive \"game.zip\" ignored: no such file", true},
        {"External configuration \"x\" belongs to no section; left out.", true},
        {"3 more uncaught error(s) not written", true},
        {"expansion zip not available, error: no path", true},
        {"Device language is EN, use prefix: ", false},
        {"Added handler for uncaught errors", false},
        {"Load container.zip", false},
        {"121  GameContainer > Saved data for type \"1\" was not found.", false},
        {"Start version 0.1.0.89", false},
    };
    for (const Case& c : cases) EXPECT_EQ(LogSink::isProblem(c.line), c.problem) << c.line;
}

TEST_F(LogSinkConsoleTest, theConsoleShowsOnlyProblemsWhileTheFileKeepsEveryLine) {
    LogSink::setConsoleProblemsOnly(true);
    ::testing::internal::CaptureStderr();
    LogSink::write("Load container.zip");
    LogSink::write("GameContainer > ERROR: broken");
    std::string console = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(console, "GameContainer > ERROR: broken\n");
    // The file is read while the sink still has it open, so written lines must already have
    // reached it.
    EXPECT_EQ(fileText(dir / "hopa.log"), "Load container.zip\nGameContainer > ERROR: broken\n");

    LogSink::setConsoleProblemsOnly(false);
    ::testing::internal::CaptureStderr();
    LogSink::write("Load container.zip");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Load container.zip\n");
}

TEST_F(LogSinkConsoleTest, whatALibraryPrintsItselfGoesToTheLogUnderItsTagAndNeverToTheConsole) {
    std::vector<std::string> heard;
    // The listener refers to a local vector, so it has to be removed before the test ends.
    LogSink::ListenerId id = LogSink::addListener([&heard](const std::string& line) { heard.push_back(line); });
    ::testing::internal::CaptureStderr();
    // The second line has no newline at its end; it must still be logged, with the tag and a
    // newline added.
    LogSink::captureStandardError("AudioDevice", [] {
        std::fputs("ALSA lib pcm.c:2666:(snd_pcm_open_noupdate) Unknown PCM default\nno end of line", stderr);
    });
    // This capture sits inside the test framework's own, so standard error must return to that one
    // for "after" to be seen.
    std::fputs("after\n", stderr);  // standard error is back
    std::string console = ::testing::internal::GetCapturedStderr();
    LogSink::removeListener(id);
    EXPECT_EQ(console, "after\n");
    const std::string expected =
        "AudioDevice > ALSA lib pcm.c:2666:(snd_pcm_open_noupdate) Unknown PCM default\nAudioDevice > no end of line\n";
    EXPECT_EQ(fileText(dir / "hopa.log"), expected);
    EXPECT_EQ(heard.size(), 2u) << "the scenario runner hears them too";
}
