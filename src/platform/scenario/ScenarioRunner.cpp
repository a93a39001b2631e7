/*
 * Plays text scripts against a running game in two passes. Compiling turns each line into an
 * action through a table of commands, so a wrong word or argument is reported before anything is
 * played; running then carries the actions out in order and stops at the first that throws. A
 * command is a factory: its outer lambda checks the arguments, and the one it returns acts later
 * with the parsed values. Log lines collected by a listener, and a cursor into them, carry state
 * from one log check to the next.
 */
#include "platform/scenario/ScenarioRunner.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>

#include "platform/app/Runtime.h"
#include "platform/core/FileRead.h"
#include "platform/display/MovieClip.h"
#include "platform/input/KeyCodes.h"
#include "platform/scenario/DisplayDump.h"
#include "platform/text/TextField.h"
#include "platform/time/Random.h"

namespace platform {

namespace {
using Bad = std::invalid_argument;

// Called while a command is compiled, so the exception gets its line number there and the script
// does not start.
void arity(const ScenarioLine& l, size_t min, size_t max, const char* usage) {
    if (l.args.size() < min || l.args.size() > max) throw Bad(std::string("usage: ") + usage);
}

double number(const std::string& s, const char* what) {
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The end test turns down trailing text such as "12px", and the finite test "inf" and "nan",
    // which from_chars accepts as numbers.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v))
        throw Bad(std::string(what) + " is not a number: '" + s + "'");
    return v;
}

bool isCount(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

long count(const std::string& s, const char* what) {
    // Nine digits at most keep the value to 999999999, which fits a 32-bit integer, so stol cannot
    // overflow and callers may cast to int.
    if (!isCount(s) || s.size() > 9) throw Bad(std::string(what) + " is not a whole number: '" + s + "'");
    return std::stol(s);
}

// The rest of a dotted path below `at`. Names repeat (every open location's scene clip is
// unnamed), so each child of the name is tried from the top down, as the player sees them, and
// the first whose rest resolves wins.
std::shared_ptr<DisplayObject> findBelow(const DisplayObjectContainer& at, const std::string& path, size_t start,
                                         int depth) {
    constexpr int kMaxDepth = 64;
    // Bounds the recursion: a path of more than 65 names is reported as not found.
    if (depth > kMaxDepth) return nullptr;
    const size_t dot = path.find('.', start);
    // In "hud.close" the first part is "hud" and the search below it starts at 4. An empty part
    // matches an unnamed child, so "a..b" passes through one.
    const std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    for (int i = at.numChildren() - 1; i >= 0; --i) {
        auto child = at.getChildAt(i);
        if (!child || child->name() != part) continue;
        if (dot == std::string::npos) return child;
        // Goes on instead of giving up, since a lower sibling of the same name may be a container
        // that holds the rest.
        if (!child->isContainer()) continue;
        if (auto found = findBelow(static_cast<const DisplayObjectContainer&>(*child), path, dot + 1, depth + 1))
            return found;
    }
    return nullptr;
}

std::shared_ptr<DisplayObject> findNode(Stage& stage, const std::string& path) {
    if (path == "stage") return stage.self();
    // The leading "stage." is six characters and only a prefix here, unless the stage has a child
    // of that very name, which then takes part in the path.
    if (path.rfind("stage.", 0) == 0 && !stage.getChildByName("stage")) return findBelow(stage, path, 6, 0);
    return findBelow(stage, path, 0, 0);
}

// Tests the node and all its ancestors. A branch that is not on the stage can pass too, so callers
// who need it there test that separately.
bool shown(const DisplayObject& node) {
    for (const DisplayObject* n = &node; n; n = n->parent())
        if (!n->visible()) return false;
    return true;
}

// UTF-8 text split into its characters, each a string of its own.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = text[i];
        // The top bits of the first byte give the length: 0xC3 shifted right by 5 is 6, so two
        // bytes. A stray continuation byte counts as one, which keeps the loop moving, and substr
        // cuts short a sequence that the text breaks off.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

void ensureParent(const std::string& file) {
    auto parent = std::filesystem::path(file).parent_path();
    // A folder that cannot be made raises nothing here; the write that follows fails and reports
    // the file.
    std::error_code ec;
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
}

// One property check of expect-node: "label=over".
struct NodeCheck {
    std::string key, value;
};

// Reads one property as the text that expect-node compares. Properties that any node has come
// first, then the one of text fields, and only then is a clip demanded, so asking a plain node for
// its label is an error, not an empty value.
std::string actual(const DisplayObject& node, const std::string& key) {
    auto* clip = dynamic_cast<const MovieClip*>(&node);
    if (key == "visible") return node.visible() ? "true" : "false";
    if (key == "class") return node.className();
    // Position in the parent's coordinates, rounded to whole units.
    if (key == "x") return std::to_string(std::lround(node.x()));
    if (key == "y") return std::to_string(std::lround(node.y()));
    if (key == "text") {
        auto* field = dynamic_cast<const TextField*>(&node);
        if (!field) throw std::runtime_error("'text' needs a text field, the node is a " + node.className());
        return field->text();
    }
    if (!clip) throw std::runtime_error("'" + key + "' needs a clip, the node is a " + node.className());
    if (key == "label") return clip->currentLabel();
    if (key == "frame") return std::to_string(clip->currentFrame());
    if (key == "playing") return clip->isPlaying() ? "true" : "false";
    // Reached only by a key without a branch above. A key added to the list in expect-node needs
    // its branch here, else a clip would answer it with an empty string.
    return {};
}
}  // namespace

std::string ScenarioResult::describe() const {
    if (ok) return {};
    std::string s = "line " + std::to_string(line);
    if (!origin.empty()) s += " (" + origin + ")";
    if (!command.empty()) s += ": " + command;
    return s + ": " + message;
}

std::shared_ptr<DisplayObject> ScenarioRunner::node(const std::string& path) {
    return findNode(runtime_.stage(), path);
}

ScenarioRunner::ScenarioRunner(Runtime& runtime) : runtime_(runtime), out_(&std::cout) {
    // The listener keeps a pointer to this runner, so the destructor has to remove it and the
    // runner must stay at its address until then.
    listener_ = LogSink::addListener([this](const std::string& line) { logLines_.push_back(line); });
    addBuiltins();
}

ScenarioRunner::~ScenarioRunner() { LogSink::removeListener(listener_); }

// A word registered again replaces the earlier command. The built-in ones are added in the
// constructor, so later calls can override them; programs already compiled keep their old actions.
void ScenarioRunner::addCommand(const std::string& word, ScenarioCommand command) {
    commands_[word] = std::move(command);
}

std::vector<std::pair<ScenarioLine, ScenarioAction>> ScenarioRunner::compile(std::string_view text,
                                                                             const std::string& folder) const {
    std::vector<std::pair<ScenarioLine, ScenarioAction>> program;
    for (auto& line : includeScenarios(parseScenario(text), folder)) {
        auto it = commands_.find(line.command);
        if (it == commands_.end()) throw ScenarioError(line.number, line.command, "unknown command", line.origin);
        try {
            // The factory reads the line before it is moved into the program on the next step, so
            // the two must keep this order.
            ScenarioAction action = it->second(line);
            program.emplace_back(std::move(line), std::move(action));
        } catch (const std::exception& e) {
            throw ScenarioError(line.number, line.command, e.what(), line.origin);
        }
    }
    // Lines after it could never run.
    for (size_t i = 0; i + 1 < program.size(); ++i)
        if (program[i].first.command == "expect-end")
            throw ScenarioError(program[i].first.number, "expect-end",
                                "must be the last command, the lines after it would never run",
                                program[i].first.origin);
    return program;
}

ScenarioResult ScenarioRunner::run(std::string_view text, const std::string& folder) {
    ScenarioResult result;
    std::vector<std::pair<ScenarioLine, ScenarioAction>> program;
    try {
        program = compile(text, folder);
    } catch (const ScenarioError& e) {
        return {false, 1, e.line, e.command, e.what(), e.origin};
    }
    // A runner can play several scripts, and the flags left by the last one must not stop this one
    // early or excuse a quit it did not expect.
    finished_ = false;
    endExpected_ = false;
    // The game ending before the script's end is a failure unless the script says it expects it,
    // else a quit halfway would skip the remaining checks and pass.
    auto ended = [&](size_t next) -> ScenarioResult {
        // `next` is the first line that did not run, so the line before it gets the blame. If the
        // game quits in the third of five commands, this is called with 3: two lines are left, and
        // the third is named.
        size_t left = program.size() - next;
        if (next == 0)
            return {
                false, 1, program.empty() ? 0 : program[0].first.number, "", "the game ended before the first command",
                {}};
        const ScenarioLine& at = program[next - 1].first;
        std::string why = "the game ended here (exit code " + std::to_string(runtime_.exitCode()) + ")";
        why +=
            left ? ", so " + std::to_string(left) + (left == 1 ? " later line" : " later lines") + " did not run" : "";
        return {false, 1, at.number, at.command, why + "; write expect-end where the game is meant to end", at.origin};
    };
    for (size_t i = 0; i < program.size(); ++i) {
        auto& [line, action] = program[i];
        // Tested before the quit below, so a script that has finished is not failed because the
        // game has ended too.
        if (finished_) break;
        // Only expect-end may run once the game is quitting, since that is the state it waits for.
        if (runtime_.quitting() && line.command != "expect-end") return ended(i);
        try {
            action(*this);
        } catch (const std::exception& e) {
            return {false, 1, line.number, line.command, e.what(), line.origin};
        }
    }
    // The loop tests for a quit only before a line, so one caused by the last line is caught here.
    // An expected end passes on the game's own exit code, which may be other than 0.
    if (runtime_.quitting()) {
        if (!endExpected_ && !finished_) return ended(program.size());
        result.exitCode = runtime_.exitCode();
    }
    return result;
}

// The return value serves as a process exit code: 1 for an unreadable file or a failed script,
// else what the run gives. The reasons go to the error stream.
int ScenarioRunner::runFile(const std::string& path) {
    std::string why;
    std::optional<std::string> text = readFileText(path, &why);
    if (!text) {
        std::cerr << "scenario " << path << ": cannot read the file: " << why << "\n";
        return 1;
    }
    // Includes are resolved with the script's own folder, not with the one the program was started
    // in.
    ScenarioResult r = run(*text, std::filesystem::path(path).parent_path().string());
    if (!r.ok) std::cerr << "scenario " << path << ": " << r.describe() << "\n";
    return r.exitCode;
}

void ScenarioRunner::show() {
    if (runtime_.backend().headless()) return;
    // Keeps the window alive under the fake clock too, which never polls on its own.
    runtime_.backend().pollEvents(runtime_);
    // As the game's own loop: a picture is shown once a frame has ticked, not between ticks.
    if (runtime_.frameCount() == shownFrame_) return;
    shownFrame_ = runtime_.frameCount();
    runtime_.presentFrame();
}

// The quit is tested before each tick, so no further frame runs once the game is ending. An n of 0
// does nothing.
void ScenarioRunner::frames(int n) {
    for (int i = 0; i < n && !runtime_.quitting(); ++i) {
        runtime_.runFrames(1);
        show();
    }
}

void ScenarioRunner::wait(double ms) {
    if (runtime_.backend().headless()) {
        runtime_.advance(ms);
        return;
    }
    // With a window, show each frame on the way.
    double frameMs = 1000.0 / runtime_.stage().frameRate();
    // The last slice is cut to what remains: at 40 frames a second a wait of 60 ms goes in steps
    // of 25, 25 and 10. A quit ends the wait early.
    for (double done = 0; done < ms && !runtime_.quitting(); done += frameMs) {
        runtime_.advance(std::min(frameMs, ms - done));
        show();
    }
}

// Takes stage coordinates. The move and the press get a frame each, so hover and pressed states
// can show, but the release gets none: the game's answer to it plays in whatever the caller runs
// next.
void ScenarioRunner::clickAt(Point p) {
    auto& input = runtime_.input();
    input.pointerMove(p.x, p.y);
    frames(1);
    input.pointerDown(p.x, p.y);
    frames(1);
    input.pointerUp(p.x, p.y);
}

// The actions capture their values by copy, because the factory's locals are gone by the time they
// run. Whatever depends on the game, such as a node or the layout, is looked up inside the action
// instead.
void ScenarioRunner::addBuiltins() {
    addCommand("wait", [](const ScenarioLine& l) -> ScenarioAction {
        arity(l, 1, 1, "wait MS");
        double ms = number(l.args[0], "MS");
        if (ms < 0) throw Bad("MS must not be negative");
        return [ms](ScenarioRunner& r) { r.wait(ms); };
    });
    // A later draw then differs from the run's first, as after a restart with another --seed.
    addCommand("seed", [](const ScenarioLine& l) -> ScenarioAction {
        arity(l, 1, 1, "seed N");
        const auto n = static_cast<std::uint64_t>(count(l.args[0], "N"));
        return [n](ScenarioRunner&) { Random::seed(n); };
    });
    addCommand("frames", [](const ScenarioLine& l) -> ScenarioAction {
        arity(l, 1, 1, "frames N");
        int n = static_cast<int>(count(l.args[0], "N"));
        return [n](ScenarioRunner& r) { r.frames(n); };
    });
    addCommand("focus", [](const ScenarioLine& l) -> ScenarioAction {
        arity(l, 1, 1, "focus in|out");
        if (l.args[0] != "in" && l.args[0] != "out") throw std::invalid_argument("focus wants in or out");
        bool active = l.args[0] == "in";
        return [active](ScenarioRunner& r) { r.runtime().stage().setActive(active); };
    });
    addCommand("move", [](const ScenarioLine& l) -> ScenarioAction {
        arity(l, 2, 2, "move X Y");
        Point p{number(l.args[0], "X"), number(l.args[1], "Y")};
        return [p](ScenarioRunner& r) {
            // Mapped when the action runs, so the layout in force at that moment counts, not the
            // one at the start of the script.
            Point s = r.layoutToStage(p);
            r.runtime().input().pointerMove(s.x, s.y);
        };
    });
    addCommand("down", [](const ScenarioLine& l) -> ScenarioAction {
        arity(l, 0, 0, "down");
        return [](ScenarioRunner& r) {
            auto& in = r.runtime().input();
            // Presses where the input router has the pointer, so a move line has to come first to
            // choose the place.
            in.pointerDown(in.mouseX(), in.mouseY());
        };
    });
    addCommand("up", [](const ScenarioLine& l) -> ScenarioAction {
        arity(l, 0, 0, "up");
        return [](ScenarioRunner& r) {
            auto& in = r.runtime().input();
            in.pointerUp(in.mouseX(), in.mouseY());
        };
    });
    addCommand("click", [](const ScenarioLine& l) -> ScenarioAction {
        arity(l, 2, 2, "click X Y");
        Point p{number(l.args[0], "X"), number(l.args[1], "Y")};
        return [p](ScenarioRunner& r) { r.clickAt(r.layoutToStage(p)); };
    });
    addCommand("wheel", [](const ScenarioLine& l) -> ScenarioAction {
        arity(l, 3, 3, "wheel X Y DELTA");
        Point p{number(l.args[0], "X"), number(l.args[1], "Y")};
        double delta = number(l.args[2], "DELTA");
        // Parsed as a number and then tested for being whole, since count takes digits only and
        // would turn down the minus sign: "-3" passes, "1.5" does not.
        if (delta != std::trunc(delta) || std::abs(delta) > 1000)
            throw Bad("DELTA must be a whole number from -1000 to 1000");
        return [p, delta](ScenarioRunner& r) {
            Point s = r.layoutToStage(p);
            auto& in = r.runtime().input();
            in.pointerMove(s.x, s.y);
            in.wheel(s.x, s.y, static_cast<int>(delta));
        };
    });
    addCommand("pinch", [](const ScenarioLine& l) -> ScenarioAction {
        arity(l, 4, 4, "pinch X Y SCALEX SCALEY");
        Point p{number(l.args[0], "X"), number(l.args[1], "Y")};
        double sx = number(l.args[2], "SCALEX"), sy = number(l.args[3], "SCALEY");
        if (sx <= 0 || sy <= 0) throw Bad("SCALEX and SCALEY must be above 0");
        return [p, sx, sy](ScenarioRunner& r) {
            Point s = r.layoutToStage(p);
            r.runtime().input().zoom(s.x, s.y, sx, sy);
        };
    });
    addCommand("click-node", [](const ScenarioLine& l) -> ScenarioAction {
        arity(l, 1, 1, "click-node PATH");
        std::string path = l.args[0];
        return [path](ScenarioRunner& r) {
            Stage& stage = r.runtime().stage();
            // Looked up when the line runs, as the tree changes while the script plays and the
            // node may not exist at the start.
            auto node = findNode(stage, path);
            if (!node || node->stage() != &stage) throw std::runtime_error("no node '" + path + "' on the stage");
            if (!shown(*node)) throw std::runtime_error("node '" + path + "' is hidden");
            Rectangle b = node->getBounds(&stage);
            if (b.isEmpty()) throw std::runtime_error("node '" + path + "' has no size");
            // The bounds are in stage coordinates already, so they do not go through layoutToStage
            // as the points of click do. The click goes to the centre of the box, whatever lies on
            // top there.
            r.clickAt({b.x + b.width / 2, b.y + b.height / 2});
        };
    });
    addCommand("key", [](const ScenarioLine& l) -> ScenarioAction {
        arity(l, 1, 1, "key [ctrl+][shift+][alt+]NAME");
        auto chord = KeyCodes::parseChord(l.args[0]);
        if (!chord) throw Bad("unknown key '" + l.args[0] + "'");
        KeyChord k = *chord;
        return [k](ScenarioRunner& r) {
            auto& in = r.runtime().input();
            // Modifier keys go down first and up last, as on a keyboard.
            std::vector<unsigned> mods;
            // What is down at the moment, updated before each modifier's own key call. For
            // ctrl+shift+A the router gets control, shift and A down, then after a frame A, shift
            // and control up.
            Modifiers held;
            auto press = [&](bool on, unsigned code) {
                if (code == KeyCodes::CONTROL) held.ctrl = on;
                if (code == KeyCodes::SHIFT) held.shift = on;
                if (code == KeyCodes::ALTERNATE) held.alt = on;
            };
            if (k.modifiers.ctrl) mods.push_back(KeyCodes::CONTROL);
            if (k.modifiers.shift) mods.push_back(KeyCodes::SHIFT);
            if (k.modifiers.alt) mods.push_back(KeyCodes::ALTERNATE);
            for (unsigned m : mods) {
                press(true, m);
                in.setModifiers(held);
                in.keyDown(m);
            }
            in.keyDown(k.keyCode, KeyCodes::charCode(k.keyCode, held.shift));
            r.frames(1);
            // The modifiers are released only after this, so the release gets the same character
            // code as the press.
            in.keyUp(k.keyCode, KeyCodes::charCode(k.keyCode, held.shift));
            for (auto it = mods.rbegin(); it != mods.rend(); ++it) {
                press(false, *it);
                in.setModifiers(held);
                in.keyUp(*it);
            }
        };
    });
    addCommand("type", [](const ScenarioLine& l) -> ScenarioAction {
        std::string text = scenarioText(l);
        if (text.empty()) throw Bad("usage: type TEXT");
        return [text](ScenarioRunner& r) {
            // One input call per character, as if typed, but with no frame between them: the whole
            // text arrives before the game ticks again.
            for (const auto& c : characters(text)) r.runtime().input().textInput(c);
        };
    });
    addCommand("screenshot", [](const ScenarioLine& l) -> ScenarioAction {
        arity(l, 1, 1, "screenshot FILE");
        std::string file = l.args[0];
        return [file](ScenarioRunner& r) {
            // Folders are made when the line runs, so a script that does not compile leaves
            // nothing on disk.
            ensureParent(file);
            if (!r.runtime().renderFrame().writePng(file)) throw std::runtime_error("cannot write '" + file + "'");
        };
    });
    addCommand("dump", [](const ScenarioLine& l) -> ScenarioAction {
        arity(l, 0, 1, "dump [FILE]");
        std::string file = l.args.empty() ? "" : l.args[0];
        return [file](ScenarioRunner& r) {
            std::string text = dumpTree(r.runtime().stage());
            if (file.empty()) {
                r.output() << text << std::flush;
                return;
            }
            ensureParent(file);
            // Binary mode keeps the newlines as they are on Windows too, so dumps from different
            // systems can be compared.
            std::ofstream out(file, std::ios::binary);
            out << text;
            // Tested after the write, because a stream that failed to open fails the write as well
            // and one test covers both.
            if (!out) throw std::runtime_error("cannot write '" + file + "'");
        };
    });
    addCommand("expect-log", [](const ScenarioLine& l) -> ScenarioAction {
        if (l.args.empty()) throw Bad("usage: expect-log REGEX [MS]");
        double ms = 1000;
        std::string source = scenarioText(l);
        // A last argument of digits only is the time limit, but only behind another argument:
        // "expect-log 42" looks for 42, while "expect-log score 42" looks for "score" within 42
        // ms.
        if (l.args.size() >= 2 && isCount(l.args.back())) {
            ms = static_cast<double>(count(l.args.back(), "MS"));
            // The time is taken off both the arguments and the raw rest, so that scenarioText sees
            // a line without it: "door opened 500" loses three characters and then the blank,
            // leaving "door opened".
            ScenarioLine head = l;
            head.args.pop_back();
            head.rest = l.rest.substr(0, l.rest.size() - l.args.back().size());
            while (!head.rest.empty() && (head.rest.back() == ' ' || head.rest.back() == '\t')) head.rest.pop_back();
            source = scenarioText(head);
        }
        std::shared_ptr<std::regex> re;
        try {
            // Compiled once, while the script is, so a bad pattern stops it before it starts.
            // Copies of the action share the one pattern.
            re = std::make_shared<std::regex>(source);
        } catch (const std::regex_error& e) {
            throw Bad("bad pattern '" + source + "': " + e.what());
        }
        return [re, source, ms](ScenarioRunner& r) {
            const double step = 10;
            // Looks at the log before letting time pass, so a line already there matches at once
            // and a limit of 0 still gets one look. With 25 ms the waits are 10, 10 and 5, and a
            // last look follows.
            for (double waited = 0;; waited += step) {
                const auto& lines = r.logLines();
                for (size_t i = r.logCursor(); i < lines.size(); ++i) {
                    if (std::regex_search(lines[i], *re)) {
                        // The next expect-log starts behind this match, so a series of them checks
                        // order, and the same line cannot satisfy two. Lines skipped on the way
                        // are passed over too; without a match the cursor stays.
                        r.setLogCursor(i + 1);
                        return;
                    }
                }
                if (waited >= ms || r.runtime().quitting()) break;
                r.wait(std::min(step, ms - waited));
            }
            std::string msg = "no log line matched /" + source + "/ within " + std::to_string(long(ms)) + " ms";
            if (r.runtime().quitting()) msg += " (the game ended)";
            const auto& lines = r.logLines();
            // Shows at most five lines and none before the cursor, since those were not searched:
            // with 12 lines and the cursor at 9 it starts at 9, not at 7.
            size_t from = std::max(r.logCursor(), lines.size() > 5 ? lines.size() - 5 : size_t(0));
            if (from < lines.size()) {
                msg += "; last lines:";
                for (size_t i = from; i < lines.size(); ++i) msg += "\n    " + lines[i];
            }
            throw std::runtime_error(msg);
        };
    });
    // The absence of a line over the whole run so far (a walk that must never use a control).
    addCommand("expect-no-log", [](const ScenarioLine& l) -> ScenarioAction {
        if (l.args.empty()) throw Bad("usage: expect-no-log REGEX");
        std::string source = scenarioText(l);
        std::shared_ptr<std::regex> re;
        try {
            re = std::make_shared<std::regex>(source);
        } catch (const std::regex_error& e) {
            throw Bad("bad pattern '" + source + "': " + e.what());
        }
        return [re, source](ScenarioRunner& r) {
            // Goes through the log from its first line and neither uses nor moves the cursor, so
            // it can stand anywhere between expect-log lines. It looks once, without waiting.
            for (const auto& line : r.logLines())
                if (std::regex_search(line, *re))
                    throw std::runtime_error("a log line matched /" + source + "/: " + line);
        };
    });
    addCommand("expect-node", [](const ScenarioLine& l) -> ScenarioAction {
        if (l.args.size() < 2) throw Bad("usage: expect-node PATH KEY=VALUE...");
        std::string path = l.args[0];
        std::vector<NodeCheck> checks;
        for (size_t i = 1; i < l.args.size(); ++i) {
            // Split at the first equals sign, so a value may hold more of them: "text=a=b" expects
            // "a=b".
            size_t eq = l.args[i].find('=');
            if (eq == std::string::npos) throw Bad("'" + l.args[i] + "' is not KEY=VALUE");
            NodeCheck c{l.args[i].substr(0, eq), l.args[i].substr(eq + 1)};
            static const char* keys[] = {"label", "frame", "visible", "playing", "class", "x", "y", "text"};
            bool known = false;
            for (auto* k : keys) known = known || c.key == k;
            if (!known)
                throw Bad("unknown property '" + c.key + "' (label, frame, visible, playing, class, x, y, text)");
            checks.push_back(std::move(c));
        }
        return [path, checks](ScenarioRunner& r) {
            auto node = findNode(r.runtime().stage(), path);
            // Looks at the node as it is now, without waiting. A hidden node is accepted, unlike
            // in click-node, so that visible=false can be checked.
            if (!node) throw std::runtime_error("no node '" + path + "'");
            for (const auto& c : checks) {
                // Compared as text, so a number has to be written as it is printed: "frame=07"
                // does not match 7.
                std::string got = actual(*node, c.key);
                if (got != c.value)
                    throw std::runtime_error(path + " " + c.key + " is '" + got + "', expected '" + c.value + "'");
            }
        };
    });
    addCommand("expect-end", [](const ScenarioLine& l) -> ScenarioAction {
        arity(l, 0, 1, "expect-end [MS]");
        double ms = l.args.empty() ? 1000 : static_cast<double>(count(l.args[0], "MS"));
        return [ms](ScenarioRunner& r) {
            // Lets the game run on in steps of 10 ms until it quits. If it is already quitting the
            // loop is skipped, so even a limit of 0 passes.
            for (double waited = 0; !r.runtime().quitting(); waited += 10) {
                if (waited >= ms)
                    throw std::runtime_error("the game did not end within " + std::to_string(long(ms)) + " ms");
                r.wait(std::min(10.0, ms - waited));
            }
            // Set only once the game is seen quitting; run then takes the end as a success.
            r.endExpected_ = true;
        };
    });
    addCommand("quit", [](const ScenarioLine& l) -> ScenarioAction {
        arity(l, 0, 0, "quit");
        return [](ScenarioRunner& r) { r.finish(); };
    });
    addCommand("close-window", [](const ScenarioLine& l) -> ScenarioAction {
        arity(l, 0, 0, "close-window");
        // If the game does quit on this, the script needs an expect-end behind it, else run
        // reports that the game ended here.
        return [](ScenarioRunner& r) { r.runtime().quitRequested(); };
    });
}

}  // namespace platform
