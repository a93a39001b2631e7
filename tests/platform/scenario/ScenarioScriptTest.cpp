/*
 * Follows a script from text to checked commands without running any of them. parseScenario() cuts
 * the text into numbered lines with a command, unquoted arguments and the raw rest, scenarioText()
 * takes the text argument back out of such a line, and includeScenarios() replaces include lines
 * with the lines of other files. ScenarioRunner::compile() then checks commands and arguments. The
 * steps report bad input by throwing a ScenarioError that carries the line and, where it is
 * checked here, the command.
 */
#include "platform/scenario/ScenarioScript.h"

#include <gtest/gtest.h>

#include "platform/app/Runtime.h"
#include "platform/scenario/ScenarioRunner.h"
#include "platform/support/TempDir.h"

using namespace platform;

TEST(ScenarioScriptTest, splitsLinesSkipsCommentsAndKeepsQuotedArguments) {
    auto lines = parseScenario(
        "# a comment\n"
        "\n"
        "  wait 100  \r\n"
        "type \"two words\" plain\n"
        "expect-log \"a \\\"quoted\\\" \\\\ bit\" 50\n"
        "quit");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].number, 3);
    EXPECT_EQ(lines[0].command, "wait");
    EXPECT_EQ(lines[0].args, (std::vector<std::string>{"100"}));
    EXPECT_EQ(lines[1].args, (std::vector<std::string>{"two words", "plain"}));
    // args holds the values without quotes, while rest keeps the line after the command as it was
    // written.
    EXPECT_EQ(lines[1].rest, "\"two words\" plain");
    // Within quotes a backslash keeps the next quote or backslash as a plain character.
    EXPECT_EQ(lines[2].args[0], "a \"quoted\" \\ bit");
    EXPECT_EQ(lines[3].number, 6);
    EXPECT_TRUE(lines[3].args.empty());
}

TEST(ScenarioScriptTest, unclosedQuoteNamesItsLine) {
    try {
        parseScenario("wait 1\ntype \"open\n");
        FAIL() << "no error";
    } catch (const ScenarioError& e) {
        EXPECT_EQ(e.line, 2);
        // The command is known even though its arguments could not be split.
        EXPECT_EQ(e.command, "type");
    }
}

TEST(ScenarioScriptTest, textIsUnquotedOnlyWhenOneQuotedArgument) {
    // A single quoted argument loses its quotes and keeps its inner spaces. With two quoted
    // arguments the quotes belong to the text, and unquoted words stay as they are.
    auto lines = parseScenario("type \" padded \"\ntype \"a\" \"b\"\ntype plain text");
    EXPECT_EQ(scenarioText(lines[0]), " padded ");
    EXPECT_EQ(scenarioText(lines[1]), "\"a\" \"b\"");
    EXPECT_EQ(scenarioText(lines[2]), "plain text");
}

// Every built-in command, checked before anything runs.
TEST(ScenarioScriptTest, commandLinesTable) {
    // The runner needs a runtime to be built, but nothing here makes it advance.
    RuntimeOptions options;
    options.fakeClock = true;
    Runtime runtime(options, nullptr);
    ScenarioRunner runner(runtime);
    // Good lines are judged by their form alone: "click-node root.panel.ok" is accepted although
    // the stage is empty, as nodes are looked up only when the command runs. For "key ctrl+"
    // nothing follows the plus, so the key is the unknown part.
    struct Case {
        const char* line;
        const char* error;  // nullptr: the line is good; otherwise part of the message
    } cases[] = {
        {"wait 250", nullptr},
        {"wait 0.5", nullptr},
        {"wait", "usage: wait MS"},
        {"wait -1", "negative"},
        {"wait soon", "not a number"},
        {"frames 3", nullptr},
        {"frames 1.5", "whole number"},
        {"move 10 20.5", nullptr},
        {"move 10", "usage: move X Y"},
        {"down", nullptr},
        {"up now", "usage: up"},
        {"click 512 384", nullptr},
        {"click x 1", "X is not a number"},
        {"click-node root.panel.ok", nullptr},
        {"click-node", "usage"},
        {"key Escape", nullptr},
        {"key ctrl+shift+F12", nullptr},
        {"key 7", nullptr},
        {"key Hyper", "unknown key"},
        {"key ctrl+", "unknown key"},
        {"type hello world", nullptr},
        {"type", "usage: type TEXT"},
        {"screenshot out/a.png", nullptr},
        {"screenshot", "usage"},
        {"dump", nullptr},
        {"dump tree.txt", nullptr},
        {"dump a b", "usage"},
        {"expect-log ready", nullptr},
        {"expect-log Stage resized to 1024 x 768 500", nullptr},
        {"expect-log \"frames 25\"", nullptr},
        {"expect-log", "usage"},
        {"expect-log (unclosed", "bad pattern"},
        {"expect-no-log \"skip is answered\"", nullptr},
        {"expect-no-log", "usage: expect-no-log REGEX"},
        {"expect-no-log [unclosed", "bad pattern"},
        {"expect-node root.button label=over frame=2 visible=true", nullptr},
        {"expect-node root.button", "usage"},
        {"expect-node root.button over", "not KEY=VALUE"},
        {"expect-node root.button colour=red", "unknown property"},
        {"quit", nullptr},
        {"quit 1", "usage"},
        {"jump 3", "unknown command"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::string script = std::string("# first\n") + c.line + "\n";
        if (!c.error) {
            EXPECT_NO_THROW(runner.compile(script));
            continue;
        }
        try {
            runner.compile(script);
            ADD_FAILURE() << "accepted";
        } catch (const ScenarioError& e) {
            EXPECT_EQ(e.line, 2);
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

// An include splices the lines of another script between its anchors, each line numbered as the
// include and naming its own place; a missing file, anchor or argument fails at the include.
TEST(ScenarioScriptTest, includeSplicesAnotherScriptBetweenItsAnchors) {
    test::TempDir dir;
    dir.write("walk.txt",
              "# the start\n"
              "wait 1\n"
              "# the middle part\n"
              "frames 2\n"
              "  wait 3\n"
              "# the end part\n"
              "quit\n");
    // Reaches into walk.txt from its last part, so only "quit" follows the wait when this file is
    // itself included.
    dir.write("outer.txt", "wait 9\ninclude walk.txt from \"# the end\"\n");
    // Includes itself; the limit on nesting is what ends it.
    dir.write("loop.txt", "include loop.txt\n");
    dir.write("broken.txt", "wait 1\ntype \"open\n");
    struct Case {
        const char* line;
        const char* lines;  // each included line as "command@origin", blank between; or the error
        bool error;
    } cases[] = {
        {"include walk.txt", "wait@walk.txt line 2 frames@walk.txt line 4 wait@walk.txt line 5 quit@walk.txt line 7",
         false},
        {"include walk.txt from \"# the middle\"", "frames@walk.txt line 4 wait@walk.txt line 5 quit@walk.txt line 7",
         false},
        {"include walk.txt until \"# the end\"", "wait@walk.txt line 2 frames@walk.txt line 4 wait@walk.txt line 5",
         false},
        // The end is searched after the start only; a blank-indented line still matches.
        {"include walk.txt from frames until wait", "frames@walk.txt line 4", false},
        {"include walk.txt from \"# the end\" until quit", "", false},
        {"include outer.txt", "wait@outer.txt line 1 quit@walk.txt line 7", false},
        {"include walk.txt from \"# nowhere\"", "walk.txt has no line starting with \"# nowhere\"", true},
        {"include walk.txt from \"# the end\" until wait", "no line starting with \"wait\" after \"# the end\"", true},
        {"include gone.txt", "cannot read gone.txt", true},
        {"include broken.txt", "broken.txt line 2: unclosed quote", true},
        {"include loop.txt", "includes nest deeper than", true},
        {"include", "usage: include FILE", true},
        {"include walk.txt from", "usage: include FILE", true},
        {"include walk.txt after x", "'after' is neither from nor until", true},
        {"include walk.txt from \"\"", "from needs a text", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        auto script = parseScenario(std::string("wait 0\n") + c.line + "\nframes 1\n");
        if (c.error) {
            try {
                includeScenarios(script, dir.path().string());
                ADD_FAILURE() << "accepted";
            } catch (const ScenarioError& e) {
                // Even an unclosed quote deep in another file is reported at the include of the
                // outer script; the message names the real place.
                EXPECT_EQ(e.line, 2);
                EXPECT_EQ(e.command, "include");
                EXPECT_NE(std::string(e.what()).find(c.lines), std::string::npos) << e.what();
            }
            continue;
        }
        auto lines = includeScenarios(script, dir.path().string());
        ASSERT_GE(lines.size(), 2u);
        // Lines of the outer script have no origin, and the line after the include keeps its own
        // number however many were put in.
        EXPECT_EQ(lines.front().origin, "");
        EXPECT_EQ(lines.back().command, "frames");
        EXPECT_EQ(lines.back().number, 3);
        std::string got;
        // Leaves out the first and last line, which belong to the outer script. For nested
        // includes the origin names the innermost file, while the number stays that of the
        // outermost include.
        for (size_t i = 1; i + 1 < lines.size(); ++i) {
            EXPECT_EQ(lines[i].number, 2);
            got += (got.empty() ? "" : " ") + lines[i].command + "@" + lines[i].origin;
        }
        EXPECT_EQ(got, c.lines);
    }
}
