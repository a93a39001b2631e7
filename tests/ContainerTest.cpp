/*
 * Starts the whole program many times under different launch settings and checks what the root
 * container does: its language, layout, configuration, error handling, shutdown and analytics.
 * Each StartedGame takes a function that adjusts the launch before start-up, and afterwards gives
 * access to the root, the runtime, the log and the user folder. Start-up writes to the log and to
 * stderr while StartedGame is being built, so files, environment and captures have to be ready
 * before that.
 */
#include "Container.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "GameContainer.h"
#include "app/support/SampleStart.h"
#include "platform/store/RecordDatabase.h"
#include "platform/time/TimeSource.h"
#include "sdk/events/PlayerStateEvent.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/managers/SaveMgr.h"

namespace fs = std::filesystem;
using Options = platform::DesktopNativeLibrary::Options;

namespace {

// A data folder of the test's own: the sample's configuration replaced by `config`.
auto withConfig(const test::TempDir& data, const std::string& config) {
    // The folder is held by reference and must outlive the start-up that calls this function; the
    // configuration text is copied. An empty text writes nothing, which leaves whatever the test
    // put in the folder, or its absence, as it is.
    return [&data, config](Container::Launch& launch, Options&) {
        launch.dataDir = data.path().string();
        if (!config.empty()) data.write("config.xml", config);
    };
}

// Codes are matched by case: "FR" gives a folder, while "fr" falls back to English, as do the
// other codes not supported. English has no folder, so its prefix is empty.
TEST(ContainerTest, theDeviceLanguageGivesTheLanguageFolder) {
    struct Case {
        const char* language;
        const char* line;
    } cases[] = {
        {"FR", "Device language is FR, use prefix: FR/"}, {"DE", "Device language is DE, use prefix: DE/"},
        {"EN", "Device language is EN, use prefix: "},    {"JP", "Device language is EN, use prefix: "},
        {"es", "Device language is EN, use prefix: "},    {"fr", "Device language is EN, use prefix: "},
    };
    for (const auto& c : cases) {
        test::StartedGame started([&](Container::Launch&, Options& o) { o.language = c.language; });
        EXPECT_TRUE(started.log.count(c.line)) << c.language;
        // The expected prefix is what follows the last space of the log line: "FR/" for French.
        // For English the line ends in that space, so substr starts at the very end and gives an
        // empty text, which is allowed.
        EXPECT_EQ(started.root->getLocalizationPrefix(), std::string(c.line).substr(std::string(c.line).rfind(' ') + 1))
            << c.language;
    }
}

TEST(ContainerTest, withoutALanguageOptionTheLocaleDecides) {
    const char* saved = std::getenv("LANG");
    // Copied at once, because the pointer from getenv may no longer be valid after the setenv
    // below.
    std::string keep = saved ? saved : "";
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    ::setenv("LANG", "de_DE.UTF-8", 1);
    {
        // The game lives in an inner block, so it has ended before LANG is put back. LC_ALL and
        // LC_MESSAGES take precedence over LANG by the usual locale rules, which is why they were
        // removed first.
        test::StartedGame started([](Container::Launch&, Options& o) { o.language.clear(); });
        EXPECT_EQ(started.root->getLocalizationPrefix(), "DE/");
    }
    if (saved) ::setenv("LANG", keep.c_str(), 1);
    else ::unsetenv("LANG");
}

TEST(ContainerTest, startUpWritesItsConsoleLinesInOrder) {
    test::StartedGame started(test::withProfile);
    started.finishStartUp();
    std::vector<std::string> wanted = {"Device language is EN, use prefix: ",
                                       "onPellacordSDKColdStart",
                                       "Added handler for uncaught errors",
                                       "Screen size is 1024 x 768",
                                       "Native Resolution check complete. Result is true",
                                       "Start version 0.1.0."};
    auto at = started.log.lines.begin();
    for (const auto& w : wanted) {
        // The search goes on from the line matched last, so a text that appears only earlier in
        // the log counts as missing. Other lines may lie in between.
        at = std::find_if(at, started.log.lines.end(),
                          [&](const std::string& l) { return l.find(w) != std::string::npos; });
        ASSERT_NE(at, started.log.lines.end()) << "missing, or out of order: " << w;
    }
    EXPECT_TRUE(started.root->gameContainer());
    EXPECT_EQ(started.root->getChildAt(0)->name(), "game") << "the game layer lies at the bottom of the root";
}

// The layout space is 1024 x 768 and the axes scale separately: 1280 x 800 gives 1280 / 1024 =
// 1.25 across and 800 / 768 down. The dialogs layer is shifted by half the difference between
// layout and screen: (1024 - 1280) / 2 = -128 and (768 - 800) / 2 = -16. With nothing recorded the
// shift is worked out from a size of 0, hence 512 and 384.
TEST(ContainerTest, theLayoutSpaceFillsTheStageEachAxisOnItsOwn) {
    struct Case {
        int width, height;
        double scaleX, scaleY, dialogsX, dialogsY;
    } cases[] = {
        {1024, 768, 1, 1, 0, 0},
        {1280, 800, 1.25, 800.0 / 768, -128, -16},
        {2048, 1536, 2, 2, -512, -384},
        {0, 0, 1.25, 800.0 / 768, 512, 384},  // nothing recorded: scaled as for 1280 × 800
    };
    for (const auto& c : cases) {
        test::StartedGame started(nullptr, c.width, c.height);
        Container& root = *started.root;
        EXPECT_DOUBLE_EQ(root.scaleX(), c.scaleX) << c.width;
        EXPECT_DOUBLE_EQ(root.scaleY(), c.scaleY) << c.width;
        ASSERT_TRUE(root.dialogsLayer());
        EXPECT_DOUBLE_EQ(root.dialogsLayer()->x(), c.dialogsX) << c.width;
        EXPECT_DOUBLE_EQ(root.dialogsLayer()->y(), c.dialogsY) << c.width;
        ASSERT_TRUE(root.mask()) << "the layout space is cut at its edges";
    }
    test::StartedGame started;
    // A later change of size must rescale the root and its mask together: 2048 / 1024 = 2 across
    // and 1200 / 768 = 1.5625 down.
    started.runtime->stage().setSize(2048, 1200);
    started.runtime->advance(1);
    EXPECT_TRUE(started.log.count("Stage resized to 2048 x 1200"));
    EXPECT_DOUBLE_EQ(started.root->scaleX(), 2);
    EXPECT_DOUBLE_EQ(started.root->scaleY(), 1200.0 / 768);
    EXPECT_DOUBLE_EQ(started.root->mask()->scaleY(), 1200.0 / 768);
}

// The three ways to fail share one outcome: a message on stderr with the full path and the reason,
// exit code 1 and no game container.
TEST(ContainerTest, aConfigurationThatCannotBeReadEndsStartUpWithAMessageNamingIt) {
    struct Case {
        const char* what;
        std::function<void(const test::TempDir&)> make;
        const char* reason;
    } cases[] = {
        {"missing", [](const test::TempDir&) {}, "no such file"},
        {"a folder", [](const test::TempDir& d) { fs::create_directories(d.path() / "config.xml"); },
         "is a folder, not a file"},
        {"malformed", [](const test::TempDir& d) { d.write("config.xml", "<config><params>"); },
         "is not a valid document"},
    };
    for (const auto& c : cases) {
        test::TempDir data;
        c.make(data);
        // The capture must begin before the game is built, because the message is written during
        // its construction.
        testing::internal::CaptureStderr();
        // The empty text keeps withConfig from writing a config.xml over the case just prepared.
        test::StartedGame started(withConfig(data, ""));
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find((data.path() / "config.xml").string()), std::string::npos) << c.what << ": " << err;
        EXPECT_NE(err.find(c.reason), std::string::npos) << c.what << ": " << err;
        EXPECT_TRUE(started.runtime->quitting()) << c.what;
        EXPECT_EQ(started.runtime->exitCode(), 1) << c.what;
        EXPECT_FALSE(started.root->gameContainer()) << c.what;
    }
}

// The archive is optional. When it is named but can't be used, the log says why and start-up still
// gets as far as making the game container.
TEST(ContainerTest, documentsComeFromFilesWithoutAnArchiveOrWhenItFailsToLoad) {
    const char* withArchive =
        "<config><params><variables><xmlZipPath value=\"game.zip\"/></variables></params></config>";
    struct Case {
        const char* config;
        bool archiveIsAFolder;
        const char* line;  // what the log says of the archive; empty: nothing
    } cases[] = {
        {"<config><params><variables/></params></config>", false, ""},
        {withArchive, false, "Resource archive \"game.zip\" ignored: no such file"},
        {withArchive, true, "Resource archive \"game.zip\" ignored: is a folder, not a file"},
    };
    for (const auto& c : cases) {
        test::TempDir data;
        data.write("basegame/xml/help.xml", "<help/>");
        if (c.archiveIsAFolder) fs::create_directories(data.path() / "game.zip");
        test::StartedGame started(withConfig(data, c.config));
        ASSERT_TRUE(started.root->gameContainer()) << c.config;
        if (*c.line) {
            EXPECT_TRUE(started.log.count(c.line)) << c.config;
        } else {
            EXPECT_FALSE(started.log.has("Resource archive")) << c.config;
        }
    }
}

// Twelve errors are thrown from separate delayed calls. Ten get a line of their own and the other
// two appear only in a summary line, while uncaughtErrors() still counts all twelve.
TEST(ContainerTest, uncaughtErrorsAreWrittenTenTimesThenCountedAndTheLoopGoesOn) {
    test::StartedGame started;
    // The number is captured by value, since the calls run after the loop has ended.
    for (int i = 1; i <= 12; ++i)
        platform::callLater(i, [i] { throw std::runtime_error("handler " + std::to_string(i)); });
    started.runtime->advance(2000);
    size_t written = std::count_if(started.log.lines.begin(), started.log.lines.end(),
                                   [](const std::string& l) { return l.rfind("Caught Error: handler ", 0) == 0; });
    EXPECT_EQ(written, 10u);
    EXPECT_EQ(started.log.count("2 more uncaught error(s) not written"), 1u);
    EXPECT_EQ(started.root->uncaughtErrors(), 12u);
    EXPECT_FALSE(started.runtime->quitting());
    // The frame count must still grow after the errors, which shows that the loop itself goes on
    // and not only that no quit was asked for.
    std::uint64_t frames = started.runtime->frameCount();
    started.runtime->advance(100);
    EXPECT_GT(started.runtime->frameCount(), frames);
}

// Both ways out must end alike: exit code 0, the game container gone and a record under the game's
// name in the database.
TEST(ContainerTest, exitOrAClosedWindowStoresTheSettingsRecordBeforeTheQuit) {
    for (bool closedWindow : {false, true}) {
        test::StartedGame started;
        ASSERT_TRUE(started.root->gameContainer());
        std::string db = (started.user.path() / "records.db").string();
        {
            // The database may be made already (start-up makes it on a worker), but holds nothing.
            auto before = platform::RecordDatabase::openExisting(db);
            EXPECT_FALSE(before && before->read(GameContainer::GAME_NAME, 1)) << "nothing stored before";
        }
        if (closedWindow) {
            started.runtime->quitRequested();
        } else {
            sdk::events::PlayerStateEvent exit(sdk::events::PlayerStateEvent::EXIT);
            sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(exit);
        }
        EXPECT_TRUE(started.runtime->quitting()) << closedWindow;
        EXPECT_EQ(started.runtime->exitCode(), 0) << closedWindow;
        EXPECT_FALSE(started.root->gameContainer()) << "the game window is destroyed and forgotten";
        // Saves may still be under way after the quit, so they are completed before the database
        // is opened for the check. This happens inside the loop because the user folder belongs to
        // the game started there.
        sdk::managers::PlayerInteractionMgr::GetInstance().finishSaves();  // as the program's end does
        auto records = platform::RecordDatabase::open(db);
        ASSERT_TRUE(records) << closedWindow;
        EXPECT_TRUE(records->read(GameContainer::GAME_NAME, 1)) << closedWindow;
    }
}

TEST(ContainerTest, analyticsEventsLandInTheAnalyticsLogOneLineEach) {
    test::StartedGame started;
    started.root->reportGameEvent("logMainMenuShown");
    started.root->reportGameEvent("logLevelStart", std::string("hoPorch"));
    // Read while the game is still running, so the events must have reached the file by now and
    // not only at shutdown.
    std::ifstream in(started.user.path() / "analytics.jsonl");
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    // Ends the test on a wrong count, before the lines are accessed by index.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("\"logMainMenuShown\""), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("\"hoPorch\""), std::string::npos) << lines[1];
}

}  // namespace
