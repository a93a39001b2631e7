/*
 * Turns script text into numbered command lines and replaces include lines by the lines they stand
 * for. parseScenario handles one text. includeScenarios passes such a list to expand, which calls
 * included for each include; that one reads the file, cuts out the wanted part, parses it and
 * calls expand again one level deeper. The whole recursion shares one running line total by
 * reference. A failure leaves as a ScenarioError, so no partial list comes back.
 */
#include "platform/scenario/ScenarioScript.h"

#include <filesystem>

#include "platform/core/FileRead.h"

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
        // A quote opens a quoted run only at the start of an argument: a"b c" splits into a"b and
        // c".
        if (s[i] == '"') {
            ++i;
            bool closed = false;
            while (i < s.size()) {
                char c = s[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // A backslash before any other character stays as text, so \n remains two
                // characters.
                if (c == '\\' && i < s.size() && (s[i] == '"' || s[i] == '\\')) c = s[i++];
                arg += c;
            }
            if (!closed) return false;
        } else {
            while (i < s.size() && !blank(s[i])) arg += s[i++];
        }
        // A quoted "" arrives here as an empty argument and is kept.
        out.push_back(std::move(arg));
    }
    return true;
}
}  // namespace

std::vector<ScenarioLine> parseScenario(std::string_view text) {
    std::vector<ScenarioLine> lines;
    int number = 0;
    size_t start = 0;
    // With <= the last line counts even without a newline after it. A text ending in a newline
    // gives one more empty line, which is skipped below.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = trim(text.substr(start, end - start));
        // Counted before blank and comment lines are dropped, so numbers match the text as
        // written.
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

namespace {
constexpr int kMaxIncludeDepth = 4;
constexpr size_t kMaxIncludedLines = 200000;

// Only the line is trimmed, so a prefix that begins with a blank matches nothing.
bool startsWith(std::string_view line, const std::string& prefix) {
    return trim(line).substr(0, prefix.size()) == prefix;
}

std::vector<ScenarioLine> expand(std::vector<ScenarioLine> lines, const std::string& folder, int depth, size_t& total);

// The lines one include stands for, numbered as the include, each naming its place in the file.
std::vector<ScenarioLine> included(const ScenarioLine& at, const std::string& folder, int depth, size_t& total) {
    // Carries the include's own origin, so an error in a nested include also names the file that
    // holds it.
    auto fail = [&](const std::string& why) { return ScenarioError(at.number, at.command, why, at.origin); };
    // FILE plus keyword and text pairs always makes an odd count.
    if (at.args.empty() || at.args.size() % 2 == 0) throw fail("usage: include FILE [from TEXT] [until TEXT]");
    std::string from, until;
    for (size_t i = 1; i + 1 < at.args.size(); i += 2) {
        if (at.args[i] == "from") from = at.args[i + 1];
        else if (at.args[i] == "until") until = at.args[i + 1];
        else throw fail("'" + at.args[i] + "' is neither from nor until");
        // Empty must be refused here because below it means that the anchor was not given.
        if (at.args[i + 1].empty()) throw fail(at.args[i] + " needs a text");
    }
    // The script's own includes have depth 0, so four files may nest and an include in the fourth
    // fails. This also ends a file that includes itself.
    if (depth >= kMaxIncludeDepth)
        throw fail("includes nest deeper than " + std::to_string(kMaxIncludeDepth) + " files");
    const std::filesystem::path path = std::filesystem::path(folder) / at.args[0];
    std::string why;
    std::optional<std::string> text = readFileText(path.string(), &why);
    if (!text) throw fail("cannot read " + at.args[0] + ": " + why);
    // These views point into text, which has to stay alive and unchanged until part is built.
    std::vector<std::string_view> raw;
    for (size_t start = 0; start <= text->size();) {
        size_t end = text->find('\n', start);
        if (end == std::string::npos) end = text->size();
        raw.push_back(std::string_view(*text).substr(start, end - start));
        start = end + 1;
    }
    // The part is the half-open range from first to last, as 0-based line indexes.
    size_t first = 0, last = raw.size();
    if (!from.empty()) {
        while (first < raw.size() && !startsWith(raw[first], from)) ++first;
        if (first == raw.size()) throw fail(at.args[0] + " has no line starting with \"" + from + "\"");
    }
    if (!until.empty()) {
        // Starting after the from line lets both anchors be the same text, for example from one "#
        // ---" line to the next.
        last = first + (from.empty() ? 0 : 1);
        while (last < raw.size() && !startsWith(raw[last], until)) ++last;
        if (last == raw.size())
            throw fail(at.args[0] + " has no line starting with \"" + until + "\"" +
                       (from.empty() ? "" : " after \"" + from + "\""));
    }
    std::string part;
    for (size_t i = first; i < last; ++i) part.append(raw[i]).push_back('\n');
    std::vector<ScenarioLine> lines;
    try {
        lines = parseScenario(part);
    } catch (const ScenarioError& e) {
        throw fail(at.args[0] + " line " + std::to_string(e.line + int(first)) + ": " + e.what());
    }
    const std::string name = path.filename().string();
    for (auto& line : lines) {
        line.origin = name + " line " + std::to_string(line.number + int(first));
        // Nested lines pass through here with the number their include already took over, so each
        // ends up with the number of the include in the outermost script, while origin names the
        // innermost file.
        line.number = at.number;
    }
    // Nested include lines count too, and sibling includes add to the same total, which bounds
    // files that include others many times over.
    total += lines.size();
    if (total > kMaxIncludedLines)
        throw fail("the includes hold more than " + std::to_string(kMaxIncludedLines) + " lines");
    // Nested includes are looked up beside the file that names them, not beside the script.
    return expand(std::move(lines), path.parent_path().string(), depth + 1, total);
}

std::vector<ScenarioLine> expand(std::vector<ScenarioLine> lines, const std::string& folder, int depth, size_t& total) {
    std::vector<ScenarioLine> out;
    for (auto& line : lines) {
        if (line.command != "include") {
            out.push_back(std::move(line));
            continue;
        }
        for (auto& inner : included(line, folder, depth, total)) out.push_back(std::move(inner));
    }
    return out;
}
}  // namespace

std::vector<ScenarioLine> includeScenarios(std::vector<ScenarioLine> lines, const std::string& folder) {
    size_t total = 0;
    return expand(std::move(lines), folder, 0, total);
}

// The argument count matters as well as the outer quotes: "a" b "c" also begins and ends with a
// quote, but has three arguments and is returned raw.
std::string scenarioText(const ScenarioLine& line) {
    if (line.args.size() == 1 && line.rest.size() >= 2 && line.rest.front() == '"' && line.rest.back() == '"')
        return line.args[0];
    return line.rest;
}

}  // namespace platform
