#pragma once
// The line format of scenario scripts: one command a line, the command word
// first, blanks between arguments, "double quotes" around an argument with
// blanks (\" and \\ inside), `#` starting a comment line, blank lines ignored.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ScenarioLine {
    int number = 0;                 // 1-based line number in the script
    std::string command;            // the command word
    std::vector<std::string> args;  // the arguments, quotes removed
    std::string rest;               // the raw text after the command word, trimmed
    std::string origin;             // for an included line: "FILE line N", its own place
};

/// A script that cannot run, or a command that failed: where and why.
class ScenarioError : public std::runtime_error {
public:
    ScenarioError(int line, std::string command, const std::string& message, std::string origin = {})
        : std::runtime_error(message), line(line), command(std::move(command)), origin(std::move(origin)) {}
    int line;
    std::string command;
    std::string origin;
};

/// Splits a script into its command lines; an unclosed quote raises a ScenarioError.
std::vector<ScenarioLine> parseScenario(std::string_view text);

/// Replaces each `include FILE [from TEXT] [until TEXT]` line by the command lines of FILE
/// (named relative to `folder`): from its first line that starts with `from` (blanks trimmed)
/// to before the first later line that starts with `until`; without them, the whole file.
/// An included line keeps the include's number and names its own place in `origin`. Includes
/// nest up to a few deep; a missing file or anchor raises a ScenarioError at the include.
std::vector<ScenarioLine> includeScenarios(std::vector<ScenarioLine> lines, const std::string& folder);

/// `rest` as one text: unquoted when the whole of it is one quoted argument.
std::string scenarioText(const ScenarioLine& line);

}  // namespace platform
