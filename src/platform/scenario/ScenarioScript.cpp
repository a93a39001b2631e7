#include "platform/scenario/ScenarioScript.h"

namespace platform {

namespace {
bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// Splits on blanks; a quoted run is one argument. Answers false on an unclosed quote.
bool split(std::string_view s, std::vector<std::string>& out) {
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && blank(s[i])) ++i;
        if (i >= s.size()) break;
        std::string arg;
        if (s[i] == '"') {
            ++i;
            bool closed = false;
            while (i < s.size()) {
                char c = s[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < s.size() && (s[i] == '"' || s[i] == '\\')) c = s[i++];
                arg += c;
            }
            if (!closed) return false;
        } else {
            while (i < s.size() && !blank(s[i])) arg += s[i++];
        }
        out.push_back(std::move(arg));
    }
    return true;
}
}  // namespace

std::vector<ScenarioLine> parseScenario(std::string_view text) {
    std::vector<ScenarioLine> lines;
    int number = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = trim(text.substr(start, end - start));
        ++number;
        start = end + 1;
        if (raw.empty() || raw.front() == '#') continue;
        ScenarioLine line;
        line.number = number;
        size_t word = 0;
        while (word < raw.size() && !blank(raw[word])) ++word;
        line.command = std::string(raw.substr(0, word));
        line.rest = std::string(trim(raw.substr(word)));
        if (!split(line.rest, line.args)) throw ScenarioError(number, line.command, "unclosed quote");
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string scenarioText(const ScenarioLine& line) {
    if (line.args.size() == 1 && line.rest.size() >= 2 && line.rest.front() == '"' && line.rest.back() == '"')
        return line.args[0];
    return line.rest;
}

}  // namespace platform
