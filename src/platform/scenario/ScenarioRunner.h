#pragma once
// Runs scenario scripts against a runtime: pointer and key input in layout
// coordinates, time and frames, screenshots, tree dumps and expectations on
// the log and on nodes. The whole script is checked before the first command
// runs, so a typo fails at once with its line number.
//
// Implemented: [x] wait, frames, move, down, up, click, wheel, pinch, click-node, key, type,
//              screenshot, dump, expect-log, expect-no-log, expect-node (text= reads a text
//              field), expect-end, quit; [x] include lines; [x] commands added by the game.
// Missing:     [ ] right button and drag commands.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/LogSink.h"
#include "platform/display/Geometry.h"
#include "platform/scenario/ScenarioScript.h"

namespace platform {

class DisplayObject;
class Runtime;
class ScenarioRunner;

/// A checked command, ready to run; throws a std::exception to fail the script.
using ScenarioAction = std::function<void(ScenarioRunner&)>;
/// Checks one line's arguments and answers its action; throws std::invalid_argument
/// (or any std::exception) naming what is wrong.
using ScenarioCommand = std::function<ScenarioAction(const ScenarioLine&)>;

struct ScenarioResult {
    bool ok = true;
    int exitCode = 0;
    int line = 0;         // of the failed command
    std::string command;  // the failed command word
    std::string message;
    std::string origin;  // of an included line: "FILE line N"
    /// "line 7: expect-log: ...", "line 7 (walk.txt line 90): ..." (empty when ok).
    std::string describe() const;
};

class ScenarioRunner {
public:
    /// Starts recording log lines at once, so lines written while the game starts count.
    explicit ScenarioRunner(Runtime& runtime);
    ~ScenarioRunner();
    ScenarioRunner(const ScenarioRunner&) = delete;
    ScenarioRunner& operator=(const ScenarioRunner&) = delete;

    /// Adds (or replaces) a command word.
    void addCommand(const std::string& word, ScenarioCommand command);
    bool hasCommand(const std::string& word) const { return commands_.count(word) > 0; }

    /// How layout coordinates (scripts) map to stage coordinates; identity until set.
    void setLayoutToStage(std::function<Point(Point)> map) { layoutToStage_ = std::move(map); }
    Point layoutToStage(Point p) const { return layoutToStage_ ? layoutToStage_(p) : p; }

    /// Where `dump` without a file writes (default: standard output).
    void setOutput(std::ostream& out) { out_ = &out; }

    /// Checks every line; raises a ScenarioError for the first bad one. Included files are
    /// named relative to `folder`.
    std::vector<std::pair<ScenarioLine, ScenarioAction>> compile(std::string_view text,
                                                                 const std::string& folder = {}) const;
    /// Checks, then runs until the end, `quit`, `expect-end` or the first failure. The runtime
    /// quitting anywhere else fails the script: its later lines would not run.
    ScenarioResult run(std::string_view text, const std::string& folder = {});
    /// Reads and runs a file (its includes beside it); prints a failure to standard error. Answers the exit code.
    int runFile(const std::string& path);

    // For commands.
    Runtime& runtime() { return runtime_; }
    std::ostream& output() { return *out_; }
    /// Runs `n` frame ticks (and shows them when there is a window).
    void frames(int n);
    /// Advances the clock by `ms` (and shows the frames when there is a window).
    void wait(double ms);
    /// Pointer input at stage coordinates; a click is move, frame, down, frame, up.
    void clickAt(Point stage);
    /// Log lines recorded so far, and the index after the last one an expectation matched.
    const std::vector<std::string>& logLines() const { return logLines_; }
    size_t logCursor() const { return logCursor_; }
    void setLogCursor(size_t i) { logCursor_ = i; }
    /// Ends the script successfully after the current command.
    void finish() { finished_ = true; }
    /// The node a dotted path names, as `expect-node` finds it; none when there is none.
    std::shared_ptr<DisplayObject> node(const std::string& path);

private:
    void addBuiltins();
    void show();

    Runtime& runtime_;
    std::map<std::string, ScenarioCommand> commands_;
    std::function<Point(Point)> layoutToStage_;
    std::ostream* out_;
    std::vector<std::string> logLines_;
    size_t logCursor_ = 0;
    LogSink::ListenerId listener_ = 0;
    bool finished_ = false;
    bool endExpected_ = false;      // set by expect-end once the game has ended
    std::uint64_t shownFrame_ = 0;  // the last frame tick shown
};

}  // namespace platform
