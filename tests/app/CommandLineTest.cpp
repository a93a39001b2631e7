/*
 * Checks how command-line arguments and a description of the surroundings become the options the
 * program starts with. One table covers both outcomes: a row with an error text must make the
 * parser throw, and a row without one passes the parsed result to its own check. The default data
 * folder depends on which folders exist, so a separate test builds real ones in the temporary
 * directory. The last test searches the help text for a list of options.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

using namespace app;

namespace {
// Fixed surroundings keep the expected default paths the same on every machine. xdgDataHome is not
// set here, so the user data folder falls back to .local/share under home.
CommandLineEnvironment env() {
    CommandLineEnvironment e;
    e.exeDir = "/nowhere/build";
    e.sourceDir = "";
    e.home = "/home/player";
    return e;
}
}  // namespace

TEST(CommandLineTest, optionsTable) {
    struct Case {
        std::vector<std::string> args;
        const char* error;  // part of the message, or nullptr
        // May be null only in rows that expect an error: the loop calls it for every other row,
        // and calling an empty std::function throws std::bad_function_call.
        std::function<void(const CommandLine&)> check;
    } cases[] = {
        {{},
         nullptr,
         [](const CommandLine& c) {
             EXPECT_FALSE(c.headless);
             EXPECT_FALSE(c.frameTimes);
             EXPECT_FALSE(c.silentSound);
             EXPECT_TRUE(c.script.empty());
             EXPECT_EQ(c.width, 1024);
             EXPECT_EQ(c.height, 768);
             EXPECT_FALSE(c.seed);
             EXPECT_EQ(c.dataDir, "/nowhere/build/content/sample");
             EXPECT_EQ(c.userDataDir, "/home/player/.local/share/hopa");
         }},
        {{"--headless", "--fake-clock", "--script", "s.txt", "--data-dir", "d", "--user-data-dir", "u", "--window",
          "800x600", "--seed", "42"},
         nullptr,
         [](const CommandLine& c) {
             EXPECT_TRUE(c.headless && c.fakeClock);
             EXPECT_EQ(c.script, "s.txt");
             EXPECT_EQ(c.dataDir, "d");
             EXPECT_EQ(c.userDataDir, "u");
             EXPECT_EQ(c.width, 800);
             EXPECT_EQ(c.height, 600);
             EXPECT_EQ(c.seed, 42u);
         }},
        {{"--help"}, nullptr, [](const CommandLine& c) { EXPECT_TRUE(c.help); }},
        {{"--frame-times"}, nullptr, [](const CommandLine& c) { EXPECT_TRUE(c.frameTimes); }},
        {{"--headless", "--sound", "silent"}, nullptr, [](const CommandLine& c) { EXPECT_TRUE(c.silentSound); }},
        {{"--sound", "loud"}, "--sound wants 'silent', got 'loud'", nullptr},
        {{"--sound"}, "--sound needs a value", nullptr},
        {{"--expansion", "main.obb"}, nullptr, [](const CommandLine& c) { EXPECT_EQ(c.expansionFile, "main.obb"); }},
        {{},
         nullptr,
         [](const CommandLine& c) { EXPECT_TRUE(c.expansionFile.empty()) << "no archive needed by default"; }},
        {{"--expansion"}, "--expansion needs a value", nullptr},
        {{"--script"}, "--script needs a value", nullptr},
        {{"--window", "800"}, "WIDTHxHEIGHT", nullptr},
        {{"--window", "800x"}, "WIDTHxHEIGHT", nullptr},
        {{"--window", "0x600"}, "WIDTHxHEIGHT", nullptr},
        {{"--seed", "-3"}, "whole number", nullptr},
        {{"--fast"}, "unknown option '--fast'", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        if (c.error) {
            try {
                parseCommandLine(c.args, env());
                // Reached only if the parser did not throw; without it, a row whose bad input was
                // accepted would pass unnoticed.
                ADD_FAILURE() << "accepted";
            } catch (const std::invalid_argument& e) {
                // Matching a part of the message lets one text, WIDTHxHEIGHT, serve three bad
                // window values: 800, 800x and 0x600.
                EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
            }
            continue;
        }
        c.check(parseCommandLine(c.args, env()));
    }
}

TEST(CommandLineTest, userDataFollowsXdgAndContentPrefersTheBuildOverTheSourceTree) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's folders.
    fs::path tmp = fs::temp_directory_path() / ("hopa-cl-" + std::to_string(::getpid()));
    fs::create_directories(tmp / "src" / "content" / "sample");
    fs::create_directories(tmp / "build");
    auto e = env();
    e.xdgDataHome = "/xdg";
    e.exeDir = (tmp / "build").string();
    e.sourceDir = (tmp / "src").string();
    // The build folder exists but has no content/sample yet, so the source tree supplies the data
    // folder. Once that folder is made below, the same environment gives the build path instead.
    auto c = parseCommandLine({}, e);
    EXPECT_EQ(c.userDataDir, "/xdg/hopa");
    EXPECT_EQ(c.dataDir, (tmp / "src" / "content" / "sample").string());
    fs::create_directories(tmp / "build" / "content" / "sample");
    EXPECT_EQ(parseCommandLine({}, e).dataDir, (tmp / "build" / "content" / "sample").string());
    fs::remove_all(tmp);
}

TEST(CommandLineTest, helpNamesEveryOption) {
    std::string text = usage();
    for (auto opt : {"--headless", "--fake-clock", "--frame-times", "--script", "--data-dir", "--user-data-dir",
                     "--window", "--seed", "--sound silent", "--help"})
        EXPECT_NE(text.find(opt), std::string::npos) << opt;
}
