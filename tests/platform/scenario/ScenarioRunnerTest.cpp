/*
 * Runs short scripts through a ScenarioRunner over a real Runtime that has a fake clock and no
 * video backend, then checks what came of them: the line, message and exit code of the result, the
 * events that reached the display tree, the frame count, the log and the written files. The
 * fixture puts a grey box on the stage, and handlers add to one list of events while run() works.
 * A script is compiled whole before its first command acts, so frame counts tell a rejected script
 * from one that failed midway. Console echo and the random seed are static state, put back after
 * use.
 */
#include "platform/scenario/ScenarioRunner.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/app/Runtime.h"
#include "platform/core/LogSink.h"
#include "platform/display/Shape.h"
#include "platform/events/InputEvents.h"
#include "platform/support/TempDir.h"
#include "platform/time/Random.h"
#include "platform/time/TimeSource.h"

using namespace platform;

// Member order matters here: the runner keeps working on the runtime it is given, so the runtime
// is built before it and destroyed after it. options() is called while the first member is being
// built, when no other field exists yet, so it must not read any of them.
class ScenarioRunnerTest : public ::testing::Test {
protected:
    // Builds stage > panel > box. The box covers x 200 to 300 and y 100 to 150, so its centre is
    // (250, 125), the point that the click and screenshot tests rely on.
    ScenarioRunnerTest() {
        LogSink::setConsoleEcho(false);
        box->setName("box");
        box->graphics().beginFill(0x808080);
        box->graphics().drawRect(0, 0, 100, 50);
        box->graphics().endFill();
        box->setPosition(200, 100);
        panel->setName("panel");
        panel->addChild(box);
        runtime.stage().addChild(panel);
    }
    ~ScenarioRunnerTest() override { LogSink::setConsoleEcho(true); }

    RuntimeOptions options() {
        RuntimeOptions o;
        o.fakeClock = true;
        o.width = 640, o.height = 480;
        return o;
    }
    // Adds a listener that appends one line per event, such as "keyDown 65 ctrl shift 'A'" or
    // "textInput h"; an event of another class leaves just its type. The type is captured by copy
    // because the parameter is a reference that may be gone when the event arrives.
    void record(DisplayObject& node, const std::string& type) {
        node.addEventListener(type, Handler::fn([this, type](Event& e) {
                                  std::string line = type;
                                  if (auto* k = dynamic_cast<KeyboardEvent*>(&e)) {
                                      line += " " + std::to_string(k->keyCode) + (k->ctrlKey ? " ctrl" : "") +
                                              (k->shiftKey ? " shift" : "");
                                      // Keys without a character, such as the modifiers, have
                                      // charCode 0 and get no quoted part.
                                      if (k->charCode) line += " '" + std::string(1, char(k->charCode)) + "'";
                                  }
                                  if (auto* t = dynamic_cast<TextEvent*>(&e)) line += " " + t->text;
                                  events.push_back(line);
                              }));
    }

    Runtime runtime{options(), nullptr};
    std::shared_ptr<Sprite> panel = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> box = std::make_shared<Sprite>();
    ScenarioRunner runner{runtime};
    std::vector<std::string> events;
};

TEST_F(ScenarioRunnerTest, clickNodePressesAndReleasesOnTheNodeWithAFrameBetween) {
    for (auto type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK}) record(*box, type);
    auto before = runtime.frameCount();
    ScenarioResult r = runner.run("click-node panel.box\n");
    ASSERT_TRUE(r.ok) << r.describe();
    EXPECT_EQ(events, (std::vector<std::string>{"mouseDown", "mouseUp", "click"}));
    // The one command moves the game on by two frames itself; the script has no frames line.
    EXPECT_EQ(runtime.frameCount() - before, 2u);
    // The pointer goes to the middle of the box: 200 + 100 / 2 = 250 and 100 + 50 / 2 = 125.
    EXPECT_DOUBLE_EQ(runtime.input().mouseX(), 250);
    EXPECT_DOUBLE_EQ(runtime.input().mouseY(), 125);
}

TEST_F(ScenarioRunnerTest, clickNodeFailsOnMissingOrHiddenNodes) {
    // The good first line shows that the reported number is the line in the script, counted from
    // 1. A missing node is a failure of the running command, not of compiling.
    ScenarioResult r = runner.run("frames 1\nclick-node panel.nothing\n");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.line, 2);
    EXPECT_EQ(r.describe(), "line 2: click-node: no node 'panel.nothing' on the stage");
    // Only the parent is hidden, yet the box counts as hidden too. The path may also begin with
    // the stage itself.
    panel->setVisible(false);
    r = runner.run("click-node stage.panel.box\n");
    EXPECT_EQ(r.describe(), "line 1: click-node: node 'stage.panel.box' is hidden");
}

// Unnamed scenes, as open locations are: a path goes on through the topmost whose children
// hold the rest of it.
TEST_F(ScenarioRunnerTest, aPathThroughRepeatedNamesReachesTheTopmostBranchThatHoldsItsRest) {
    // Adds an unnamed holder with a "room" and one named part in it on top of the panel's earlier
    // children. The holder has no name, so a path through it has nothing between two dots, as in
    // "panel..room.lid". The y of 300 keeps the parts clear of the box.
    auto scene = [this](const std::string& inner, double x) {
        auto holder = std::make_shared<Sprite>(), room = std::make_shared<Sprite>();
        auto part = std::make_shared<Sprite>();
        part->setName(inner);
        part->graphics().beginFill(0x808080);
        part->graphics().drawRect(0, 0, 20, 20);
        part->graphics().endFill();
        part->setPosition(x, 300);
        room->setName("room");
        room->addChild(part);
        holder->addChild(room);
        panel->addChild(holder);
        return part;
    };
    // Later scenes lie above earlier ones, so "twin" is topmost. Its room holds no lid, so the
    // path to the lid falls back to "above"; a door is in both "below" and "twin", and the upper
    // one wins. The x values 10, 400 and 200 keep the 20 wide parts from covering each other, so a
    // click lands on the part it was aimed at.
    auto below = scene("door", 10);
    auto above = scene("lid", 400);
    auto twin = scene("door", 200);
    for (const auto& [node, name] : {std::pair{below, "below"}, std::pair{above, "above"}, std::pair{twin, "twin"}})
        node->addEventListener(MouseEvent::CLICK,
                               Handler::fn([this, name = std::string(name)](Event&) { events.push_back(name); }));
    ScenarioResult r = runner.run("click-node panel..room.lid\nclick-node panel..room.door\n");
    ASSERT_TRUE(r.ok) << r.describe();
    EXPECT_EQ(events, (std::vector<std::string>{"above", "twin"})) << "the topmost branch that holds the rest";
    r = runner.run("click-node panel..room.none\n");
    EXPECT_EQ(r.describe(), "line 1: click-node: no node 'panel..room.none' on the stage");
}

TEST_F(ScenarioRunnerTest, expectLogWaitsForLateLinesUpToItsLimit) {
    // The line is due at 300 ms of the fake clock. The first script gives up after 100 ms, and the
    // second, without a limit of its own, waits on from there.
    callLater(300, [] { LogSink::write("Loader > late line"); });
    ScenarioResult r = runner.run("expect-log late 100\n");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("no log line matched /late/ within 100 ms"), std::string::npos) << r.message;
    r = runner.run("expect-log late\n");
    ASSERT_TRUE(r.ok) << r.describe();
    // The wait ends soon after the line is written: the clock stands between 300 and 330 ms, not
    // at the end of some longer limit.
    EXPECT_GE(runtime.clock().nowMs(), 300);
    EXPECT_LT(runtime.clock().nowMs(), 330);
}

TEST_F(ScenarioRunnerTest, expectLogSearchesOnlyAfterThePreviousMatch) {
    LogSink::write("A > one");
    LogSink::write("B > two");
    // Matching "two" moves the search past both lines, so the "one" before it no longer counts and
    // the second command runs out of its 50 ms.
    ScenarioResult r = runner.run("expect-log two\nexpect-log one 50\n");
    EXPECT_EQ(r.line, 2) << r.describe();
    LogSink::write("C > one again");
    // A limit of 0 still looks at lines already in the log. The anchors show that the pattern is
    // tried against the whole line, "C > one again".
    r = runner.run("expect-log ^C.*again$ 0\n");
    EXPECT_TRUE(r.ok) << r.describe();
}

TEST_F(ScenarioRunnerTest, expectNoLogLooksAtTheWholeRunSoFar) {
    LogSink::write("Minigame \"mgLock\": the skip is answered btnNo");
    LogSink::write("B > later");
    // The cursor of expect-log has passed the line: the absence is still judged over every line.
    ScenarioResult r = runner.run("expect-log later\nexpect-no-log hint\nexpect-no-log \"skip is answered\"\n");
    EXPECT_EQ(r.line, 3) << r.describe();
    EXPECT_NE(r.message.find("matched /skip is answered/: Minigame \"mgLock\""), std::string::npos) << r.message;
}

// A failing line of an included file names the include and its own place there; the file is
// found beside the script that includes it.
TEST_F(ScenarioRunnerTest, includedLinesRunAndTheirFailuresNameTheirFile) {
    test::TempDir dir;
    dir.write("parts/walk.txt", "# a part\nframes 2\nexpect-node panel.box label=over\n");
    dir.write("parts/main.txt", "frames 1\ninclude walk.txt\n");
    // runFile() reports a failure on stderr and returns the exit code, so the text has to be
    // captured to be checked.
    testing::internal::CaptureStderr();
    EXPECT_EQ(runner.runFile(dir / "parts/main.txt"), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("line 2 (walk.txt line 3): expect-node: 'label' needs a clip"), std::string::npos) << err;
    // One frame from the main script and two from the included part ran before the expectation
    // failed, which makes 3.
    EXPECT_EQ(runtime.frameCount(), 3u);
    // A bad included line is found before anything runs.
    dir.write("parts/walk.txt", "fly away\n");
    // A script given as text has no place of its own, so the folder in which includes are looked
    // up is passed along.
    EXPECT_EQ(runner.run("frames 1\ninclude walk.txt\n", (dir.path() / "parts").string()).describe(),
              "line 2 (walk.txt line 1): fly: unknown command");
    EXPECT_EQ(runtime.frameCount(), 3u);
}

TEST_F(ScenarioRunnerTest, pointerCommandsGoThroughTheLayoutMapping) {
    // Script points are in layout coordinates. The mapping treats x and y differently, so a swap
    // or a skipped step would show: (110, 55) becomes (220, 111), which lies in the box.
    runner.setLayoutToStage([](Point p) { return Point{p.x * 2, p.y * 2 + 1}; });
    ScenarioResult r = runner.run("move 110 55\n");
    ASSERT_TRUE(r.ok) << r.describe();
    EXPECT_DOUBLE_EQ(runtime.input().mouseX(), 220);
    EXPECT_DOUBLE_EQ(runtime.input().mouseY(), 111);
    record(*box, MouseEvent::MOUSE_DOWN);
    // Without coordinates the press happens where the earlier run left the pointer, over the box.
    // Only the press is recorded, so the release adds no entry.
    r = runner.run("down\nup\n");
    EXPECT_EQ(events, (std::vector<std::string>{"mouseDown"}));
}

// The wheel and the pinch reach the node under their mapped point, with their own numbers.
TEST_F(ScenarioRunnerTest, wheelAndPinchGoToTheNodeUnderTheirPoint) {
    runner.setLayoutToStage([](Point p) { return Point{p.x * 2, p.y * 2}; });
    std::vector<std::string> got;
    box->addEventListener(MouseEvent::MOUSE_WHEEL, Handler::fn([&](Event& e) {
                              auto& m = static_cast<MouseEvent&>(e);
                              got.push_back("wheel " + std::to_string(m.delta) + " at " +
                                            std::to_string(int(m.stageX)) + "," + std::to_string(int(m.stageY)));
                          }));
    box->addEventListener(GestureEvent::GESTURE_ZOOM, Handler::fn([&](Event& e) {
                              auto& g = static_cast<GestureEvent&>(e);
                              std::ostringstream line;
                              line << "pinch " << g.scaleX << "/" << g.scaleY << " at " << g.stageX << "," << g.stageY;
                              got.push_back(line.str());
                          }));
    // With the doubling map, (110, 55) becomes (220, 110) and (120, 60) becomes (240, 120), both
    // in the box, while (10, 10) becomes (20, 20), outside it.
    ScenarioResult r = runner.run("wheel 110 55 -3\npinch 120 60 1.5 1.3\nwheel 10 10 3\n");
    ASSERT_TRUE(r.ok) << r.describe();
    EXPECT_EQ(got, (std::vector<std::string>{"wheel -3 at 220,110", "pinch 1.5/1.3 at 240,120"}))
        << "the last wheel turns over nothing of the box";
    EXPECT_DOUBLE_EQ(runtime.input().mouseX(), 20) << "the wheel moves the pointer to its point";

    struct Bad {
        const char* line;
        const char* message;
    } bad[] = {
        {"wheel 1 2", "line 1: wheel: usage: wheel X Y DELTA"},
        {"wheel 1 2 1.5", "line 1: wheel: DELTA must be a whole number from -1000 to 1000"},
        {"pinch 1 2 0 1", "line 1: pinch: SCALEX and SCALEY must be above 0"},
        {"pinch 1 2 x 1", "line 1: pinch: SCALEX is not a number: 'x'"},
    };
    for (const auto& c : bad) EXPECT_EQ(runner.run(std::string(c.line) + "\n").describe(), c.message);
}

TEST_F(ScenarioRunnerTest, keysPressModifiersAroundTheKeyAndTypeSendsCharacters) {
    Stage& stage = runtime.stage();
    record(stage, KeyboardEvent::KEY_DOWN);
    record(stage, KeyboardEvent::KEY_UP);
    record(stage, TextEvent::TEXT_INPUT);
    // Modifiers go down in the order written and come up in reverse after the key. The flags
    // already include the key the event is about: the ctrl press carries ctrl, and its release no
    // longer does. The typed text is sent one character at a time, so "é" arrives whole although
    // it takes two bytes in UTF-8.
    ScenarioResult r = runner.run("key ctrl+shift+A\nkey 5\ntype hé\n");
    ASSERT_TRUE(r.ok) << r.describe();
    EXPECT_EQ(events, (std::vector<std::string>{"keyDown 17 ctrl", "keyDown 16 ctrl shift", "keyDown 65 ctrl shift 'A'",
                                                "keyUp 65 ctrl shift 'A'", "keyUp 16 ctrl", "keyUp 17",
                                                "keyDown 53 '5'", "keyUp 53 '5'", "textInput h", "textInput é"}));
    EXPECT_FALSE(runtime.input().modifiers().ctrl);
}

TEST_F(ScenarioRunnerTest, expectNodeComparesClipAndNodeProperties) {
    // One line may check several properties, and values are compared as text, so a boolean is
    // written true or false.
    ScenarioResult r = runner.run("expect-node panel.box visible=true class=Sprite\n");
    EXPECT_TRUE(r.ok) << r.describe();
    r = runner.run("expect-node panel.box visible=false\n");
    EXPECT_EQ(r.describe(), "line 1: expect-node: panel.box visible is 'true', expected 'false'");
    r = runner.run("expect-node panel.box label=up\n");
    EXPECT_NE(r.message.find("needs a clip"), std::string::npos) << r.message;
}

TEST_F(ScenarioRunnerTest, quitEndsTheScriptAndLaterCommandsDoNotRun) {
    // If the second line ran, its pattern would find nothing within 10 ms and fail the script, so
    // a passing result proves that it was skipped.
    ScenarioResult r = runner.run("quit\nexpect-log never 10\n");
    EXPECT_TRUE(r.ok) << r.describe();
    EXPECT_EQ(r.exitCode, 0);
}

// The game ending is only a pass where the script says it expects it; anywhere else the
// lines after it would be skipped unseen.
TEST_F(ScenarioRunnerTest, theGameMayEndOnlyWhereTheScriptExpectsIt) {
    struct Case {
        const char* script;
        double quitAt;        // when the game quits by itself (ms; 0: never, -1: before the script)
        int code;             // with this exit code
        const char* failure;  // empty: passes
        int exitCode;
    } cases[] = {
        {"close-window\nexpect-end\n", 0, 0, "", 0},
        {"wait 30\nexpect-end 100\n", 50, 3, "", 3},
        {"close-window\nexpect-node panel.box visible=true\nframes 1\n", 0, 0,
         "line 1: close-window: the game ended here (exit code 0), so 2 later lines did not run; write expect-end "
         "where the game is meant to end",
         1},
        {"frames 1\nwait 100\nexpect-node panel.box visible=false\n", 50, 2,
         "line 2: wait: the game ended here (exit code 2), so 1 later line did not run; write expect-end where the "
         "game is meant to end",
         1},
        {"frames 1\nclose-window\n", 0, 0,
         "line 2: close-window: the game ended here (exit code 0); write expect-end where the game is meant to end", 1},
        {"expect-end 40\n", 0, 0, "line 1: expect-end: the game did not end within 40 ms", 1},
        {"expect-end 40\n", 60, 0, "line 1: expect-end: the game did not end within 40 ms", 1},
        {"frames 1\n", -1, 0, "line 1: the game ended before the first command", 1},
        {"# nothing to run\n", -1, 0, "line 0: the game ended before the first command", 1},
        {"expect-log never 200\n", 50, 0,
         "line 1: expect-log: no log line matched /never/ within 200 ms (the game ended)", 1},
    };
    for (const Case& c : cases) {
        // Each case may end its game, so each gets a runtime and a runner of its own.
        Runtime game{options(), nullptr};
        ScenarioRunner r{game};
        if (c.quitAt < 0) game.quit(c.code);
        // The quit is put on the game's own scheduler, so it comes while the script is waiting.
        if (c.quitAt > 0) game.scheduler().at(c.quitAt, [&game, &c] { game.quit(c.code); });
        ScenarioResult result = r.run(c.script);
        // describe() gives an empty text for a script that passed, so one comparison serves for
        // both outcomes.
        EXPECT_EQ(result.describe(), c.failure) << c.script;
        EXPECT_EQ(result.exitCode, c.exitCode) << c.script;
    }
}

TEST_F(ScenarioRunnerTest, expectEndMustBeTheLastCommand) {
    // The position of expect-end is checked while compiling: the two frames in front of it do not
    // run either.
    ScenarioResult r = runner.run("frames 2\nexpect-end\nframes 1\n");
    EXPECT_EQ(r.describe(), "line 2: expect-end: must be the last command, the lines after it would never run");
    EXPECT_EQ(runtime.frameCount(), 0u);
    EXPECT_EQ(runner.run("expect-end soon\n").describe(), "line 1: expect-end: MS is not a whole number: 'soon'");
}

TEST_F(ScenarioRunnerTest, badScriptRunsNothing) {
    ScenarioResult r = runner.run("frames 5\nfly away\n");
    EXPECT_EQ(r.describe(), "line 2: fly: unknown command");
    EXPECT_EQ(runtime.frameCount(), 0u);
}

TEST_F(ScenarioRunnerTest, aScriptThatCannotBeReadFailsWithoutRunningAnything) {
    test::TempDir dir;
    // A folder is tried as well as a missing file because on Linux a stream may open a folder and
    // fail only when reading from it.
    std::filesystem::create_directories(dir.path() / "folder.txt");
    for (const std::string& path : {dir / "folder.txt", dir / "missing.txt"}) {
        testing::internal::CaptureStderr();
        EXPECT_NE(runner.runFile(path), 0) << path;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("scenario " + path + ": cannot read the file"),
                  std::string::npos);
    }
    EXPECT_EQ(runtime.frameCount(), 0u);
}

TEST_F(ScenarioRunnerTest, addedCommandsRunLikeBuiltIns) {
    int seen = 0;
    runner.addCommand("poke", [&seen](const ScenarioLine& l) -> ScenarioAction {
        if (l.args.size() != 1) throw std::invalid_argument("usage: poke N");
        int n = std::stoi(l.args[0]);
        // The number is captured by value, as the parsed line need not last until the action runs.
        // The two lines add up to 2 + 3 = 5.
        return [&seen, n](ScenarioRunner&) { seen += n; };
    });
    ScenarioResult r = runner.run("poke 2\npoke 3\n");
    EXPECT_TRUE(r.ok) << r.describe();
    EXPECT_EQ(seen, 5);
    EXPECT_EQ(runner.run("poke\n").describe(), "line 1: poke: usage: poke N");
}

// "seed" reseeds the program's random source where the script says, as --seed does at the start.
TEST_F(ScenarioRunnerTest, seedReseedsTheRandomSourceWhenItsLineRuns) {
    // Takes the first number that follows seed 42, then moves the source to another seed, so the
    // script's own line must bring the same number back.
    Random::seed(42);
    const double first = Random::next();
    Random::seed(1);
    ScenarioResult r = runner.run("seed 42\n");
    ASSERT_TRUE(r.ok) << r.describe();
    EXPECT_EQ(Random::seedValue(), 42u);
    EXPECT_EQ(Random::next(), first);
    // The seed is read while compiling but set only when the line runs, so the refused script
    // leaves 42 in place.
    EXPECT_EQ(runner.run("frames 1\nseed -3\n").describe(), "line 2: seed: N is not a whole number: '-3'");
    EXPECT_EQ(Random::seedValue(), 42u) << "a bad script seeds nothing";
    EXPECT_EQ(runner.run("seed\n").describe(), "line 1: seed: usage: seed N");
    // The source is shared by the whole process, so later tests get the default seed back.
    Random::seed(Random::DEFAULT_SEED);
}

TEST_F(ScenarioRunnerTest, screenshotAndDumpWriteFiles) {
    // The process id keeps test processes that run side by side apart. The folder is cleared first
    // because an id can come round again.
    auto dir = std::filesystem::temp_directory_path() / ("hopa-scenario-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // The "shots" folder does not exist yet, so the command has to create it.
    std::string png = (dir / "shots" / "a.png").string();
    std::string txt = (dir / "tree.txt").string();
    ScenarioResult r = runner.run("screenshot " + png + "\ndump " + txt + "\n");
    ASSERT_TRUE(r.ok) << r.describe();
    auto shot = BitmapData::decodeFile(png);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 640);
    EXPECT_EQ(shot->height(), 480);
    EXPECT_EQ(shot->getPixel(250, 125), 0x808080u);
    std::ifstream in(txt);
    std::stringstream s;
    s << in.rdbuf();
    // rfind() limited to position 0 tests whether the text starts with this.
    EXPECT_EQ(s.str().rfind("stage Stage visible", 0), 0u) << s.str();
    std::filesystem::remove_all(dir);
}
