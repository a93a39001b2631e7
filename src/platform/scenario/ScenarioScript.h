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
};

/// A script that cannot run, or a command that failed: where and why.
class ScenarioError : public std::runtime_error {
public:
    ScenarioError(int line, std::string command, const std::string& message)
        : std::runtime_error(message), line(line), command(std::move(command)) {}
    int line;
    std::string command;
};

/// Splits a script into its command lines; an unclosed quote raises a ScenarioError.
std::vector<ScenarioLine> parseScenario(std::string_view text);

/// `rest` as one text: unquoted when the whole of it is one quoted argument.
std::string scenarioText(const ScenarioLine& line);

}  // namespace platform
